// The desktop side of the built program, as a user starts it: the user-agent token the
// server sees, and Clean Cookies and Clean Cache on the engine profile's folders on disk.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

#include <QDirIterator>

using namespace e2e;

namespace {

class DesktopE2E : public ProgramHarness {
protected:
    TestServer server;

    // The engine profile's folders: its stores (cookies) and its HTTP cache.
    QString profileFolder() const { return dir.filePath("data/Paravel/QtWebEngine/Paravel"); }
    QString cacheFolder() const { return dir.filePath("cache/Paravel/QtWebEngine/Paravel"); }

    // The files under `folder` that hold `text`.
    static QStringList filesHolding(const QString& folder, const QByteArray& text)
    {
        QStringList out;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (readFile(path).contains(text))
                out << path;
        }
        return out;
    }
    QByteArray lastHeadOf(const QString& path) const
    {
        for (qsizetype i = server.heads.size() - 1; i >= 0; --i) {
            if (server.heads[i].startsWith("GET " + path.toUtf8() + " "))
                return server.heads[i];
        }
        return {};
    }
    int requestsOf(const QString& path) const { return int(server.requested.count(path)); }
    // Tools > Clean System > the item of `letter`.
    void clean(const char* letter)
    {
        focusFrame();
        key("alt+t");
        key("c");
        key(letter);
    }
};

}  // namespace

TEST_F(DesktopE2E, TheServerSeesTheTokenAndCleanCookiesStopsTheCookieForGood)
{
    server.page("/set", titled("Set"));
    server.headers("/set", "Set-Cookie: trace=cookie4711; Max-Age=36000; Path=/\r\n");
    server.page("/check", titled("Check"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/set")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Set"); }));
    EXPECT_TRUE(lastHeadOf("/set").contains("Paravel/3.6.1")) << lastHeadOf("/set").toStdString();

    evaluate(pageShowing("/set"), "location.href = '/check'");
    ASSERT_TRUE(waitUntil([&] { return requestsOf("/check") == 1 && pageLoaded("Check"); }));
    ASSERT_TRUE(lastHeadOf("/check").contains("trace=cookie4711")) << "the page's cookie is sent";

    clean("c");  // &Clean Cookies
    // The page asks again until the cookie is gone from what it sends (or the wait runs out).
    ASSERT_TRUE(waitUntil([&] {
        if (!lastHeadOf("/check").contains("trace=") && requestsOf("/check") > 1)
            return true;
        evaluate(pageShowing("/check"), "location.reload()");
        return false;
    }));
    ASSERT_TRUE(quit());
    ASSERT_TRUE(QFileInfo::exists(profileFolder() + "/Cookies")) << "the profile's cookie store is where it is looked for";
    EXPECT_TRUE(filesHolding(profileFolder(), "cookie4711").isEmpty()) << filesHolding(profileFolder(), "cookie4711").join(", ").toStdString();
}

TEST_F(DesktopE2E, CleanCacheLeavesNoEntryOfTheVisitedPage)
{
    server.page("/kept.html", titled("Kept", "<p>cached body</p>"));
    server.headers("/kept.html", "Cache-Control: max-age=36000\r\n");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/kept.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Kept"); }));
    const QByteArray address = server.url("/kept.html").toUtf8();
    ASSERT_TRUE(waitUntil([&] { return !filesHolding(cacheFolder(), address).isEmpty(); })) << "the engine keeps the page";

    clean("a");  // Clean C&ache
    ASSERT_TRUE(waitUntil([&] { return filesHolding(cacheFolder(), address).isEmpty(); }))
        << filesHolding(cacheFolder(), address).join(", ").toStdString();
    ASSERT_TRUE(quit());
    EXPECT_TRUE(filesHolding(cacheFolder(), address).isEmpty());
}
