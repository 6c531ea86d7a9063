// The page windows with the real engine against pages served on 127.0.0.1.
#include "address/AddressBar.h"
#include "downloads/DownloadList.h"
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "command/CommandIds.h"
#include "frame/PageWindowList.h"
#include "frame/FrameBars.h"
#include "page/CParavelView.h"
#include "filter/ContentFilter.h"
#include "page/EngineContentFilter.h"
#include "page/EngineDownloads.h"
#include "page/FindBar.h"
#include "page/PageControls.h"
#include "page/PageControlRules.h"
#include "page/WebEngineBrowser.h"
#include "platform/Shell.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"

#include "FrameFixture.h"
#include "e2e/TestServer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QElapsedTimer>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace frame;

namespace {

// Runs the frame with real engine browsers against a local TestServer. Each test registers its
// pages on the server, then polls with waitFor, because loads and script answers arrive
// asynchronously.
class BrowserTest : public FrameFixture {
protected:
    TestServer server;
    QWebEngineProfile* profile = nullptr;

    void SetUp() override
    {
        // Page A's link is a block of 300 by 100 at the top-left corner with no body margin, so
        // clicks at fixed points such as (50, 30) land on it.
        server.page("/a.html", "<html><head><title>Page A</title></head><body style='margin:0'>"
                               "<a id='l' href='/b.html' style='display:block;width:300px;height:100px'>to B</a>"
                               "</body></html>");
        server.page("/b.html", "<html><head><title>Page B</title></head><body>B</body></html>");
        server.page("/c.html", "<html><head><title>Page C</title></head><body>C</body></html>");
        // The factory reads profile when it is called, not when it is passed, so browsers made
        // after the next line all use this profile.
        makeFrame([this] { return new page::WebEngineBrowser(profile); });
        profile = new QWebEngineProfile(frame.get());  // off the record
        frame->resize(900, 700);
        frame->show();
    }

    // The tab bar's titles in tab order; most tests wait on this list to know that pages have
    // loaded and named their tabs.
    QStringList tabTexts() const
    {
        QStringList out;
        for (int i = 0; i < pages->tabs().bar()->count(); ++i)
            out << pages->tabs().bar()->tabText(i);
        return out;
    }

    // True when the view reports no load in progress; the tests pair it with a title or address
    // condition.
    bool loaded(CChildFrame* w) { return !w->view()->loading(); }
};

}  // namespace

TEST_F(BrowserTest, PagesOpenInTabsTitledByTheirPages)
{
    frame->openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, server.url("/a.html"), nullptr, true});
    // The last flag false opens B behind, so A stays the active window at tab 0.
    frame->openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, server.url("/b.html"), nullptr, false});
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page A", "Page B"}; })) << tabTexts().join(",").toStdString();
    EXPECT_EQ(pages->addressesInTabOrder(), (QStringList{server.url("/a.html"), server.url("/b.html")}));
    EXPECT_EQ(pages->activeWindow(), pages->tabs().bar()->windowAt(0));
}

TEST_F(BrowserTest, AClickedLinkOpensInANewWindowWithLinkInNewWindow)
{
    // The option is set before the window opens, so the later click goes through it.
    store.values().linkInNewWindow = true;
    CChildFrame* a = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/a.html"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page A"} && loaded(a); }));

    // One script round trip first: a click right after the load can be lost.
    bool ready = false;
    // The script's value is ignored; only the arrival of the answer matters.
    a->view()->browser()->runScript("document.getElementById('l').getBoundingClientRect().top", [&](const QVariant&) { ready = true; });
    ASSERT_TRUE(waitFor([&] { return ready; }));
    // Mouse events go to the engine view's focus proxy, the widget that receives its input.
    QWidget* target = a->view()->browser()->widget()->findChild<QWebEngineView*>()->focusProxy();
    ASSERT_NE(target, nullptr);
    // The engine sometimes drops a click that comes right after a load. A lost click changes
    // nothing at all, so clicking again is safe; a click that navigates in place (the rule
    // not applied) shows in the checks below.
    bool opened = false;
    // Up to five clicks, each waited on for two seconds; the loop stops as soon as a second window
    // exists.
    for (int attempt = 0; attempt < 5 && !opened; ++attempt) {
        // (50, 30) lies inside page A's link block.
        QTest::mouseMove(target, QPoint(50, 30));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
        opened = waitFor([&] { return pages->count() == 2; }, 2000);
    }
    ASSERT_TRUE(opened);
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page A", "Page B"}; })) << tabTexts().join(",").toStdString();
    // The first window's address is unchanged, so the link did not navigate in place.
    EXPECT_EQ(a->view()->browser()->locationUrl(), server.url("/a.html")) << "the page with the link stays";
}

