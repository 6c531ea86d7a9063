// The list of downloads without the engine: the engine's side is played by hand, on a clock
// the test moves.
#include "downloads/DownloadList.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using downloads::DownloadList;
using downloads::Transfer;

namespace {

// now is the clock the list reads through its lambda, so the test sets time exactly; cancels
// counts the cancel callbacks and restarted records the fetch-again calls.
class DownloadListTest : public testing::Test {
protected:
    double now = 0;
    DownloadList list{[this] { return now; }};
    int cancels = 0;
    QStringList restarted;

    // Every download goes to /tmp/dl with a cancel callback that only counts; the row index
    // returned is used for every later report.
    int start(const QString& address = "http://h/pack.zip", const QString& name = "pack.zip")
    {
        return list.started(address, "/tmp/dl", name, [this] { ++cancels; });
    }
    // Reads the text a view would show for a cell.
    QString cell(int row, int column) const { return list.data(list.index(row, column), Qt::DisplayRole).toString(); }
};

}  // namespace

TEST_F(DownloadListTest, SpeedAndTimeLeftFollowTheBytesOverTime)
{
    const int row = start();
    list.progressed(row, 0, 1000);
    EXPECT_EQ(cell(row, DownloadList::Speed), "") << "no speed before a second has passed";
    EXPECT_EQ(cell(row, DownloadList::TimeLeft), "");

    // At one second, 100 bytes give 100 B/s; the remaining 900 bytes at that speed give 9 s, and
    // 100 of 1000 bytes give 10 %.
    now = 1;
    list.progressed(row, 100, 1000);
    EXPECT_EQ(list.at(row).bytesPerSecond, 100);
    EXPECT_EQ(cell(row, DownloadList::TimeLeft), "9 s");
    EXPECT_EQ(cell(row, DownloadList::Progress), "10 %");
    EXPECT_EQ(list.data(list.index(row, DownloadList::Progress), DownloadList::PercentRole).toInt(), 10);

    // Half a second after the last sample is too short, so the speed stays at 100.
    now = 1.5;
    list.progressed(row, 400, 1000);
    EXPECT_EQ(list.at(row).bytesPerSecond, 100) << "half a second is too short a sample";
    // One second after the sample at 1 s, 400 more bytes give 400 B/s, averaged with 100 to give
    // 250; the 500 bytes left then take 2 s.
    now = 2;
    list.progressed(row, 500, 1000);
    EXPECT_EQ(list.at(row).bytesPerSecond, 250) << "half the old speed, half the new (400 B/s)";
    EXPECT_EQ(cell(row, DownloadList::TimeLeft), "2 s");
    EXPECT_EQ(cell(row, DownloadList::File), "pack.zip");
    EXPECT_TRUE(cell(row, DownloadList::Size).contains(" of ")) << cell(row, DownloadList::Size).toStdString();
}

TEST_F(DownloadListTest, TheStatusBarSummaryCountsOnlyRunningFilesOfKnownSize)
{
    // Both files have a known size, so the percent is (100 + 300) / (1000 + 1000) = 20.
    const int a = start("http://h/a"), b = start("http://h/b");
    list.progressed(a, 100, 1000);
    list.progressed(b, 300, 1000);
    EXPECT_EQ(list.summary().running, 2);
    EXPECT_EQ(list.summary().percent, 20);

    // A finished file leaves the summary, leaving 300 of 1000, so 30.
    list.finished(a, "a");
    EXPECT_EQ(list.summary().running, 1);
    EXPECT_EQ(list.summary().percent, 30);

    const int c = start("http://h/c");
    // A total of -1 means the size is unknown.
    list.progressed(c, 10, -1);
    EXPECT_EQ(list.summary().percent, -1) << "a file of unknown size makes the whole unknown";
    // Whether the stop is marked true or false with a reason, the file no longer counts as
    // running.
    list.stopped(b, true, {});
    list.stopped(c, false, "network");
    EXPECT_EQ(list.summary().running, 0);
}

