#include "filter/PopupRules.h"

namespace filter {

AutoFilterVerdict autoFilterDecision(const AutoFilterInput& in)
{
    AutoFilterVerdict v;
    const double t1 = in.sinceLeft.value_or(1e9);
    const double t2 = in.sinceRight.value_or(1e9);
    // The tag under the press counts while the page is loading (not when it is idle or
    // finished).
    QString tag;
    if (in.leftClick && t1 > 0.7 && t1 < 4.0 && in.load == LoadState::Loading)
        tag = in.tagUnderLeftPress;
    bool idle = in.load == LoadState::Idle;
    if (idle && in.busy) {
        idle = false;
        v.startedLoading = true;
    }
    const bool allow = (in.leftClick && t1 <= 0.7) || (in.leftClick && t1 > 0.7 && tag.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) ||
                       (in.rightClick && t2 <= 5.0) || idle;
    v.allowed = allow;
    v.clearLeftClick = true;  // refused or allowed, the click is used up
    return v;
}

bool showsCancelledNavigation(const QString& location, const QString& blockedAddress)
{
    return location.endsWith(QLatin1String("navcancl.htm#") + blockedAddress) ||
           location == QLatin1String("about:NavigationCanceled") || location == blockedAddress;
}

}  // namespace filter
