#pragma once

#include "chrome/ProcCounters.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace chrome {

// The rules of the status bar's monitors: when each one looks again and what it shows. Each
// call is one pane's update; it returns the pane's new text, or nothing when the pane keeps
// the text it has (its rate limit has not run out).
class StatusMonitors {
public:
    struct Sources {
        QByteArray netDev = "/proc/net/dev";
        QByteArray memInfo = "/proc/meminfo";
        std::function<long long()> nowMs;  // a steady clock, in milliseconds
        // The address to show: the first IPv4 address of an interface other than the
        // loopback one, "127.0.0.1" when there is only that, empty when there is none.
        std::function<QString()> localAddress;
    };

    explicit StatusMonitors(Sources sources);

    // Local IP address: looked up again after 5 seconds while it shows the loopback
    // address, after 20 otherwise. A failed look-up leaves the text as it was.
    std::optional<QString> ipPane(bool on);
    // Available memory as "N%", read again after 4 seconds.
    std::optional<QString> memoryPane(bool on);
    // Receive speed, sampled every second (every 5 while reading fails or the pane is off).
    std::optional<QString> speedPane(bool on);
    static QString countPane(int pageWindows) { return QString::number(pageWindows); }

    // The speed pane was switched on: sample at the normal pace again.
    void speedSwitchedOn() { slowRetry_ = false; }
    // Switched off: the counters are dropped; the next update after switching on takes a new
    // first sample.
    void closeSpeed() { speedOpen_ = false; }

    // "%4.1fK", "%4.2fK" or "%4.0f" of a rate in bytes a second; empty for 0 or less.
    static QString formatRate(double bytesPerSecond);

private:
    Sources sources_;
    std::optional<long long> lastLookup_;
    QString shownAddress_;
    std::optional<long long> lastMemory_;
    std::optional<long long> lastSample_;
    bool speedOpen_ = false;
    bool slowRetry_ = false;
    ReceivedBytes previous_;
};

}  // namespace chrome
