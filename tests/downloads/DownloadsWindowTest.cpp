// The downloads window and the status bar's progress over a list played by hand, in the
// frame with its page windows on scripted browsers.
#include "downloads/DownloadList.h"
#include "downloads/DownloadNames.h"
#include "downloads/DownloadStatus.h"
#include "downloads/DownloadsWindow.h"
#include "frame/CChildFrame.h"
#include "command/CommandIds.h"
#include "frame/DownloadCommands.h"
#include "page/CParavelView.h"
#include "platform/PrivateProfile.h"

#include "FrameFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace frame;

namespace {

// Records what it is asked to open.
struct DownloadShell : platform::Shell {
    // Targets in the order open was called; the finished-file test compares the whole list, order
    // included.
    QStringList opened;
    bool open(const QString& target, const QString&) override
    {
        opened << target;
        return true;
    }
};

class DownloadsWindowTest : public FrameFixture {
protected:
    DownloadShell files;
    // Parented to the frame, so Qt deletes it with the frame; the fixture keeps only a pointer.
    downloads::DownloadList* list = nullptr;
    DownloadCommands* commands = nullptr;
    // Counts calls of the cancel callback handed to started, to prove that the Cancel button
    // reaches it.
    int cancels = 0;

    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        // The list has to exist before DownloadCommands, which takes it by reference together with
        // the store and the recording shell.
        list = new downloads::DownloadList({}, frame.get());
        commands = new DownloadCommands(*frame, *list, store, files);
        frame->resize(800, 600);
        // The frame is shown so that the visibility checks in the tests reflect real showing.
        frame->show();
    }
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : commands->window()->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        // ADD_FAILURE records the failure and carries on, as a function that returns a value
        // needs.
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
};

}  // namespace

TEST_F(DownloadsWindowTest, AStartingDownloadShowsItsRowAndTheStatusBarItsProgress)
{
    // The page window is opened in front and awaited, so that it can be closed later while the
    // download stays listed.
    CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, "http://one/", nullptr, true});
    ASSERT_TRUE(waitFor([&] { return w->view()->currentAddress() == "http://one/"; }));
    EXPECT_FALSE(commands->window()->isVisible());
    EXPECT_FALSE(commands->status()->isVisible());

    // started returns the row that later calls such as progressed refer to; the lambda is what
    // Cancel runs.
    const int row = list->started("http://one/pack.zip", dir.path(), "pack.zip", [this] { ++cancels; });
    // 250 of 1000 bytes gives the 25% that the status bar text must show.
    list->progressed(row, 250, 1000);
    EXPECT_TRUE(commands->window()->isVisible());
    EXPECT_EQ(commands->window()->folderText(),
              "Downloads are saved in " + QDir::toNativeSeparators(downloads::DownloadNames::folder()))
        << "the window names the folder files go to";
    EXPECT_EQ(commands->window()->selectedRow(), row);
    EXPECT_TRUE(commands->status()->isVisible());
    EXPECT_EQ(commands->status()->text(), "1 download: 25%");

    // The window is the frame's: closing the page window that started the download leaves it.
    w->close();
    ASSERT_TRUE(waitFor([&] { return pages->count() == 0; }));
    EXPECT_TRUE(commands->window()->isVisible());
    EXPECT_EQ(list->count(), 1);

    ASSERT_TRUE(button("&Cancel")->isEnabled());
    // Open stays disabled while the file has not finished.
    EXPECT_FALSE(button("&Open")->isEnabled());
    button("&Cancel")->click();
    EXPECT_EQ(cancels, 1);
    // Cancelling the only running download leaves nothing to report, so the status bar hides
    // itself.
    EXPECT_FALSE(commands->status()->isVisible()) << "nothing runs any more";
    EXPECT_FALSE(button("&Cancel")->isEnabled());
}

TEST_F(DownloadsWindowTest, AFinishedFileOpensAndShowsItsFolderAndTheMenuBringsTheWindowBack)
{
    // No cancel callback is given, since this download is only ever finished.
    const int row = list->started("http://one/pack.zip", dir.path(), "pack.zip", {});
    // The file is created in the download folder under the name that finished will report, before
    // Open is tried.
    QFile f(dir.filePath("pack.zip"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    list->finished(row, "pack.zip");
    // The window is closed so that the Downloads command has to bring it back.
    commands->window()->close();

    frame->runCommand(cmd::Downloads);
    EXPECT_TRUE(commands->window()->isVisible());
    ASSERT_TRUE(button("&Open")->isEnabled());
    button("&Open")->click();
    button("Show in &Folder")->click();
    // Open passes the file's full path to the shell and Show in Folder passes its folder, in click
    // order.
    EXPECT_EQ(files.opened, (QStringList{dir.filePath("pack.zip"), dir.path()}));
}

TEST_F(DownloadsWindowTest, AskingWhereToSaveIsAnOptionThatIsStored)
{
    EXPECT_FALSE(store.values().askDownloadFolder);
    // The option starts off, and the menu item's check mark follows it.
    EXPECT_FALSE(frame->router().state(cmd::AskDownloadFolder).checked);
    frame->runCommand(cmd::AskDownloadFolder);
    EXPECT_TRUE(store.values().askDownloadFolder);
    EXPECT_TRUE(frame->router().state(cmd::AskDownloadFolder).checked);
    store.saveAll();
    // saveAll writes the option as AskFolder in the DownloadTool section; the default of -1 tells
    // an absent key apart from 0.
    EXPECT_EQ(platform::PrivateProfile(store.paths().ini).readInt("DownloadTool", "AskFolder", -1), 1);
}