// A page window behind the active one keeps its page (it loads and runs) but has no engine
// view, whose drawing buffers are many times the window's size; it gets one on coming in
// front, and the page it leaves gives its view back a little later, its document intact.
TEST_F(BrowserTest, OnlyPagesOnScreenHaveAnEngineView)
{
    // True only while the browser's widget holds a QWebEngineView child.
    auto hasView = [](CChildFrame* w) { return w->view()->browser()->widget()->findChild<QWebEngineView*>() != nullptr; };
    auto visibility = [](CChildFrame* w) {
        QVariant state;
        // The answer is the visibility state, a space, and window.mark. A page with no mark
        // therefore reads "hidden " with a trailing space.
        w->view()->browser()->runScript("document.visibilityState + ' ' + (window.mark || '')",
                                        [&](const QVariant& v) { state = v; });
        waitFor([&] { return state.isValid(); });
        return state.toString();
    };
    CChildFrame* a = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/a.html"), nullptr, true});
    CChildFrame* b = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/b.html"), nullptr, false});
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page A", "Page B"} && loaded(a) && loaded(b); }));
    EXPECT_TRUE(hasView(a));
    // B was opened behind A, so it never received a view.
    EXPECT_FALSE(hasView(b)) << "a window opened behind the active one never drew";
    // The mark is set in A's document and checked after A loses and regains its view, which proves
    // the document was not loaded again.
    a->view()->browser()->runScript("window.mark = 'kept'", nullptr);
    EXPECT_EQ(visibility(b), "hidden ");

    pages->activate(b);
    ASSERT_TRUE(waitFor([&] { return hasView(b) && visibility(b) == "visible "; })) << visibility(b).toStdString();
    // Up to 15 seconds are allowed, as the view is given back only after a delay.
    ASSERT_TRUE(waitFor([&] { return !hasView(a); }, 15000)) << "the page left behind gives its view back";
    EXPECT_EQ(visibility(a), "hidden kept");

    pages->activate(a);
    ASSERT_TRUE(waitFor([&] { return hasView(a) && visibility(a) == "visible kept"; })) << visibility(a).toStdString();
    EXPECT_EQ(pages->activeWindow(), a);
}

TEST_F(BrowserTest, CloseAndUndoCloseAndTheClosingSave)
{
    for (const char* p : {"/a.html", "/b.html", "/c.html"})
        frame->openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, server.url(p), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page A", "Page B", "Page C"}; })) << tabTexts().join(",").toStdString();

    // The middle tab is closed, so undoing the close must bring B back.
    pages->tabs().bar()->windowAt(1)->close();
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page A", "Page C"}; }));
    frame->runCommand(cmd::UndoClose);
    ASSERT_TRUE(waitFor([&] { return tabTexts().contains("Page B"); })) << tabTexts().join(",").toStdString();

    // Taken after the undo, with all three open, to compare with what the close stores as the last
    // visit.
    const QStringList open = pages->addressesInTabOrder();
    ASSERT_EQ(open.size(), 3);
    // The frame asks a question as it closes; this queued answer lets it go ahead and store the
    // open addresses.
    prompter.answers = {true};
    frame->close();
    EXPECT_EQ(store.readLastVisit(), open);
}

