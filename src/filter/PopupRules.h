#pragma once

#include "filter/LoadState.h"

#include <QString>

#include <optional>

namespace filter {

// What the automatic pop-up filter knows when a page asks for a new window.
struct AutoFilterInput {
    bool leftClick = false;
    std::optional<double> sinceLeft;   // seconds since the last left press in the page
    bool rightClick = false;
    std::optional<double> sinceRight;  // seconds since the last right press
    QString tagUnderLeftPress;         // tag name of the element under the last left press
    LoadState load = LoadState::Idle;  // where the page is in loading
    bool busy = false;                 // the browser is loading
};

struct AutoFilterVerdict {
    bool allowed = false;
    bool clearLeftClick = false;  // each left click lets at most one window through
    bool startedLoading = false;  // an idle page found busy counts as loading (percentage 0)
};

// A window shortly after a left click (0.7 s, or up to 4 s on a link), within 5 s of a right
// click, or from an idle page, is allowed; anything else is refused. An idle page that is
// busy after all counts as loading.
AutoFilterVerdict autoFilterDecision(const AutoFilterInput& in);

// After a blocked navigation, whether the window's address shows that it was cancelled.
bool showsCancelledNavigation(const QString& location, const QString& blockedAddress);

}  // namespace filter
