/*
 * Tests StatusMonitors, which turns a net_dev file into a receive speed, a meminfo file into a
 * free-memory percentage, and an address lookup into the IP pane, each at its own pace. Each pane
 * method takes whether its pane is on. It returns nullopt when it is not yet time to look, so the
 * pane keeps its text. Otherwise it returns the new text, which is empty when the pane is off, the
 * read failed or there is nothing to show. FakeMachine points the sources at a temporary folder, a
 * hand-moved clock and an address lookup that counts its calls.
 */
#include "chrome/StatusMonitors.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using chrome::StatusMonitors;

namespace {

// The monitors on fake /proc files and a hand-moved clock.
struct FakeMachine {
    QTemporaryDir dir;
    long long now = 100000;
    QString address = QStringLiteral("192.168.1.20");
    int lookups = 0;
    // Members are built in declaration order, so dir exists before sources() calls dir.filePath.
    // The lambdas capture this, so later changes to now and address are seen at each call.
    StatusMonitors monitors{sources()};

    StatusMonitors::Sources sources()
    {
        StatusMonitors::Sources s;
        s.netDev = dir.filePath("net_dev").toLocal8Bit();
        s.memInfo = dir.filePath("meminfo").toLocal8Bit();
        s.nowMs = [this] { return now; };
        // The lookup count lets tests prove that an address is fetched only when its wait has run
        // out.
        s.localAddress = [this] {
            ++lookups;
            return address;
        };
        return s;
    }
    // A /proc/net/dev with these received-byte counters (loopback included as given).
    void netDev(const std::vector<std::pair<const char*, unsigned long long>>& counters)
    {
        // Two header lines in the layout of /proc/net/dev come before the interface lines.
        QByteArray text = "Inter-|   Receive                                                |  Transmit\n"
                          " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs\n";
        for (const auto& [name, bytes] : counters)
            text += QByteArray("  ") + name + ": " + QByteArray::number(bytes) + "  12 0 0 0 0 0 0  999 7 0 0 0 0 0 0\n";
        writeFile(dir.filePath("net_dev"), text);
    }
    // MemFree is written as 1000 kB to show that the percentage comes from MemAvailable: 2000000
    // of 8000000 gives 25%, not a figure near 0.
    void memInfo(long long totalKb, long long availableKb)
    {
        writeFile(dir.filePath("meminfo"), "MemTotal:       " + QByteArray::number(totalKb) +
                                               " kB\nMemFree:         1000 kB\nMemAvailable:   " +
                                               QByteArray::number(availableKb) + " kB\n");
    }
};

// One speed case: the counters at the first sample, the counters at the second sample, the time
// between the two, and the text expected.
struct SpeedCase {
    const char* name;
    std::vector<std::pair<const char*, unsigned long long>> before, after;
    long long elapsedMs;
    const char* shown;
};

}  // namespace

