/*
 * Tests Quick Save and Auto Save end to end on a frame whose pages come from scripted browsers,
 * with the save folder set to "saved" inside the test's temporary directory. The tool commands are
 * built over the frame, its pages, the store and the prompter. runSave runs a command through the
 * frame and waits on the saver's saved signal, whose first argument is the path and whose second
 * says whether the save succeeded.
 */
#include "FrameFixture.h"

#include "command/CommandIds.h"
#include "frame/CChildFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/ToolCommands.h"
#include "page/CParavelView.h"
#include "tools/PageSaver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>

using frame::CChildFrame;
using frame::OpenRequest;

namespace {

// The page tools on a frame whose pages are played by scripted browsers: what Quick Save and
// Auto Save write, and where.
class PageSaverTest : public FrameFixture {
protected:
    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        saveDir = dir.filePath("saved") + '/';
        store.values().defaultDir = saveDir;
        tools = new frame::ToolCommands(*frame, *pages, store, prompter, scriptedBrowsers());
    }

    CChildFrame* open(const QString& url)
    {
        // Events are processed a few times so that the scripted navigation settles before a save
        // runs.
        CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, url, nullptr, true});
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return w;
    }

    // Runs a save command and waits until the saver reports the file.
    QString runSave(int id)
    {
        QSignalSpy spy(tools->saver(), &tools::PageSaver::saved);
        frame->runCommand(id);
        // The two marker strings tell a save that never reported apart from one that reported
        // failure.
        if (!waitFor([&] { return !spy.isEmpty(); }))
            return "(no save)";
        return spy.first().at(1).toBool() ? spy.first().at(0).toString() : "(failed)";
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    QString saveDir;
    frame::ToolCommands* tools = nullptr;
};

TEST_F(PageSaverTest, AutoSaveOfOriginalHtmlNumbersASecondSave)
{
    // Mode 2 saves the original HTML; the second save of the same address gets "[1]" instead of
    // overwriting.
    store.values().autoSave = 2;
    CChildFrame* w = open("http://host/dir/name/");
    EXPECT_EQ(runSave(cmd::AutoSave), saveDir + "name.htm");
    EXPECT_EQ(runSave(cmd::AutoSave), saveDir + "name[1].htm");
    EXPECT_TRUE(QFile::exists(saveDir + "name.htm"));
    // The tab shows the page as saved, the status bar says where it went.
    const int tab = pages->tabs().bar()->findWindow(w);
    EXPECT_EQ(pages->tabs().bar()->image(tab), 7);
    EXPECT_TRUE(frame->statusBar()->currentMessage().contains(QDir::toNativeSeparators(saveDir)));
}

TEST_F(PageSaverTest, AutoSaveOfAPictureFetchesTheAddressIntoTheFile)
{
    store.values().autoSave = 2;
    CChildFrame* w = open("http://host/pics/cat.gif");
    EXPECT_EQ(runSave(cmd::AutoSave), saveDir + "cat.gif");
    // A picture address is fetched into the file by the browser, which the scripted browser
    // records as a command.
    EXPECT_TRUE(static_cast<page::ScriptedBrowser*>(w->view()->browser())
                    ->commands.contains("fetch http://host/pics/cat.gif " + saveDir + "cat.gif"));
}

TEST_F(PageSaverTest, SiteFoldersStayInsideTheSaveFolder)
{
    store.values().autoSave = 4;
    store.values().cateWithSite = true;
    open("http://www.name.com/a/page.html");
    EXPECT_EQ(runSave(cmd::AutoSave), saveDir + "name/page.html");
    // A host that names the folder above lands in the save folder itself.
    open("http://../../x/evil.html");
    EXPECT_EQ(runSave(cmd::AutoSave), saveDir + "evil.html");
    EXPECT_FALSE(QFile::exists(dir.filePath("x/evil.html")));
}

TEST_F(PageSaverTest, QuickSaveWritesTheDownloadLineOnce)
{
    open("http://host/page.php?x=1");
    const QString path = dir.filePath("quick");  // no extension: ".htm" is added
    prompter.files = {path};
    EXPECT_EQ(runSave(cmd::QuickSave), path + ".htm");
    // The save folder is created for the file question, and the suggested name keeps the address's
    // own name, page.php, while the written file gets ".htm".
    EXPECT_TRUE(QDir(saveDir).exists()) << "the question opens in the save folder, made for it";
    EXPECT_TRUE(prompter.suggestedFiles.last().endsWith("/saved/page.php")) << prompter.suggestedFiles.last().toStdString();
    const QByteArray saved = read(path + ".htm");
    // The download line is prepended exactly once, even though the Quick Save path adds a header.
    EXPECT_TRUE(saved.startsWith("<!--Download from http://host/page.php?x=1 -->\n<html>")) << saved.toStdString();
    EXPECT_EQ(saved.count("<!--Download from"), 1);

    // Mode 3 is Quick Save into the save folder without a question.
    store.values().autoSave = 3;
    EXPECT_EQ(runSave(cmd::AutoSave), saveDir + "page.htm");
    EXPECT_EQ(read(saveDir + "page.htm").count("<!--Download from"), 1);
}

TEST_F(PageSaverTest, CancelledQuickSaveWritesNothing)
{
    open("http://host/page.html");
    QSignalSpy spy(tools->saver(), &tools::PageSaver::saved);
    frame->runCommand(cmd::QuickSave);
    // No file is queued in the prompter, so the Quick Save question gets no answer and the save is
    // cancelled.
    ASSERT_TRUE(waitFor([&] { return prompter.asked.contains("Quick Save"); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.isEmpty());
    // A cancelled save leaves the save folder empty and sends no saved signal.
    EXPECT_TRUE(QDir(saveDir).isEmpty());
}

}  // namespace
