/*
 * Each pane keeps its own last-time stamp from sources_.nowMs and returns nothing while its
 * interval has not passed. Switching a pane off clears that state and returns an empty text. The
 * speed pane keeps the previous counter snapshot in previous_ and needs one starting sample before
 * it can show a rate.
 */
#include "chrome/StatusMonitors.h"

namespace chrome {

StatusMonitors::StatusMonitors(Sources sources) : sources_(std::move(sources)) {}

std::optional<QString> StatusMonitors::ipPane(bool on)
{
    if (!on) {
        shownAddress_.clear();
        lastLookup_.reset();  // switched on again, it looks at once
        return QString();
    }
    const long long now = sources_.nowMs();
    if (lastLookup_) {
        // Whole seconds are compared. With the 20-second wait, 20999 ms gives 20 and still waits,
        // so a new look-up comes only after 21 seconds (6 for the loopback address).
        const long long seconds = (now - *lastLookup_) / 1000;
        const long long wait = shownAddress_ == QLatin1String("127.0.0.1") ? 5 : 20;
        if (seconds <= wait)
            return std::nullopt;
    }
    lastLookup_ = now;
    const QString address = sources_.localAddress();
    if (address.isEmpty())
        return std::nullopt;
    shownAddress_ = address;
    return address;
}

std::optional<QString> StatusMonitors::memoryPane(bool on)
{
    if (!on) {
        lastMemory_.reset();
        return QString();
    }
    const long long now = sources_.nowMs();
    if (lastMemory_ && now - *lastMemory_ <= 4000)
        return std::nullopt;
    lastMemory_ = now;
    const std::optional<int> percent = readAvailableMemoryPercent(sources_.memInfo.constData());
    return percent ? QStringLiteral("%1%").arg(*percent) : QString();
}

std::optional<QString> StatusMonitors::speedPane(bool on)
{
    const long long now = sources_.nowMs();
    const long long elapsedMs = lastSample_ ? now - *lastSample_ : 0;
    if (lastSample_ && elapsedMs < (slowRetry_ ? 5000 : 1000))
        return std::nullopt;
    if (!on) {
        slowRetry_ = true;
        return QString();
    }
    std::optional<ReceivedBytes> current = readReceivedBytes(sources_.netDev.constData());
    lastSample_ = now;
    if (!speedOpen_) {
        // The first sample only sets the counters off.
        speedOpen_ = current.has_value();
        slowRetry_ = !current;
        if (current)
            previous_ = std::move(*current);
        return QString();
    }
    if (!current) {
        slowRetry_ = true;
        return QString();
    }
    slowRetry_ = false;
    // elapsedMs is at least 1000 here, because speedOpen_ is only set by a sample that also set
    // lastSample_. Example: 2048 bytes over 2000 ms gives 1024 bytes a second.
    const double rate = static_cast<double>(receivedBetween(previous_, *current)) / (static_cast<double>(elapsedMs) / 1000.0);
    previous_ = std::move(*current);
    return formatRate(rate);
}

QString StatusMonitors::formatRate(double rate)
{
    // Example: 2048 gives "2.00K", 20480 gives "20.0K" and 500 gives " 500"; exactly 1024 is
    // printed as "1024".
    if (rate > 1024) {
        const double k = rate / 1024;
        return QString::asprintf(k >= 10 ? "%4.1fK" : "%4.2fK", k);
    }
    if (rate > 0)
        return QString::asprintf("%4.0f", rate);
    return QString();
}

}  // namespace chrome