TEST(StatusMonitorsTest, ReceiveSpeedIsTheBytesOfEveryInterfaceButLoopbackOverTheElapsedTime)
{
    // Traces: 20480 bytes over 2 s is 10240 a second, which is 10.0K. 1536 / 1024 gives 1.50K.
    // Rates of 1024 and below stay in bytes, padded to four characters (" 500"). An eth0 counter
    // that drops below its last value adds nothing while wlan0's 2048 still counts. A disappearing
    // eth0 leaves wlan0's 20480 over 2 s as 10.0K. A new usb0 is ignored until it has a first
    // sample.
    const SpeedCase cases[] = {
        {"10240 to 30720 bytes in 2 s", {{"eth0", 10240}}, {{"eth0", 30720}}, 2000, "10.0K"},
        {"1536 bytes in 1 s", {{"eth0", 0}}, {{"eth0", 1536}}, 1000, "1.50K"},
        {"500 bytes in 1 s, one leading blank", {{"eth0", 0}}, {{"eth0", 500}}, 1000, " 500"},
        {"exactly 1024 bytes stays in bytes", {{"eth0", 0}}, {{"eth0", 1024}}, 1000, "1024"},
        {"nothing received: empty pane", {{"eth0", 7}}, {{"eth0", 7}}, 1000, ""},
        {"two interfaces add up", {{"eth0", 0}, {"wlan0", 0}}, {{"eth0", 1024}, {"wlan0", 1024}}, 1000, "2.00K"},
        {"loopback traffic does not count", {{"lo", 0}, {"eth0", 0}}, {{"lo", 99999}, {"eth0", 300}}, 1000, " 300"},
        {"a counter that resets: empty pane, not a negative rate", {{"ppp0", 30720}}, {{"ppp0", 100}}, 1000, ""},
        {"a 32-bit counter that wraps counts nothing, the others still do",
         {{"eth0", 4294967000ULL}, {"wlan0", 0}}, {{"eth0", 200}, {"wlan0", 2048}}, 1000, "2.00K"},
        {"an interface that disappears takes nothing away",
         {{"eth0", 900000}, {"wlan0", 0}}, {{"wlan0", 20480}}, 2000, "10.0K"},
        {"a new interface starts counting at its next sample", {{"eth0", 0}}, {{"eth0", 512}, {"usb0", 777777}}, 1000, " 512"},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMachine m;
        m.netDev(c.before);
        // The first sample returns an empty text, not nullopt, so the pane is cleared while the
        // counters are set.
        EXPECT_EQ(m.monitors.speedPane(true), QString()) << "the first sample only sets the counters off";
        m.netDev(c.after);
        m.now += c.elapsedMs;
        EXPECT_EQ(m.monitors.speedPane(true), QString::fromLatin1(c.shown));
    }
}

TEST(StatusMonitorsTest, SpeedSamplesEverySecondAndEveryFiveWhileReadingFails)
{
    FakeMachine m;
    m.netDev({{"eth0", 0}});
    m.monitors.speedPane(true);
    m.now += 999;
    m.netDev({{"eth0", 4000}});
    // 999 ms is under the one-second pace, so nothing is read.
    EXPECT_EQ(m.monitors.speedPane(true), std::nullopt) << "less than a second: the pane keeps its text";
    m.now += 1;
    // At exactly 1000 ms: 4000 bytes / 1024 = 3.906, shown as "3.91K".
    EXPECT_EQ(m.monitors.speedPane(true), "3.91K");

    QFile::remove(m.dir.filePath("net_dev"));
    m.now += 1000;
    EXPECT_EQ(m.monitors.speedPane(true), QString()) << "a missing file shows an empty pane";
    m.netDev({{"eth0", 9000}});
    m.now += 4999;
    // Time is counted from the failed read at 2000 ms, not from the last good sample at 1000 ms.
    EXPECT_EQ(m.monitors.speedPane(true), std::nullopt) << "after a failed read the next sample waits 5 seconds";
    m.now += 1;
    // 9000 - 4000 = 5000 bytes over the 5000 ms since the failed read is 1000 a second. Measuring
    // from the last good sample would have given 833.
    EXPECT_EQ(m.monitors.speedPane(true), "1000") << "5000 bytes in 5 seconds";
    m.now += 1000;
    // The pace is back to one second: the read happens, and the unchanged counter shows as an
    // empty pane instead of nullopt.
    EXPECT_EQ(m.monitors.speedPane(true), QString()) << "back at the normal pace";
}

TEST(StatusMonitorsTest, SpeedSwitchedOffShowsNothingAndStartsAgainFromAFirstSample)
{
    FakeMachine m;
    m.netDev({{"eth0", 0}});
    m.monitors.speedPane(true);
    m.now += 1000;
    // While off, the call still answers with an empty text, and closeSpeed is called after it as
    // the frame would.
    EXPECT_EQ(m.monitors.speedPane(false), QString());
    m.monitors.closeSpeed();
    m.now += 1000;
    EXPECT_EQ(m.monitors.speedPane(false), std::nullopt) << "off samples at the slow pace";
    // Switching on again drops the old counters, so 50000 is treated as a fresh start rather than
    // a jump from 0.
    m.monitors.speedSwitchedOn();
    m.netDev({{"eth0", 50000}});
    EXPECT_EQ(m.monitors.speedPane(true), QString()) << "a new first sample: no rate from the old counters";
    m.netDev({{"eth0", 51000}});
    m.now += 1000;
    // 51000 - 50000 bytes in one second is 1000, under the kilo threshold.
    EXPECT_EQ(m.monitors.speedPane(true), "1000");
}

