#include "page/ViewRules.h"

#include <QStringList>

namespace page {

int progressPercent(int progress, int maximum)
{
    if (maximum < 1 || progress < 0 || maximum / 100 < 1)
        return -10;
    const int percent = progress / (maximum / 100);
    return percent > 100 ? 100 : percent;
}

bool isBrowserStatusText(const QString& text)
{
    if (text.startsWith(QLatin1String("Shortcut")) || text.contains(QStringLiteral("的快捷方式")) ||
        text.contains(QStringLiteral("地址已")) || text == QLatin1String("Done"))
        return true;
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
    if (hash >= 0 && url.left(hash) == currentAddress)
        return true;
    return url.contains(QLatin1String("mailto:")) || url.contains(QLatin1String("javascript:"));
}

PressVerdict judgePress(std::optional<double> secondsSincePress, bool hasPostData)
{
    if (!secondsSincePress || hasPostData)
        return PressVerdict::NoPress;
    if (*secondsSincePress >= 0 && *secondsSincePress < 0.6)
        return PressVerdict::ClickedLink;
    return *secondsSincePress >= 0.6 ? PressVerdict::Forget : PressVerdict::NoPress;
}

double zoomForFontIndex(int index)
{
    static const double factors[] = {1.6, 1.3, 1.0, 0.85, 0.7};
    return index >= 0 && index <= 4 ? factors[index] : 1.0;
}

}  // namespace page
