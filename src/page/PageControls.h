#pragma once

#include "page/PageControlRules.h"
#include "page/ViewHosts.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace page {

class CParavelView;

// "Set Refresh Frequency": a whole number of seconds from 1 to 10000, or nothing; the answer
// becomes the interval of new windows too.
std::optional<int> askRefreshInterval(ui::Prompter& prompter, settings::SettingsStore& store, int current);

// The controls a user sets per window: what the page downloads, automatic refreshing and
// scrolling, and the page's background colour.
class PageControls : public QObject {
    Q_OBJECT
public:
    PageControls(CParavelView& view, const ViewHosts& hosts);

    // Download control.
    unsigned flags() const { return flags_; }
    void setFlags(unsigned flags) { flags_ = flags; apply(); }
    // Switches one bit; images, sounds and scripts reload the page so that it shows at once.
    void toggle(unsigned bit);
    void apply();

    // Auto refresh.
    bool autoRefresh() const { return refreshOn_; }
    int refreshInterval() const { return refreshInterval_; }
    void toggleAutoRefresh();
    void setRefreshInterval(int seconds);
    void refreshTick();  // one tick of the refresh timer

    // Auto scroll.
    bool autoScroll() const { return scrollOn_; }
    int speed() const { return speed_; }
    bool afterDownload() const { return afterDownload_; }
    int currentInterval() const { return scrollTimer_.isActive() ? interval_ : 0; }
    bool scrolling() const { return scrollTimer_.isActive(); }
    void setAutoScroll(bool on);
    void setSpeed(int speed);
    void setAfterDownload(bool on) { afterDownload_ = on; }
    // Starts scrolling when the rules allow it; `restart` begins with a fresh interval.
    void tryStartScrolling(bool restart = false);
    void stopScrolling() { scrollTimer_.stop(); }
    // A progress report: a new page starting to load pauses scrolling until it is done.
    void progressed();
    void scrollTick();  // one tick of the scroll timer

    void applyBackground(const QString& color);

private:
    void restartScrollTimer(int interval);

    CParavelView& view_;
    ViewHosts hosts_;
    unsigned flags_;
    bool refreshOn_ = false;
    int refreshInterval_;
    QTimer refreshTimer_;
    bool scrollOn_ = false;
    int speed_;
    bool afterDownload_;
    int interval_ = 0;
    QTimer scrollTimer_;
};

}  // namespace page
