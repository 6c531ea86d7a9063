/*
 * Tests that the status bar's monitor panes follow their View commands and the frame's timer. The
 * fixture builds a frame and writes fake net_dev and meminfo files into the fixture's folder. It
 * then hands MonitorPanes sources whose clock reads the member now and whose address lookup
 * returns a fixed string. Tests make time pass by adding to now and change what the monitors read
 * by rewriting the files between updates.
 */
#include "chrome/MonitorPanes.h"

#include "command/CommandIds.h"

#include "FrameFixture.h"

#include <QLabel>
#include <QStatusBar>

using chrome::MonitorPanes;
using S = settings::Settings;

namespace {

// The frame with its monitors on fake /proc files and a hand-moved clock.
class MonitorPanesTest : public FrameFixture {
protected:
    // Milliseconds, read through the nowMs lambda at each sample, so adding to it is the only way
    // time passes for the monitors.
    long long now = 50000;
    // Set in SetUp; the text and shown helpers go through it, so they are only usable after SetUp
    // has run.
    MonitorPanes* panes = nullptr;

    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        // eth0 starts at 1000 received bytes; the timer test rewrites it to 3048, so one second
        // later the rate is 2048 bytes a second.
        writeFile(dir.filePath("net_dev"), "Inter-|\n face |\n  eth0: 1000 1 0 0 0 0 0 0 0 0\n");
        // 420 available of 1000 kB total gives the "42%" the first test expects.
        writeFile(dir.filePath("meminfo"), "MemTotal: 1000 kB\nMemAvailable: 420 kB\n");
        chrome::StatusMonitors::Sources s;
        s.netDev = dir.filePath("net_dev").toLocal8Bit();
        s.memInfo = dir.filePath("meminfo").toLocal8Bit();
        // Captures this, so each call returns the current value of now rather than 50000.
        s.nowMs = [this] { return now; };
        s.localAddress = [] { return QStringLiteral("10.0.0.7"); };
        panes = new MonitorPanes(*frame, store, s);
    }
    QString text(MonitorPanes::Pane p) const { return panes->pane(p)->text(); }
    // isVisibleTo asks about visibility relative to the status bar, so it answers even though the
    // first test never shows the frame.
    bool shown(MonitorPanes::Pane p) const { return panes->pane(p)->isVisibleTo(frame->statusBar()); }
};

}  // namespace

TEST_F(MonitorPanesTest, TheMenuTogglesShowAndHideTheirPanesAtOnce)
{
    // Precondition: the IP pane starts switched off, so the toggle below switches it on.
    ASSERT_FALSE(store.values().displayIP);
    EXPECT_FALSE(shown(MonitorPanes::Ip)) << "off: the pane takes no room";
    EXPECT_TRUE(shown(MonitorPanes::Memory));
    EXPECT_EQ(text(MonitorPanes::Memory), "42%");

    // The setting, the menu item's check mark and the pane all change in one command, and the
    // address is filled in without waiting for a timer tick.
    frame->runCommand(cmd::DisplayIp);
    EXPECT_TRUE(store.values().displayIP);
    EXPECT_TRUE(frame->router().state(cmd::DisplayIp).checked);
    EXPECT_TRUE(shown(MonitorPanes::Ip));
    EXPECT_EQ(text(MonitorPanes::Ip), "10.0.0.7") << "switched on, it looks at once";

    frame->runCommand(cmd::DisplayMemory);
    EXPECT_FALSE(shown(MonitorPanes::Memory));
    EXPECT_FALSE(frame->router().state(cmd::DisplayMemory).checked);
    // A toggle only asks the store to save; the test checks that the request was made.
    EXPECT_TRUE(store.saveRequested());
}

TEST_F(MonitorPanesTest, TheFramesTimerDrivesTheSpeedAndCountPanes)
{
    frame->show();
    pages->open({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address, "http://a.example/", nullptr, true});
    pages->open({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address, "http://b.example/", nullptr, true});
    // Pages open asynchronously, so this polls until both exist before the count pane can read 2.
    ASSERT_TRUE(waitFor([&] { return pages->count() == 2; }));
    writeFile(dir.filePath("net_dev"), "Inter-|\n face |\n  eth0: 3048 1 0 0 0 0 0 0 0 0\n");
    now += 1000;
    // Timer 1530 updates the panes on every second tick.
    for (int i = 0; i < 2 && text(MonitorPanes::Count) != "2"; ++i)
        frame->uiTick();
    // The loop ran at most two ticks and stopped as soon as the count pane read "2". The speed
    // pane got the same tick: (3048 - 1000) bytes in 1000 ms is 2048 a second, shown as 2048 /
    // 1024 = "2.00K".
    EXPECT_EQ(text(MonitorPanes::Count), "2");
    EXPECT_EQ(text(MonitorPanes::Speed), "2.00K");
    // Bare numbers say what they count when the pointer rests on them.
    const std::pair<MonitorPanes::Pane, const char*> tips[] = {
        {MonitorPanes::Ip, "network address"}, {MonitorPanes::Speed, "bytes received a second"},
        {MonitorPanes::Memory, "Free memory"}, {MonitorPanes::Count, "page windows"}};
    // Each tooltip only has to contain its words, not equal them.
    for (const auto& [which, words] : tips)
        EXPECT_TRUE(panes->pane(which)->toolTip().contains(words)) << panes->pane(which)->toolTip().toStdString();

    // Speed is on before this command, so running it switches the speed pane off.
    frame->runCommand(cmd::DisplaySpeed);
    EXPECT_FALSE(store.values().dispSpeed);
    now += 1000;
    // Another full second passes so that the update really samples; switched off, it writes an
    // empty text.
    panes->update();
    EXPECT_EQ(text(MonitorPanes::Speed), "") << "switched off, the pane is empty";
}