TEST_F(BrowserTest, APageCallingTheExternalObjectIsToldItIsNotAvailable)
{
    // The call runs while the page loads, so the first question arrives with no user action.
    server.page("/fav.html", "<html><head><title>Fav</title></head><body>"
                             "<script>window.external.addFavorite(location.href, 'Fav');</script></body></html>");
    frame->openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, server.url("/fav.html"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return !prompter.pageAsked.isEmpty(); }));
    EXPECT_TRUE(prompter.pageAsked.first().contains("not available"));
    // server.url("") is the page's origin, which leads the message followed by ": ".
    EXPECT_TRUE(prompter.pageAsked.first().startsWith(server.url("") + ": ")) << "the page's origin heads it";

    // The next document of the same page, one that replaces the console: a call while its
    // bridge is being built, and one after, both arrive.
    server.page("/later.html", "<html><head><title>Later</title></head><body><script>"
                               "console.info = console.log = function () {};"
                               "window.external.addProxy('P', 'p.test:80', 3, 0);"
                               "setTimeout(function () { window.external.addFavorite(location.href, 'Again'); }, 300);"
                               "</script></body></html>");
    ASSERT_TRUE(pages->loadInActive(server.url("/later.html")));
    // Three questions in all: the first page's, then the proxy call made at once, and the favorite
    // call 300 ms later.
    ASSERT_TRUE(waitFor([&] { return prompter.pageAsked.size() == 3; })) << prompter.pageAsked.join(",").toStdString();
    EXPECT_TRUE(prompter.pageAsked.value(1).contains("proxy", Qt::CaseInsensitive)) << prompter.pageAsked.value(1).toStdString();
    EXPECT_TRUE(prompter.pageAsked.value(2).contains("favorite", Qt::CaseInsensitive)) << prompter.pageAsked.value(2).toStdString();
    // Each call only produces a question, and none opens a window.
    EXPECT_EQ(pages->count(), 1);
}

TEST_F(BrowserTest, TypingAnAddressOpensItWhereTheSettingsSay)
{
    // The bar is driven directly: setEditText fills the box and enter acts as the Enter key.
    auto* bar = new address::AddressBar(*frame, *pages, store, prompter, registry);
    bar->box()->setEditText(server.url("/a.html"));
    bar->enter();
    // With no window open, the first address opens one.
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page A"}; })) << tabTexts().join(",").toStdString();

    bar->box()->setEditText(server.url("/b.html"));
    bar->enter();
    // Still one tab, so the active window navigated.
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page B"}; })) << "the active window goes there";

    // From here on, a typed address gets a window of its own, so C is added beside B.
    store.values().addressInNewWindow = true;
    bar->box()->setEditText(server.url("/c.html"));
    bar->enter();
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page B", "Page C"}; })) << tabTexts().join(",").toStdString();

    // F5 with shortcuts on and no address for it: the page is loaded again.
    store.values().useSC = true;
    // Requests for C are counted before F5, so only a fresh request passes the wait.
    const auto before = server.requested.count("/c.html");
    // functionKey takes the key's number, 5 for F5.
    bar->functionKey(5);
    ASSERT_TRUE(waitFor([&] { return server.requested.count("/c.html") > before; }));
}

TEST_F(BrowserTest, APopUpOnTheListGetsNoTabAndClosesUnseen)
{
    // At load the page asks for two windows: the listed ad, then C.
    server.page("/opener.html", "<html><head><title>Opener</title></head><body>"
                                "<script>window.open('/ad.html'); window.open('/c.html');</script></body></html>");
    server.page("/ad.html", "<html><head><title>Ad</title></head><body>ad</body></html>");
    // The pattern ends in * and is matched against the whole address. The reload makes the pop-up
    // list take the changed setting.
    store.values().popups = {server.url("/ad*")};
    pages->popups().reload();
    frame->openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, server.url("/opener.html"), nullptr, true});
    // The unlisted pop-up, asked for after the listed one, shows that the page did its work.
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Opener", "Page C"}; })) << tabTexts().join(",").toStdString();
    // Two subwindows remain, Opener and C, so the ad's window no longer exists.
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 2) << "the list's window was closed";
    // The ad's address was never requested, so its window closed before it loaded anything.
    EXPECT_FALSE(server.requested.contains("/ad.html"));

    // The same page with the list switched off does get its window: the check above was real.
    store.values().enablePop = false;
    // The refresh runs the opener's script again, now with the pop-up list off.
    pages->activeWindow()->view()->browser()->refresh(page::CWebBrowser2::Refresh::Normal);
    ASSERT_TRUE(waitFor([&] { return tabTexts().contains("Ad"); })) << tabTexts().join(",").toStdString();
}

