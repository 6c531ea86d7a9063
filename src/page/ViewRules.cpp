/*
 * Pure functions, plus one small stateful gate, that decide what a page view shows: load
 * percentages, tab images, which status texts pass, link and press handling, zoom steps and
 * history entry texts. None of them touch a page or widget; callers pass in the engine's values
 * and act on the answers. All the zoom helpers share one tolerance, so a factor the engine returns
 * with rounding still matches a text size or a step.
 */
#include "page/ViewRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QStringList>

namespace page {

std::optional<int> progressPercent(int progress, int maximum)
{
    // maximum / 100 < 1 rejects any maximum below 100, which would also make the divisor zero;
    // progress 50 of maximum 250 gives 50 / 2 = 25.
    if (maximum < 1 || progress < 0 || maximum / 100 < 1)
        return std::nullopt;
    const int percent = progress / (maximum / 100);
    return percent > 100 ? 100 : percent;
}

bool isBrowserStatusText(const QString& text)
{
    if (text.startsWith(QLatin1String("Shortcut")) || text.contains(QStringLiteral("的快捷方式")) ||
        text.contains(QStringLiteral("地址已")) || text == QLatin1String("Done"))
        return true;
    // "about:" counts only at the very start; otherwise the first marker found, in the listed
    // order, fixes the position, even when a later marker stands earlier.
    int scheme = -1;
    if (text.startsWith(QLatin1String("about:")))
        scheme = 0;
    for (const char* marker : {"://", "mailto:", "javascript:"}) {
        if (scheme < 0)
            scheme = static_cast<int>(text.indexOf(QLatin1String(marker)));
    }
    if (scheme >= 0 && scheme <= 10)
        return true;
    static const QStringList starts = {"Wait", "Start", "Open", "Connect", "Find", "download", "Web",
                                       QStringLiteral("正在"), QStringLiteral("完成"), QStringLiteral("完毕")};
    for (const QString& s : starts) {
        if (text.startsWith(s))
            return true;
    }
    return text.contains(QLatin1String("remain")) || text.contains(QStringLiteral("项剩余"));
}

bool StatusTextGate::pass(const QString& text)
{
    if (text.isEmpty()) {
        // Only the first of a run of empty texts passes; any non-empty text ends the run.
        if (lastWasEmpty_)
            return false;
        lastWasEmpty_ = true;
        return true;
    }
    lastWasEmpty_ = false;
    return true;
}

bool linkStaysInWindow(const QString& url, const QString& currentAddress)
{
    const qsizetype hash = url.indexOf('#');
    // The part before '#' must equal the current address exactly: "page#top" stays when the
    // current address is "page".
    if (hash >= 0 && url.left(hash) == currentAddress)
        return true;
    return url.contains(QLatin1String("mailto:")) || url.contains(QLatin1String("javascript:"));
}

PressVerdict judgePress(std::optional<double> secondsSincePress, bool hasPostData)
{
    if (!secondsSincePress || hasPostData)
        return PressVerdict::NoPress;
    // A negative age gives NoPress; 0.3 s gives ClickedLink, and exactly 0.6 s gives Forget.
    if (*secondsSincePress >= 0 && *secondsSincePress < 0.6)
        return PressVerdict::ClickedLink;
    return *secondsSincePress >= 0.6 ? PressVerdict::Forget : PressVerdict::NoPress;
}

double zoomForFontIndex(int index)
{
    static const double factors[] = {1.6, 1.3, 1.0, 0.85, 0.7};
    // An index outside 0…4 gets 1.0, the same factor as index 2.
    return index >= 0 && index <= 4 ? factors[index] : 1.0;
}

namespace {
constexpr double kSameZoom = 0.005;  // engine factors come back with rounding
}

QString zoomPaneText(double zoom, double normal)
{
    // A zoom within 0.005 of normal, or not positive, shows nothing; 1.25 against 1.0 shows
    // "125%".
    if (std::abs(zoom - normal) < kSameZoom || zoom <= 0)
        return {};
    return QStringLiteral("%1%").arg(qRound(zoom * 100));
}

int fontIndexForZoom(double zoom)
{
    for (int i = 0; i <= 4; ++i) {
        if (std::abs(zoom - zoomForFontIndex(i)) < kSameZoom)
            return i;
    }
    return -1;
}

double steppedZoom(double zoom, int direction)
{
    static const double steps[] = {0.25, 0.33, 0.5, 0.67, 0.7, 0.75, 0.8, 0.85, 0.9, 1.0, 1.1, 1.25,
                                   1.3,  1.5,  1.6, 1.75, 2.0, 2.5,  3.0, 4.0,  5.0};
    if (direction > 0) {
        for (double step : steps) {
            // The tolerance skips the step the zoom already sits on: 1.003 goes in to 1.1, not
            // 1.0; a zoom between steps, say 1.2, goes to 1.25 in and 1.1 out.
            if (step > zoom + kSameZoom)
                return step;
        }
        return steps[std::size(steps) - 1];
    }
    for (auto it = std::rbegin(steps); it != std::rend(steps); ++it) {
        if (*it < zoom - kSameZoom)
            return *it;
    }
    return steps[0];
}

int tabImage(LoadState load, int percent, bool active, bool locked, bool isProtected)
{
    if (load == LoadState::Loading)
        return std::clamp(percent / 25, 0, 3);
    if (!active)
        return 5;
    if (locked)
        return 4;
    if (isProtected)
        return 6;
    return -1;
}

int tabImageOnActivation(int current, LoadState load, bool locked, bool isProtected)
{
    if (current == 5 || current == 7 || load != LoadState::Loading)
        return tabImage(LoadState::Idle, 0, true, locked, isProtected);
    return current;
}

QString historyEntryText(const QString& title, const QString& address)
{
    // A title of only spaces counts as none.
    return title.trimmed().isEmpty() ? address : title;
}

}  // namespace page
