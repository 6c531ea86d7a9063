/*
 * Holds one view's download bits, auto refresh and auto scroll, plus the prompt for the refresh
 * interval. The constructor copies its starting values from the settings store, so later changes
 * to the store reach only windows created after them. Two QTimers drive refreshTick and
 * scrollTick. The download bits reach the page through apply as the browser's content switches,
 * while scrolling runs a one-pixel script on each tick, with the period chosen by the rules in
 * PageControlRules.
 */
#include "page/PageControls.h"

#include "page/PageTexts.h"

#include "page/CParavelView.h"
#include "page/PageServices.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QStyle>

namespace page {

std::optional<int> askRefreshInterval(ui::Prompter& prompter, settings::SettingsStore& store, int current)
{
    // The prompter limits the answer to 1 to 10000 seconds; a cancelled prompt returns nothing and
    // leaves the store unchanged.
    const auto seconds = prompter.askNumber(pageText(kRefreshFrequency), pageText(kRefreshEvery),
                                            current, 1, 10000);
    if (seconds)
        store.values().autoRefresh = *seconds;
    return seconds;
}

PageControls::PageControls(CParavelView& view, const ViewHosts& hosts)
    : QObject(&view),
      view_(view),
      hosts_(hosts),
      flags_(initialDownloadFlags(hosts.store.values())),
      refreshInterval_(hosts.store.values().autoRefresh),
      speed_(hosts.store.values().srSpeed),
      afterDownload_(hosts.store.values().autoScrollAfterDL)
{
    connect(&refreshTimer_, &QTimer::timeout, this, &PageControls::refreshTick);
    connect(&scrollTimer_, &QTimer::timeout, this, &PageControls::scrollTick);
}

void PageControls::apply()
{
    CWebBrowser2::ContentSwitches s;
    s.images = flags_ & DlImages;
    s.sounds = flags_ & DlSounds;
    s.scripts = !(flags_ & DlNoScripts);
    // Plugins stay on unless both DlNoJava and DlNoActiveX are set.
    s.plugins = !(flags_ & DlNoJava) || !(flags_ & DlNoActiveX);
    view_.browser()->setContentSwitches(s);
}

void PageControls::toggle(unsigned bit)
{
    // XOR flips only the given bit; passing the same bit twice restores the previous state.
    flags_ ^= bit;
    apply();
    // Images, sounds and scripts apply only to a newly loaded page, so these three trigger a
    // reload.
    if (bit == DlImages || bit == DlSounds || bit == DlNoScripts)
        view_.browser()->refresh(CWebBrowser2::Refresh::Normal);
}

void PageControls::toggleAutoRefresh()
{
    refreshOn_ = !refreshOn_;
    // With an interval of 0 the timer stays stopped even while refreshOn_ is true.
    if (refreshOn_ && refreshInterval_ != 0)
        refreshTimer_.start(refreshInterval_ * 1000);
    else
        refreshTimer_.stop();
}

void PageControls::setRefreshInterval(int seconds)
{
    refreshInterval_ = seconds;
    // Only a running timer picks up the new period, so changing the interval never turns
    // refreshing on.
    if (refreshTimer_.isActive())
        refreshTimer_.start(seconds * 1000);
}

void PageControls::refreshTick()
{
    // The window the user looks at is never reloaded under their eyes.
    if (refreshOn_ && !view_.active())
        view_.browser()->refresh(CWebBrowser2::Refresh::Completely);
}

void PageControls::setAutoScroll(bool on)
{
    scrollOn_ = on;
    // Turning scrolling on restarts the timer with a fresh interval; turning it off keeps it
    // running while all-windows auto-scroll is on.
    if (on)
        tryStartScrolling(true);
    else if (!hosts_.services.allWindowsAutoScroll())
        scrollTimer_.stop();
}

void PageControls::setSpeed(int speed)
{
    speed_ = speed;
    // A running timer changes its period at once without checking the rules again; a stopped one
    // starts only if mayStartScrolling allows it.
    if (scrollTimer_.isActive())
        restartScrollTimer(scrollInterval(speed_, hosts_.store.values().speedSeed, hosts_.store.values().mouseCtrlSpeed));
    else
        tryStartScrolling();
}

void PageControls::restartScrollTimer(int interval)
{
    interval_ = interval;
    scrollTimer_.start(interval);
}

void PageControls::tryStartScrolling(bool restart)
{
    // Without restart, a running timer keeps its current interval, which under mouse control may
    // already follow the cursor.
    if (scrollTimer_.isActive() && !restart)
        return;
    if (!mayStartScrolling(scrollOn_, hosts_.services.allWindowsAutoScroll(), speed_, afterDownload_, view_.loadState(), view_.percent()))
        return;
    restartScrollTimer(scrollInterval(speed_, hosts_.store.values().speedSeed, hosts_.store.values().mouseCtrlSpeed));
}

void PageControls::progressed()
{
    const int percent = view_.percent();  // 0 unless loading
    // A percent of 1 to 19 means a new page has started loading. Once it stops, scrolling resumes
    // on a later report from the active view, when the rules allow it.
    if (scrollTimer_.isActive() && percent >= 1 && percent <= 19)
        scrollTimer_.stop();  // a new page is coming: wait until it is there
    else if (view_.active())
        tryStartScrolling();
}

void PageControls::scrollTick()
{
    if (hosts_.store.values().mouseCtrlSpeed) {
        const QPoint at = view_.mapFromGlobal(QCursor::pos());
        const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // The arrow height is taken to be the scroll bar's width.
        const int arrow = bar;
        const int wanted = mouseScrollInterval(at.x(), at.y(), view_.width(), view_.height(), bar, arrow);
        // The timer restarts only when the pause is entered or left, or when the interval changes
        // by 6 ms or more, because each restart delays the next tick.
        if (wanted == kScrollPause ? interval_ != kScrollPause : std::abs(wanted - interval_) >= 6)
            restartScrollTimer(wanted);
    }
    // At the pause interval the timer keeps ticking to follow the cursor but does not scroll.
    if (interval_ < kScrollPause)
        view_.browser()->runScript(QStringLiteral("window.scrollBy(0,1)"), {});
}

void PageControls::applyBackground(const QString& color)
{
    // The colour text is "#rrggbb", made by the program: nothing of the page goes into the script.
    if (!QColor::isValidColorName(color))
        return;
    // QColor's name() rewrites the accepted colour as "#rrggbb", so only that form is inserted
    // into the script.
    view_.browser()->runScript(
        QStringLiteral("if(document.body){document.body.background='';document.body.style.backgroundColor='%1';}")
            .arg(QColor(color).name()),
        {});
}

}  // namespace page