TEST_F(BrowserTest, APopUpOfAPageAlreadyShownClosesWithTheDuplicateFilter)
{
    // The pop-ups are delayed by 300 ms.
    server.page("/opener.html", "<html><head><title>Opener</title></head><body>"
                                "<script>setTimeout(function(){window.open('/b.html'); window.open('/c.html');}, 300);"
                                "</script></body></html>");
    // With this option on, a pop-up of an address already shown in a window is closed.
    store.values().enableDupFilter = true;
    frame->openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, server.url("/b.html"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page B"}; }));
    // A fresh window keeps the opener from loading into B's window.
    frame->openPageWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/opener.html"), nullptr, true});
    // The second pop-up, not a duplicate, shows that the page's timer has run.
    ASSERT_TRUE(waitFor([&] { return tabTexts().contains("Page C"); })) << tabTexts().join(",").toStdString();
    // B appears only once, so the pop-up of B was closed, while C follows Opener.
    EXPECT_EQ(tabTexts(), (QStringList{"Page B", "Opener", "Page C"}));
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 3);

    // The window that was closed unseen did not change which window is active.
    EXPECT_EQ(pages->activeWindow()->pageTitle(), "Opener") << "closing the unseen window left the active one alone";
    store.values().enableDupFilter = false;
    pages->activeWindow()->view()->browser()->refresh(page::CWebBrowser2::Refresh::Normal);
    // The message lists tabs, subwindows and requests, so a pop-up that was never asked for can be
    // told from one that got no tab.
    ASSERT_TRUE(waitFor([&] { return tabTexts().count("Page B") == 2; }, 5000)) << "without the filter the window opens: "
        << tabTexts().join(",").toStdString() << " windows " << frame->mdiArea()->subWindowList().size() << " requests "
        << server.requested.join(",").toStdString();
}

TEST_F(BrowserTest, AnImageOnTheContentListLoadsTheTransparentImageInstead)
{
    // The banner is on the list and is never registered on the server; the logo is served.
    server.page("/img.html", "<html><head><title>Img</title></head><body>"
                             "<img id='ad' src='/banner.png'><img id='ok' src='/logo.png'></body></html>");
    // The served image for the allowed tag; the test expects its natural width to be 2.
    server.page("/logo.png", QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEklEQVR4nGP4z8DAwMDAxMDAAAANBwEBtQu7fgAAAABJRU5ErkJggg=="),
                "image/png");
    filter::ContentFilter filter;
    filter.setList({"*/banner.png"});
    // compile follows setList, and the engine filter is then built on the compiled filter.
    filter.compile();
    // The engine filter is installed on the fixture's off-the-record profile, the one the page
    // windows use.
    page::EngineContentFilter engineFilter(filter, profile);
    engineFilter.switchOn();
    CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/img.html"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Img"} && loaded(w); }));
    QVariant widths;
    w->view()->browser()->runScript(
        "[document.getElementById('ad').naturalWidth, document.getElementById('ok').naturalWidth].join(',')",
        [&](const QVariant& v) { widths = v; });
    ASSERT_TRUE(waitFor([&] { return widths.isValid(); }));
    // 1 is the width of the transparent image put in place of the refused banner, and 2 is the
    // logo's width.
    EXPECT_EQ(widths.toString(), "1,2");
    EXPECT_FALSE(server.requested.contains("/banner.png")) << "the refused request never left";
    EXPECT_TRUE(server.requested.contains("/logo.png"));
    // The profile outlives this function, so the engine filter is taken off it before filter and
    // engineFilter are destroyed.
    engineFilter.switchOff();
}

