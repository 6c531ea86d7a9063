// What pages do to the program, with the real engine against pages served on 127.0.0.1.
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/PageWindowManager.h"
#include "page/CParavelView.h"
#include "page/WebEngineBrowser.h"

#include "FrameFixture.h"
#include "e2e/TestServer.h"

#include <QPointer>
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
    ASSERT_TRUE(waitFor([&] { return !w->view()->currentAddress.isEmpty(); }));
    bool answered = false;
    w->view()->browser()->runScript(QStringLiteral("1"), [&answered, view = w->view()](const QVariant&) {
        answered = true;
        view->currentAddress = QStringLiteral("answered");
    });
    const QPointer<CChildFrame> gone(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(gone.isNull());
    EXPECT_FALSE(answered) << "an answer arrived for a browser that is gone";
}
