// The frame and its page windows as a user meets them: the built program with its
// Paravel.ini on disk and pages on 127.0.0.1.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

class FrameWindowsTest : public ProgramHarness {
protected:
    TestServer server;

    // The page in front is the one with the keyboard focus.
    bool inFront(const QString& part)
    {
        focusFrame();
        return evaluate(pageShowing(part), "document.hasFocus()").toBool();
    }
};

}  // namespace

TEST_F(FrameWindowsTest, FullScreenInTheFileStartsInFullScreen)
{
    server.page("/a.html", titled("A"));
    setIni("Settings", "FullScreen", "1");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/a.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("A"); }));
    // The whole screen of the X server (1280 x 1024), with no caption or bars around the page.
    ASSERT_TRUE(waitUntil([&] { return geometry(frameWindow()).size() == QSize(1280, 1024); }, 10000))
        << geometry(frameWindow()).width() << "x" << geometry(frameWindow()).height();
    const PageTarget page = pageShowing("/a.html");
    EXPECT_GT(evaluate(page, "window.innerHeight").toInt(), 700) << "the page fills the screen";
    ASSERT_TRUE(quit());
    EXPECT_EQ(iniValue("Settings", "FullScreen"), "1") << "closing in full screen starts the next run in it";
}

TEST_F(FrameWindowsTest, ADuplicatePopUpWithActiveNewBringsItsTabForward)
{
    server.page("/shown.html", titled("Shown"));
    server.page("/opener.html", titled("Opener", "<a id='l' href='#' onclick=\"window.open('/shown.html'); return false;\" "
                                                 "style='display:block;width:400px;height:300px'>open</a>"));
    setIni("Settings", "EnableDupFilter", "1");
    setIni("Settings", "ActiveNew", "1");
    setIni("Settings", "goHome", "2");
    setLastVisit({server.url("/shown.html"), server.url("/opener.html")});
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Shown") && pageLoaded("Opener"); }));
    ASSERT_TRUE(waitUntil([&] { return inFront("/opener.html"); }, 10000));
    EXPECT_FALSE(inFront("/shown.html"));

    const int before = int(server.requested.count("/shown.html"));
    clickInPage(pageShowing("/opener.html"), 100, 100);  // a user's click: the page opens its pop-up
    ASSERT_TRUE(waitUntil([&] { return inFront("/shown.html"); }, 10000));
    EXPECT_FALSE(inFront("/opener.html"));
    EXPECT_EQ(server.requested.count("/shown.html"), before) << "the duplicate never loaded";
    EXPECT_EQ(pages().size(), 2) << "the pop-up is gone";
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), (QStringList{server.url("/shown.html"), server.url("/opener.html")}));
}

TEST_F(FrameWindowsTest, TheBossKeyAsksAProtectedWindowsPasswordOnce)
{
    server.page("/a.html", titled("A"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/a.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("A"); }));
    // The program's visible windows titled "Input Password" (all conditions must hold).
    auto dialogs = [&] {
        QList<unsigned long> out;
        const QByteArray ids = xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(program.processId()),
                                        "--name", "Input Password"});
        for (const QByteArray& id : ids.split('\n'))
            if (!id.trimmed().isEmpty())
                out << id.trimmed().toULong();
        return out;
    };
    auto passwordDialogs = [&] { return dialogs().size(); };
    auto answerPassword = [&] {
        for (unsigned long dialog : dialogs())
            xdotool({"windowfocus", "--sync", QString::number(dialog)});
        xdotool({"type", "--delay", "15", "pw"});
        xdotool({"key", "Return"});
    };

    // Protect the tab through its menu: a right click on the tab (the tab bar lies at the
    // bottom, above the status bar), then "Pr&otect this Tab".
    const int height = geometry(frameWindow()).height();
    bool asked = false;
    for (int y = height - 30; y >= height - 70 && !asked; y -= 8) {
        click(40, y, 3);
        xdotool({"key", "o"});
        asked = waitUntil([&] { return passwordDialogs() == 1; }, 1500);
        if (!asked)
            xdotool({"key", "Escape"});
    }
    ASSERT_TRUE(asked) << "the tab menu was not found";
    answerPassword();
    ASSERT_TRUE(waitUntil([&] { return passwordDialogs() == 0; }));

    key("alt+grave");  // hide
    ASSERT_TRUE(waitUntil([&] { return frameWindow() == 0; })) << "the boss key hides the frame";
    xdotool({"key", "--clearmodifiers", "alt+grave"});  // bring it back: the password once
    ASSERT_TRUE(waitUntil([&] { return passwordDialogs() == 1; }));
    answerPassword();
    ASSERT_TRUE(waitUntil([&] { return frameWindow() != 0 && passwordDialogs() == 0; }));
    // The frame stays: no second question, no minimising again. Proven by a page that
    // answers through the frame's own keys afterwards.
    key("ctrl+n");
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 2; }));
    EXPECT_EQ(passwordDialogs(), 0);
    EXPECT_NE(frameWindow(), 0ul);
}