// readReceivedBytes returns an optional list. Unreadable or missing input gives no value. A file
// whose only readable line is loopback gives a value with no entries, because loopback is left out
// and lines with bad numbers are skipped.
TEST(StatusMonitorsTest, MalformedDeviceListsReadAsFailures)
{
    EXPECT_FALSE(chrome::readReceivedBytes(fixture("malformed/net_dev_garbage").toLocal8Bit().constData()));
    EXPECT_FALSE(chrome::readReceivedBytes("/nonexistent/net/dev"));
    const auto partly = chrome::readReceivedBytes(fixture("malformed/net_dev_bad_numbers").toLocal8Bit().constData());
    ASSERT_TRUE(partly) << "the loopback line is readable";
    EXPECT_TRUE(partly->empty()) << "a line without a number is skipped";
}

TEST(StatusMonitorsTest, IpAddressIsLookedUpAfter20SecondsOrAfter5WhileItIsTheLoopbackAddress)
{
    struct Case {
        const char* address;
        long long waitSeconds;
    };
    for (const Case& c : {Case{"192.168.1.20", 20}, Case{"127.0.0.1", 5}}) {
        SCOPED_TRACE(c.address);
        FakeMachine m;
        m.address = QString::fromLatin1(c.address);
        EXPECT_EQ(m.monitors.ipPane(true), QString::fromLatin1(c.address)) << "the first update looks at once";
        m.now += c.waitSeconds * 1000 + 999;
        EXPECT_EQ(m.monitors.ipPane(true), std::nullopt) << "whole seconds: not more than the wait yet";
        EXPECT_EQ(m.lookups, 1);
        m.address = QStringLiteral("10.0.0.5");
        m.now += 1;
        EXPECT_EQ(m.monitors.ipPane(true), "10.0.0.5");
        EXPECT_EQ(m.lookups, 2);
    }
}

// An empty address counts as a failed lookup. It returns nullopt, so the old address stays on the
// pane. Switched off, the pane is emptied. Switched on again, it looks at once, with no time
// passing.
TEST(StatusMonitorsTest, AFailedIpLookupKeepsThePaneAndOffEmptiesIt)
{
    FakeMachine m;
    EXPECT_EQ(m.monitors.ipPane(true), "192.168.1.20");
    m.address.clear();
    m.now += 21000;
    EXPECT_EQ(m.monitors.ipPane(true), std::nullopt);
    EXPECT_EQ(m.monitors.ipPane(false), QString());
    m.address = QStringLiteral("10.1.1.1");
    EXPECT_EQ(m.monitors.ipPane(true), "10.1.1.1") << "switched on again, it looks at once";
}

// The percentage is MemAvailable over MemTotal, read at most once every four seconds. 4000 ms is
// not enough; 4001 ms reads 6000000 / 8000000 = 75%.
TEST(StatusMonitorsTest, AvailableMemoryIsAPercentageReadEveryFourSeconds)
{
    FakeMachine m;
    m.memInfo(8000000, 2000000);
    EXPECT_EQ(m.monitors.memoryPane(true), "25%");
    m.memInfo(8000000, 6000000);
    m.now += 4000;
    EXPECT_EQ(m.monitors.memoryPane(true), std::nullopt);
    m.now += 1;
    EXPECT_EQ(m.monitors.memoryPane(true), "75%");
    EXPECT_EQ(m.monitors.memoryPane(false), QString());

    // Missing MemAvailable, a zero total (no division by zero) and a file of another shape all
    // read as failures.
    for (const char* bad : {"malformed/meminfo_no_available", "malformed/meminfo_zero_total", "malformed/net_dev_garbage"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(chrome::readAvailableMemoryPercent(fixture(bad).toLocal8Bit().constData()));
    }
    QFile::remove(m.dir.filePath("meminfo"));
    m.now += 5000;
    // Once the wait has passed, a missing meminfo clears the pane rather than keeping the old
    // figure.
    EXPECT_EQ(m.monitors.memoryPane(true), QString()) << "a missing file shows an empty pane";
}