TEST_F(DownloadListTest, ACancelledFileCanBeFetchedAgainInItsOwnRow)
{
    // The restart callback is what lets a cancelled row be fetched again.
    list.setRestart([this](const QString& address) { restarted << address; });
    const int row = start();
    start("http://h/other.zip", "other.zip");
    EXPECT_TRUE(list.canCancel(row));
    EXPECT_FALSE(list.canRetry(row)) << "a running file is not retried";

    // cancel calls the row's callback once and marks the row Cancelled itself.
    list.cancel(row);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(list.at(row).state, Transfer::State::Cancelled) << "a side that does not report is ended here";
    EXPECT_FALSE(list.canCancel(row));
    EXPECT_EQ(cell(row, DownloadList::Progress), "Cancelled");

    ASSERT_TRUE(list.canRetry(row));
    // retry hands the row's address to the restart callback and leaves the row Waiting for the new
    // download.
    list.retry(row);
    EXPECT_EQ(restarted, QStringList{"http://h/pack.zip"});
    EXPECT_EQ(list.at(row).state, Transfer::State::Waiting);

    QList<int> began;
    QObject::connect(&list, &DownloadList::transferStarted, [&](int r) { began << r; });
    // A start for the waiting row's address reuses that row, takes the new file name and announces
    // the row again, so the count stays at 2.
    EXPECT_EQ(start("http://h/pack.zip", "pack (1).zip"), row) << "the fetch again takes the waiting row";
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(row).state, Transfer::State::Running);
    EXPECT_EQ(list.at(row).name, "pack (1).zip");
    EXPECT_EQ(began, QList<int>{row}) << "the window shows the row again";

    // No row is waiting any more, so the same address gets a new row, index 2.
    EXPECT_EQ(start("http://h/pack.zip"), 2) << "a later fetch of the address has a row of its own";
}

TEST_F(DownloadListTest, AFailedFileSaysWhyAndOnlyAFinishedOneThatIsThereOpens)
{
    QTemporaryDir dir;
    // These rows get no cancel callback.
    const int ok = list.started("http://h/a.zip", dir.path(), "a.zip", {});
    const int bad = list.started("http://h/b.zip", dir.path(), "b.zip", {});
    list.progressed(ok, 40, 50);
    list.stopped(bad, false, "Network disconnected");
    EXPECT_EQ(cell(bad, DownloadList::Progress), "Failed: Network disconnected");
    // No restart callback is set, so even a failed row cannot be retried.
    EXPECT_FALSE(list.canRetry(bad)) << "nothing to fetch it again with";
    EXPECT_FALSE(list.canOpen(bad));

    // The final name can differ from the first one, and filePath joins the folder with the final
    // name.
    list.finished(ok, "a (1).zip");
    EXPECT_EQ(list.filePath(ok), dir.filePath("a (1).zip"));
    EXPECT_EQ(cell(ok, DownloadList::Progress), "Done");
    EXPECT_EQ(cell(ok, DownloadList::Speed), "");
    // canOpen checks that the file exists on disk, not only that the row is done.
    EXPECT_FALSE(list.canOpen(ok)) << "the file is not there";
    QFile f(dir.filePath("a (1).zip"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(list.canOpen(ok));

    // A progress report after finishing is ignored.
    list.progressed(ok, 1, 2);
    EXPECT_EQ(cell(ok, DownloadList::Progress), "Done") << "a late report changes a finished file no more";
}

TEST(DownloadListText, TimeLeft)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "0 s"}, {59.4, "59 s"}, {61, "1 min 1 s"}, {3599, "59 min 59 s"}, {3725, "1 h 2 min"}};
    for (const auto& c : cases)
        EXPECT_EQ(DownloadList::timeLeftText(c.seconds), c.text) << c.seconds;
}
