/*
 * Stateless rules behind the per-window controls, apart from the gesture ring: the starting
 * download bits, scroll timing, gesture reading, colour text and browse-mode matching.
 * PageControls calls the scroll functions when it starts and ticks its timer. A gesture is read by
 * calling start, then move for each pointer step, then finish, whose letters gestureAction turns
 * into a command.
 */
#include "page/PageControlRules.h"

#include <cstdlib>

namespace page {

unsigned initialDownloadFlags(const settings::Settings& s)
{
    // Each switched-on setting sets its own bit; with every setting off the result is 0.
    unsigned flags = 0;
    if (s.showImages)
        flags |= DlImages;
    if (s.playVideos)
        flags |= DlVideos;
    if (s.playSounds)
        flags |= DlSounds;
    if (s.noScript)
        flags |= DlNoScripts;
    if (s.noJava)
        flags |= DlNoJava;
    if (s.noActivex)
        flags |= DlNoActiveX;
    return flags;
}

double speedFactor(int speedSeed)
{
    // A seed of 50 gives 0.5; a seed of 0 falls back to the normal factor of 1.0.
    return speedSeed == 0 ? 1.0 : speedSeed * 0.01;
}

int scrollInterval(int speed, int speedSeed, bool mouseControlsSpeed)
{
    // Under mouse control the first interval is a pause, and scrollTick then picks the real
    // interval from the cursor.
    if (mouseControlsSpeed)
        return kScrollPause;
    if (speed <= 0)
        return kScrollPause;
    // In whole arithmetic where the factor allows it: (SpeedSeed + 26) / speed.
    return static_cast<int>((speedFactor(speedSeed) * 100.0 + 26.0 + 1e-9) / speed);
}

int mouseScrollInterval(int x, int y, int width, int height, int scrollBarWidth, int arrowHeight)
{
    const int usable = height - arrowHeight;
    // Only the right strip counts, above the arrow. With usable = 400, y = 200 gives 801 - 400 =
    // 401 ms; y = 400 gives 1 ms, the fastest.
    if (x >= width - scrollBarWidth && x <= width && y > 0 && y <= usable && usable > 0)
        return 801 - (y * 800 / usable);
    return kScrollPause;
}

bool mayStartScrolling(bool windowOn, bool allWindows, int speed, bool afterDownload, LoadState load, int percent)
{
    if (!(windowOn || allWindows) || speed == 0)
        return false;
    // Without the after-download flag scrolling may start at any time; with it, only when the page
    // is not loading or has reached 100 %.
    return !afterDownload || load != LoadState::Loading || percent == 100;
}

std::optional<char> GestureRecognizer::direction(int dx, int dy)
{
    // A move needs a squared length of at least 65, about 8 pixels. A diagonal with |dx| equal to
    // |dy| (6, 6) picks no direction.
    if (dx * dx + dy * dy < 65)
        return std::nullopt;
    if (dx > std::abs(dy) && dx >= 1)
        return 'R';
    if (std::abs(dx) > std::abs(dy) && dx < 0)
        return 'L';
    if (dy > std::abs(dx) && dy >= 1)
        return 'D';
    if (std::abs(dy) > std::abs(dx) && dy < 0)
        return 'U';
    return std::nullopt;
}

void GestureRecognizer::start(int x, int y)
{
    lastX_ = x;
    lastY_ = y;
    head_ = tail_ = 0;
}

std::optional<char> GestureRecognizer::move(int x, int y)
{
    const int dx = x - lastX_, dy = y - lastY_;
    if (dx * dx + dy * dy < 65)
        return std::nullopt;  // too short: the last point stays
    const std::optional<char> d = direction(dx, dy);
    if (!d)
        return std::nullopt;
    lastX_ = x;
    lastY_ = y;
    const bool empty = head_ == tail_;
    // The newest entry sits at (tail_ + 3) % 4; a direction equal to it is not stored again, so R,
    // R, L reads "RL".
    if (empty || ring_[static_cast<size_t>((tail_ + 3) % 4)] != *d) {
        ring_[static_cast<size_t>(tail_)] = *d;
        tail_ = (tail_ + 1) % 4;
        // Four slots hold at most three entries, with one slot kept empty so head_ == tail_ means
        // empty. D, R, L, U leaves "RLU".
        if (tail_ == head_)
            head_ = (head_ + 1) % 4;  // a fourth direction drops the oldest
    }
    return d;
}

QString GestureRecognizer::finish() const
{
    QString out;
    for (int i = head_; i != tail_; i = (i + 1) % 4)
        out += QChar(ring_[static_cast<size_t>(i)]);
    return out;
}

GestureAction gestureAction(const QString& g)
{
    // Only the exact strings below map to an action; any other sequence gives None.
    if (g == QLatin1String("D"))
        return GestureAction::NewWindow;
    if (g == QLatin1String("L"))
        return GestureAction::Back;
    if (g == QLatin1String("R"))
        return GestureAction::Forward;
    if (g == QLatin1String("UD"))
        return GestureAction::RefreshCompletely;
    if (g == QLatin1String("RLR") || g == QLatin1String("DR"))
        return GestureAction::Close;
    if (g == QLatin1String("UL"))
        return GestureAction::PreviousWindow;
    if (g == QLatin1String("UR"))
        return GestureAction::NextWindow;
    return GestureAction::None;
}

QString colorText(int red, int green, int blue)
{
    // Each channel is written as two hex digits padded with zeros: (255, 0, 16) gives "#ff0010".
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'));
}

bool browseModeMatches(const settings::BrowseMode& mode, const settings::Settings& s)
{
    // All four fields must match the settings; a difference in any one of them gives false.
    return mode.alwaysNewWindow == s.addressInNewWindow && mode.activateNewWindow == s.activeNew &&
           mode.linksInNewWindow == s.linkInNewWindow && mode.sequence == s.sequence;
}

}  // namespace page