TEST_F(BrowserTest, ImagesOffInOneWindowOnly)
{
    // One image, served under two names so that each window's image request can be told apart.
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEklEQVR4nGP4z8DAwMDAxMDAAAANBwEBtQu7fgAAAABJRU5ErkJggg==");
    server.page("/one.html", "<html><head><title>One</title></head><body><img src='/one.png'></body></html>");
    server.page("/two.html", "<html><head><title>Two</title></head><body><img src='/two.png'></body></html>");
    server.page("/one.png", png, "image/png");
    server.page("/two.png", png, "image/png");
    CChildFrame* one = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/one.html"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return loaded(one) && server.requested.contains("/one.png"); }));

    frame->runCommand(cmd::LoadImages);  // this window: images off, and the page reloads
    // Requests for one.html are counted now, so a higher count shows that the reload took place.
    const int before = int(server.requested.count("/one.html"));
    ASSERT_TRUE(waitFor([&] { return server.requested.count("/one.html") > before && loaded(one); }));
    QVariant state;  // the reloaded document has finished with its image
    one->view()->browser()->runScript("document.readyState + ',' + document.images[0].naturalWidth",
                                      [&](const QVariant& v) { state = v; });
    ASSERT_TRUE(waitFor([&] { return state.isValid(); }));
    // "complete" means the document is done, and a natural width of 0 means the image never
    // loaded.
    EXPECT_EQ(state.toString(), "complete,0");
    // Still the single request made before images went off.
    EXPECT_EQ(server.requested.count("/one.png"), 1) << "no image request after images went off";

    CChildFrame* two = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/two.html"), nullptr, true});
    // A new window starts with images on.
    ASSERT_TRUE(waitFor([&] { return loaded(two) && server.requested.contains("/two.png"); })) << "another window still loads them";
}

TEST_F(BrowserTest, AGestureLeftGoesBack)
{
    CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/a.html"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return loaded(w) && tabTexts() == QStringList{"Page A"}; }));
    w->view()->browser()->navigate(server.url("/c.html"));
    // Back must be enabled before the gesture, so C has to be in the window's history first.
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page C"} && w->view()->backEnabled(); }));

    QWidget* target = w->view()->browser()->widget()->findChild<QWebEngineView*>()->focusProxy();
    ASSERT_NE(target, nullptr);
    // A right-button drag 60 pixels to the left, from (300, 200) to (240, 202). The move event is
    // built by hand, so that its buttons carry the held right button.
    QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, QPoint(300, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(240, 202), target->mapToGlobal(QPointF(240, 202)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QTest::mouseRelease(target, Qt::RightButton, Qt::NoModifier, QPoint(240, 202));
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page A"}; })) << tabTexts().join(",").toStdString();
}

TEST_F(BrowserTest, ABlankWindowGetsItsTab)
{
    pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Blank, QString(), nullptr, true});
    // A blank window's tab is titled Blank; five seconds are allowed.
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Blank"}; }, 5000)) << tabTexts().join(",").toStdString();
}

TEST_F(BrowserTest, AWindowAScriptOpensEmptyGetsItsTabToo)
{
    // window.open('') makes a window with no address, which the script then titles.
    server.page("/empty.html", "<html><head><title>Opens</title></head><body>"
                               "<script>var w = window.open(''); w.document.title = 'Made';</script></body></html>");
    frame->openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, server.url("/empty.html"), nullptr, true});
    // Windows are counted rather than tab titles.
    ASSERT_TRUE(waitFor([&] { return pages->count() == 2; }, 5000)) << tabTexts().join(",").toStdString();
}

