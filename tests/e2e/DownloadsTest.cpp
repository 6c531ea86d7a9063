// Downloads as a user makes them: a click on a link to a file, on the built program, with
// the files read back from its download folder.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

class DownloadsE2E : public ProgramHarness {
protected:
    TestServer server;

    // Without a user-dirs file the desktop's download folder is "Downloads" in the home folder.
    QString downloadFolder() const { return dir.filePath("home/Downloads") + "/"; }

    // A page that is one link all over, to `target`. It takes its title once it has drawn two
    // frames: a click that comes before the page is on the screen can be lost.
    void linkPage(const QString& target)
    {
        server.page("/links.html", "<html><head><title>Drawing</title></head><body style='margin:0'><a href='" +
                                       target.toUtf8() +
                                       "' style='display:block;width:100vw;height:100vh'>get</a><script>"
                                       "requestAnimationFrame(() => requestAnimationFrame(() => document.title = 'Links'));"
                                       "</script></body></html>");
    }
    QByteArray fileIn(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList downloaded() const { return QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden); }
    // A real click of the user's on the page (a link all over it), low in the frame, clear of
    // the Downloads window: a download that follows is the user's own.
    void clickThePage()
    {
        const QRect frame = geometry(frameWindow());
        click(frame.width() / 2, frame.height() - 120);
    }

    static QByteArray archive()
    {
        QByteArray bytes("PK\x03\x04", 4);
        for (unsigned i = 0; i < 300000; ++i)
            bytes += char(i * 7919u % 251u);
        return bytes;
    }
};

}  // namespace

TEST_F(DownloadsE2E, AClickedFileLandsWithItsBytesAndASecondCopyGetsANumber)
{
    const QByteArray bytes = archive();
    server.page("/pack.zip", bytes, "application/zip");
    linkPage("/pack.zip");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/links.html")}));
    PageTarget page;
    ASSERT_TRUE(waitUntil([&] { return (page = pageShowing("/links.html")).title == "Links"; }));

    clickThePage();
    ASSERT_TRUE(waitUntil([&] { return downloaded() == QStringList{"pack.zip"}; })) << downloaded().join(", ").toStdString();
    EXPECT_EQ(fileIn(downloadFolder() + "pack.zip"), bytes);
    EXPECT_TRUE(waitUntil([&] { return !windowsTitled("Downloads").isEmpty(); }))
        << "the downloads window opens when a download starts";

    clickThePage();
    ASSERT_TRUE(waitUntil([&] { return downloaded() == (QStringList{"pack (1).zip", "pack.zip"}); }))
        << downloaded().join(", ").toStdString();
    EXPECT_EQ(fileIn(downloadFolder() + "pack (1).zip"), bytes);
    EXPECT_EQ(fileIn(downloadFolder() + "pack.zip"), bytes) << "the first copy is left as it was";
}

TEST_F(DownloadsE2E, AServerNameWithAPathLandsAsAPlainFileInTheDownloadFolder)
{
    server.page("/get", "#!/bin/sh\necho hi\n", "application/octet-stream");
    server.headers("/get", "Content-Disposition: attachment; filename=\"../../evil.sh\"\r\n");
    linkPage("/get");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/links.html")}));
    PageTarget page;
    ASSERT_TRUE(waitUntil([&] { return (page = pageShowing("/links.html")).title == "Links"; }));

    clickThePage();
    ASSERT_TRUE(waitUntil([&] { return downloaded() == QStringList{"evil.sh"}; })) << downloaded().join(", ").toStdString();
    EXPECT_EQ(fileIn(downloadFolder() + "evil.sh"), "#!/bin/sh\necho hi\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("evil.sh")));
    EXPECT_FALSE(QFile::exists(dir.filePath("home/evil.sh")));
}

TEST_F(DownloadsE2E, WithADownloadProgramChosenTheAddressGoesToItsCommandLine)
{
    // The chosen program writes its arguments, one a line, to a file beside it.
    const QString tool = programDir() + "fetch tool";
    const QString received = programDir() + "received.txt";
    writeFile(tool, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + received.toUtf8() + ".tmp'; mv '" + received.toUtf8() +
                        ".tmp' '" + received.toUtf8() + "'\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setIni("DownloadTool", "DT1", "Fetcher");
    setIni("DownloadTool", "PID1", "\"" + tool + "\" --from-browser");
    setIni("DownloadTool", "DefaultTool", "Fetcher");
    server.page("/pack.zip", archive(), "application/zip");
    linkPage("/pack.zip");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/links.html")}));
    PageTarget page;
    ASSERT_TRUE(waitUntil([&] { return (page = pageShowing("/links.html")).title == "Links"; }));

    clickThePage();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(received); }));
    EXPECT_EQ(fileIn(received), "--from-browser\n" + server.url("/pack.zip").toUtf8() + "\n");
    EXPECT_TRUE(downloaded().isEmpty()) << downloaded().join(", ").toStdString();
}

// A page that downloads by itself, with no click of the user's: Paravel asks before the file
// lands; No keeps the folder empty and holds for the site for the rest of the run, while a
// file the user clicks still comes.
TEST_F(DownloadsE2E, ADownloadNoClickStartedAsksFirstAndNoHoldsForTheSite)
{
    server.page("/auto.bin", "automatic", "application/octet-stream");
    server.page("/again.bin", "again", "application/octet-stream");
    server.page("/pack.zip", archive(), "application/zip");
    server.page("/pusher.html", titled("Pusher", "<a href='/pack.zip' style='display:block;width:100vw;height:100vh'>get</a>"
                                                 "<script>setTimeout(function () { location.href = '/auto.bin'; }, 6000);</script>"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/pusher.html")}));
    unsigned long box = 0;
    ASSERT_TRUE(waitUntil([&] {
        for (unsigned long w : windowsTitled("Paravel"))
            if (w != frameWindow())
                box = w;
        return box != 0;
    }, 30000)) << "asked before the download";
    xdotool({"windowfocus", "--sync", QString::number(box)});
    xdotool({"key", "--clearmodifiers", "Escape"});
    ASSERT_TRUE(waitUntil([&] { return windowsTitled("Paravel").size() == 1; }));
    QTest::qWait(1000);
    EXPECT_TRUE(downloaded().isEmpty()) << downloaded().join(", ").toStdString();

    QTest::qWait(5000);  // the Escape above is a gesture of the user's for a few seconds
    evaluate(pageShowing("/pusher.html"), "location.href = '/again.bin'");
    QTest::qWait(1500);
    EXPECT_TRUE(downloaded().isEmpty()) << "the site's answer holds: " << downloaded().join(", ").toStdString();

    clickThePage();
    EXPECT_TRUE(waitUntil([&] { return downloaded() == QStringList{"pack.zip"}; })) << "the user's own click still downloads";
}
