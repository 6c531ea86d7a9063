#pragma once

#include <QStringList>

#include <functional>

namespace frame {

// The pending-open list behind timer 1000: a batch of addresses (or program paths) opened a
// few at a time so that the frame stays responsive.
class SequentialOpener {
public:
    struct Actions {
        std::function<void(const QString& program)> startProgram;
        std::function<void(const QString& address)> openAddress;
    };

    explicit SequentialOpener(Actions actions) : actions_(std::move(actions)) {}

    void enqueue(const QStringList& items) { pending_ += items; }
    void clear() { pending_.clear(); }
    bool empty() const { return pending_.isEmpty(); }
    int size() const { return static_cast<int>(pending_.size()); }

    // `Interval` as the timer uses it: a value outside 0 to 86,400 seconds (a day) counts as
    // 0, so that a negative or absurd value can never stall the list.
    static int effectiveInterval(int intervalSeconds)
    {
        return intervalSeconds < 0 || intervalSeconds > kMaxIntervalSeconds ? 0 : intervalSeconds;
    }
    static constexpr int kMaxIntervalSeconds = 86400;

    // Milliseconds between ticks: `Interval` seconds, or 20 ms when it is 0.
    static int tickMs(int intervalSeconds)
    {
        const int seconds = effectiveInterval(intervalSeconds);
        return seconds != 0 ? seconds * 1000 : 20;
    }

    // One tick: up to 6 items (1 when `Interval` is not 0). Items ending in ".EXE" or ".exe"
    // (exactly those spellings) are started as programs, the rest opened as pages. Returns
    // whether items remain, i.e. whether the timer keeps running.
    bool tick(int intervalSeconds);

private:
    Actions actions_;
    QStringList pending_;
};

}  // namespace frame