TEST_F(BrowserTest, APressOnALinkOfAZoomedPageIsAPressOnTheLink)
{
    server.page("/zoom.html", "<html><head><title>Zoom</title></head><body style='margin:0'>"
                              "<a href='#here' style='display:block;width:300px;height:100px'>link</a></body></html>");
    CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/zoom.html"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Zoom"} && loaded(w); }));
    page::CWebBrowser2* b = w->view()->browser();
    // At a zoom of 1.6, the link's 300 by 100 block covers 480 by 160 screen pixels.
    b->setZoom(1.6);
    // Zoomed once the document's width in CSS pixels has shrunk by the factor.
    const int widgetWidth = b->widget()->width();
    ASSERT_TRUE(waitFor([&] {
        QVariant width;
        // An invalid answer is stored as -1, so the inner wait ends and the outer poll tries
        // again. The check is below 0.7 because 1 / 1.6 is 0.625 of the widget's width.
        b->runScript("window.innerWidth", [&](const QVariant& v) { width = v.isValid() ? v : QVariant(-1); });
        waitFor([&] { return width.isValid(); });
        return width.toInt() > 0 && width.toInt() < widgetWidth * 0.7;
    }));

    // (400, 130) on the screen is (250, 81) in the page: on the link, which now covers
    // 480 x 160 screen pixels; unconverted it would be beside it, on the body.
    QWidget* target = b->widget()->findChild<QWebEngineView*>()->focusProxy();
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(400, 130));
    ASSERT_TRUE(waitFor([&] { return !w->view()->pressTag().isEmpty(); }));
    // pressTag names the element under the press; A is the link.
    EXPECT_EQ(w->view()->pressTag(), "A");
}

TEST_F(BrowserTest, PopUpListEntriesUseTheEscapedAddress)
{
    // The page asks for two windows in one go: the listed one and a wanted one, whose tab
    // proves that the page's script ran.
    server.page("/opener.html", "<html><head><meta charset='utf-8'><title>Opener</title></head><body>"
                                "<script>window.open('/caf\xc3\xa9.html'); window.open('/wanted.html');</script></body></html>");
    server.page("/caf%C3%A9.html", "<html><head><title>Cafe</title></head><body>ad</body></html>");
    server.page("/wanted.html", "<html><head><title>Wanted</title></head><body>w</body></html>");
    store.values().popups = {server.url("/caf%C3%A9*")};
    pages->popups().reload();
    frame->openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, server.url("/opener.html"), nullptr, true});
    // Done once the wanted window has its tab and the listed one is gone.
    ASSERT_TRUE(waitFor([&] { return tabTexts().contains("Wanted") && frame->mdiArea()->subWindowList().size() == 2; }, 10000))
        << tabTexts().join(",").toStdString() << " | " << server.requested.join(",").toStdString();
    EXPECT_EQ(tabTexts(), (QStringList{"Opener", "Wanted"}));
    // The listed window was closed before it fetched anything.
    EXPECT_FALSE(server.requested.contains("/caf%C3%A9.html"));
}

// The Back button's drop-down names every entry: a page without a title by its address.
TEST_F(BrowserTest, TheBackDropDownNamesAnUntitledPageByItsAddress)
{
    // This page has no title element.
    server.page("/untitled.html", "<html><body>no title</body></html>");
    CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/a.html"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page A"}; }));
    w->view()->browser()->navigate(server.url("/untitled.html"));
    // This page gives no title of its own, so the wait is on the address instead.
    ASSERT_TRUE(waitFor([&] { return w->view()->browser()->locationUrl().endsWith("/untitled.html") && loaded(w); }));
    w->view()->browser()->navigate(server.url("/b.html"));
    ASSERT_TRUE(waitFor([&] { return tabTexts() == QStringList{"Page B"} && loaded(w); }));

    QToolBar* bar = frame->bars()->band(cmd::ToolBar);
    QMenu* menu = nullptr;
    // The Back action is found by the command id in its data, and its drop-down is the menu of the
    // tool button that shows it.
    for (QAction* a : bar->actions()) {
        if (a->data().toInt() == cmd::Back)
            menu = qobject_cast<QToolButton*>(bar->widgetForAction(a))->menu();
    }
    ASSERT_NE(menu, nullptr);
    // aboutToShow is emitted directly, so the menu's entries are filled without showing it.
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->text();
    // Most recent first: the untitled page by its full address, then A by its title.
    EXPECT_EQ(items, (QStringList{server.url("/untitled.html"), "Page A"}));
}

