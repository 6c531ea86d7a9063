// What pages do to the program, with the real engine against pages served on 127.0.0.1.
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "page/WebEngineBrowser.h"
#include "ui/Prompter.h"

#include "FrameFixture.h"
#include "e2e/TestServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

using namespace frame;

namespace {

class HostilePagesTest : public FrameFixture {
protected:
    TestServer server;
    QWebEngineProfile* profile = nullptr;

    void SetUp() override
    {
        makeFrame([this] { return new page::WebEngineBrowser(profile); });
        profile = new QWebEngineProfile(frame.get());  // off the record
        frame->resize(900, 700);
        frame->show();
    }

    CChildFrame* openPage(const QString& path)
    {
        return pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url(path), nullptr, true});
    }
};

}  // namespace

TEST_F(HostilePagesTest, AnswersStillPendingWhenAWindowClosesReachNobody)
{
    // The page keeps its renderer busy, so that questions asked of it stay unanswered.
    server.page("/busy.html", "<html><head><title>Busy</title></head><body>"
                              "<script>var t = Date.now(); while (Date.now() - t < 3000) {}</script></body></html>");
    CChildFrame* w = openPage("/busy.html");
    ASSERT_TRUE(waitFor([&] { return server.requested.contains("/busy.html"); }));

    // Two presses ask for the element under the mouse; the window closes before the answers.
    w->view()->recordPress(Qt::LeftButton, QPoint(10, 10));
    w->view()->recordPress(Qt::LeftButton, QPoint(20, 20));
    // An answer that uses the view, as the press's own answer does.
    ASSERT_TRUE(waitFor([&] { return !w->view()->currentAddress().isEmpty(); }));
    bool answered = false;
    w->view()->browser()->runScript(QStringLiteral("1"), [&answered, view = w->view()](const QVariant&) {
        answered = true;
        view->setCurrentAddress(QStringLiteral("answered"));
    });
    const QPointer<CChildFrame> gone(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(gone.isNull());
    EXPECT_FALSE(answered) << "an answer arrived for a browser that is gone";
}

TEST_F(HostilePagesTest, OnlyTheMainFrameReachesTheExternalObjectAndAForgedMessageNothing)
{
    const QString other = server.url("/frame.html").replace("127.0.0.1", "localhost");  // another site
    // The old channel's mark and message, and the mark that asks for the bridge, written by the
    // page and by a frame of another site; then the frame tries the object itself; then the
    // page makes one real call.
    const QByteArray forge = "console.log('\\u0001paravel-external\\u0001[\\\"addFavorite\\\",\\\"http://forged/\\\",\\\"F\\\"]');"
                             "console.info('paravel-external-bridge:build');";
    server.page("/frame.html", "<html><body><script>" + forge +
                                   "try { window.external.addFavorite('http://frame/', 'F'); } catch (e) {}"
                                   "setTimeout(function () { throw new Error('frame done'); });</script></body></html>");
    server.page("/main.html", "<html><head><title>Main</title></head><body><script>" + forge +
                                  "</script><iframe src='" + other.toUtf8() +
                                  "' onload=\"window.external.addFavorite('http://real/', 'R'); throw new Error('main done');\">"
                                  "</iframe></body></html>");
    QStringList errors;
    CChildFrame* w = openPage("/main.html");
    QObject::connect(w->view()->browser(), &page::CWebBrowser2::scriptError, [&](const QString& m) { errors << m; });
    ASSERT_TRUE(waitFor([&] { return !errors.filter("frame done").isEmpty() && !errors.filter("main done").isEmpty(); }))
        << errors.join(",").toStdString();
    ASSERT_TRUE(waitFor([&] { return !prompter.pageAsked.isEmpty(); }));
    // One more round trip through the page, so that anything still on its way has arrived.
    bool settled = false;
    w->view()->browser()->runScript("1", [&](const QVariant&) { settled = true; });
    ASSERT_TRUE(waitFor([&] { return settled; }));
    EXPECT_EQ(prompter.pageAsked, QStringList{server.url("") + ": Adding a favorite from a page is not available yet."});
}

TEST_F(HostilePagesTest, AnAlertLoopAsksOverItsPageOnlyAndCanBeStopped)
{
    server.page("/loop.html", "<html><head><title>Loop</title></head><body><script>"
                              "for (var i = 0; i < 50; ++i) alert('again ' + i); document.title = 'Stopped';"
                              "</script></body></html>");
    // The second dialog offers to stop the page's dialogs, and the user takes it.
    prompter.pageAnswers = {ui::PageAnswer{true, {}, false}, ui::PageAnswer{true, {}, true}};
    CChildFrame* w = openPage("/loop.html");
    ASSERT_TRUE(waitFor([&] { return w->pageTitle() == "Stopped"; })) << prompter.pageAsked.join(",").toStdString();
    EXPECT_EQ(prompter.pageAsked.size(), 2);
    EXPECT_TRUE(prompter.pageAsked.value(1).endsWith("[stop]"));
}

TEST_F(HostilePagesTest, APageDialogSitsOnItsPageOnlyAndTakesItsAnswer)
{
    server.page("/a.html", "<html><head><title>A</title></head><body>A</body></html>");
    CChildFrame* w = openPage("/a.html");
    ASSERT_TRUE(waitFor([&] { return w->pageTitle() == "A"; }));
    QWidget* page = w->view();
    QWidget* engineView = w->view()->browser()->widget();
    ui::DialogPrompter dialogs(frame.get());

    // While the question is open: a panel on top of the page (a child of the view, beside its
    // find bar), the page itself off, the frame on; OK gives the text typed.
    bool looked = false;
    QTimer::singleShot(0, [&] {
        looked = true;
        auto* panel = page->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        QWidget* top = page->childAt(panel->geometry().center());
        EXPECT_TRUE(top == panel || panel->isAncestorOf(top)) << "the panel is on top of the page";
        EXPECT_FALSE(engineView->isEnabled());
        EXPECT_TRUE(frame->isEnabled());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing modal to the whole program";
        panel->findChild<QLineEdit*>()->setText("typed");
        panel->findChild<QCheckBox*>()->setChecked(true);
        panel->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const ui::PageAnswer answer = dialogs.askForPage(page, {ui::PageQuestion::Text, "http://a", "Name?", "me", true});
    EXPECT_TRUE(looked);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.value, "typed");
    EXPECT_TRUE(answer.stopMore);
    EXPECT_TRUE(engineView->isEnabled());
    EXPECT_EQ(page->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly), nullptr);

    // A notice returns at once and says when it is dismissed.
    std::optional<bool> closed;
    dialogs.showForPage(page, {ui::PageQuestion::Notice, "http://a", "Hello", {}, false}, [&](bool stop) { closed = stop; });
    auto* panel = page->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(engineView->isEnabled()) << "a notice leaves the page usable";
    panel->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(closed, std::optional<bool>(false));
}

// Only an error no script caught counts as a script error ("Script Error!"); a page's own
// console.error, and an error it catches, do not.
TEST_F(HostilePagesTest, OnlyAnUncaughtErrorIsAScriptError)
{
    server.page("/errors.html", "<html><head><title>Errors</title></head><body><script>"
                                "console.error('a report of the page');"
                                "try { null.x; } catch (e) { console.error(e.message); }"
                                "setTimeout(function () { undefinedFunction(); }, 500);"
                                "</script></body></html>");
    QStringList errors;
    CChildFrame* w = openPage("/errors.html");
    QObject::connect(w->view()->browser(), &page::CWebBrowser2::scriptError, [&](const QString& m) { errors << m; });
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); })) << "the uncaught error is one";
    bool settled = false;
    w->view()->browser()->runScript("1", [&](const QVariant&) { settled = true; });
    ASSERT_TRUE(waitFor([&] { return settled; }));
    ASSERT_EQ(errors.size(), 1) << errors.join(" | ").toStdString();
    EXPECT_TRUE(errors[0].contains("undefinedFunction")) << errors[0].toStdString();
}