// A page that names no encoding is read again in the one chosen from the Encoding menu, where
// the engine's own guess does not settle it (it never takes UTF-8 from a web page's bytes); a
// page that names its own keeps it (the engine has no override of a page's own choice).
TEST_F(BrowserTest, AChosenEncodingRereadsAPageThatNamesNone)
{
    const QByteArray greetingBytes = QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442").toUtf8();
    // Both pages carry the same raw UTF-8 bytes; only the second names an encoding.
    server.page("/plain.html", "<html><body>" + greetingBytes + "</body></html>");
    // This page declares windows-1252, so the engine reads its bytes in that encoding.
    server.page("/named.html", "<html><head><meta charset='windows-1252'></head><body>" + greetingBytes + "</body></html>");
    auto textOf = [&](CChildFrame* w) {
        QString text;
        bool done = false;
        // The encoding name and the body text together, so one answer shows both the encoding used
        // and how the bytes read.
        w->view()->browser()->runScript("document.characterSet + ' ' + document.body.textContent", [&](const QVariant& v) {
            text = v.toString();
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return text;
    };
    const QString greeting = QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442");
    for (const char* path : {"/plain.html", "/named.html"}) {
        SCOPED_TRACE(path);
        CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url(path), nullptr, true});
        ASSERT_TRUE(waitFor([&] { return w->view()->browser()->locationUrl().endsWith(path) && loaded(w); }));
        const QString before = textOf(w);
        // The engine's first reading does not give the text back.
        EXPECT_FALSE(before.contains(greeting)) << before.toStdString();

        int loads = 0;
        // Counts documents completed after the encoding change; the connection is tied to w, so it
        // ends with the window.
        QObject::connect(w->view()->browser(), &page::CWebBrowser2::documentComplete, w, [&] { ++loads; });
        frame->runCommand(cmd::EncodingFirst + 1);  // Unicode (UTF-8)
        ASSERT_TRUE(waitFor([&] { return loads > 0 && loaded(w); })) << "the page is read again";
        // The chosen encoding is reported by the browser for both pages.
        EXPECT_EQ(w->view()->browser()->textEncoding(), "UTF-8");
        if (QByteArray(path) == "/plain.html")
            EXPECT_EQ(textOf(w), "UTF-8 " + greeting);
        else
            EXPECT_EQ(textOf(w), before) << "a page's own encoding stands";
        // The window is closed so that the next path starts in a fresh window.
        w->close();
    }
}

TEST_F(BrowserTest, TheFindBarCountsTheEnginesMatchesAndStepsThroughThem)
{
    QByteArray body;
    // Twelve paragraphs with one match each.
    for (int i = 0; i < 12; ++i)
        body += "<p>apple " + QByteArray::number(i) + "</p>";
    server.page("/fruit.html", "<html><head><title>Fruit</title></head><body>" + body + "</body></html>");
    CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/fruit.html"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return loaded(w) && w->view()->browser()->locationName() == "Fruit"; }));
    page::FindBar* bar = w->view()->findBar();
    // The bar's find field, looked up by its object name.
    auto* field = bar->findChild<QLineEdit*>("findText");

    // Find opens the bar; typing then searches, and the first match is current.
    frame->runCommand(cmd::Find);
    QTest::keyClicks(field, "apple");
    ASSERT_TRUE(waitFor([&] { return bar->countText() == "1 of 12"; })) << bar->countText().toStdString();
    QTest::keyClick(field, Qt::Key_Return);
    // Return steps forward, to the second of twelve.
    ASSERT_TRUE(waitFor([&] { return bar->countText() == "2 of 12"; })) << bar->countText().toStdString();
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    // Two Shift+Return steps from 2 go to 1, then wrap around to 12.
    ASSERT_TRUE(waitFor([&] { return bar->countText() == "12 of 12"; })) << "back past the first: the last";

    // "applex" matches nothing.
    QTest::keyClick(field, Qt::Key_X);
    ASSERT_TRUE(waitFor([&] { return bar->countText() == "No matches"; })) << bar->countText().toStdString();
    EXPECT_TRUE(bar->nothingFound());
}

TEST_F(BrowserTest, AskedWhereToSaveADownloadGoesThereNeverOverAFileAndARetryFetchesItAgain)
{
    downloads::DownloadList list;
    // A list of its own, fed by an EngineDownloads on the test profile that asks through the
    // fixture's prompter.
    page::EngineDownloads engineDownloads(profile, store, prompter, list);
    store.values().askDownloadFolder = true;
    // Cleared so that no external tool command is set.
    store.values().defaultTool.clear();
    // 70000 bytes of content, compared byte for byte once written.
    const QByteArray bytes(70000, 'z');
    server.page("/pack.zip", bytes, "application/zip");
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath("mine.zip"), "keep me");
    // The answer to the question is a file that already exists, and its content must survive.
    prompter.files = {elsewhere.filePath("mine.zip")};

    pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/pack.zip"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return list.count() == 1 && list.at(0).state == downloads::Transfer::State::Finished; }));
    // Exactly one question was asked, and it suggested pack.zip.
    ASSERT_EQ(prompter.suggestedFiles.size(), 1);
    EXPECT_TRUE(prompter.suggestedFiles.first().endsWith("/pack.zip")) << prompter.suggestedFiles.first().toStdString();
    // mine.zip is taken, so available gives mine (1).zip, as in DownloadNames' rules.
    EXPECT_EQ(list.filePath(0), elsewhere.filePath("mine (1).zip")) << "the file chosen is there already";
    EXPECT_EQ(readFile(elsewhere.filePath("mine (1).zip")), bytes);
    EXPECT_EQ(readFile(elsewhere.filePath("mine.zip")), "keep me");

    // Cancelled at the question: nothing is fetched and nothing is listed.
    pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/pack.zip"), nullptr, true});
    // The second question was asked, and the list still holds one row.
    ASSERT_TRUE(waitFor([&] { return prompter.suggestedFiles.size() == 2; }));
    EXPECT_EQ(list.count(), 1);

    // Cancelled as it starts, then fetched again into its own row.
    EXPECT_FALSE(list.canRetry(0)) << "a finished file is not fetched again";
    bool cancelNext = true;
    // Cancels only the first transfer that starts: std::exchange returns true once and leaves
    // false, so the retry runs undisturbed.
    QObject::connect(&list, &downloads::DownloadList::transferStarted, &list, [&](int row) {
        if (std::exchange(cancelNext, false))
            list.cancel(row);
    });
    // again.zip is given twice; the check below expects the retried file under that exact name,
    // with no number.
    prompter.files = {elsewhere.filePath("again.zip"), elsewhere.filePath("again.zip")};
    pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, server.url("/pack.zip"), nullptr, true});
    ASSERT_TRUE(waitFor([&] { return list.count() == 2 && list.at(1).state == downloads::Transfer::State::Cancelled; }));
    // A cancelled row can be retried, unlike the finished one.
    ASSERT_TRUE(list.canRetry(1));
    list.retry(1);
    ASSERT_TRUE(waitFor([&] { return list.at(1).state == downloads::Transfer::State::Finished; }));
    // The retry reuses row 1 rather than adding a row.
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.filePath(1), elsewhere.filePath("again.zip")) << "the cancelled file left nothing behind";
    EXPECT_EQ(readFile(elsewhere.filePath("again.zip")), bytes);
}
