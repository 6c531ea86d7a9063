#pragma once

#include "page/PageServices.h"

#include <QString>

#include <functional>
#include <map>

namespace settings {
class SettingsStore;
}

namespace frame {

// What page views ask of the program beyond their windows: the clock, the home page
// LockHomepage keeps, the scrolling switch of all windows, and the external object's calls.
class PageSupport : public page::PageServices {
public:
    using Clock = std::function<double()>;

    PageSupport(settings::SettingsStore& store, Clock clock);

    // The home page new windows open: the one this run started with under LockHomepage.
    QString homePage() const;
    // LockHomepage was switched on: the home page it keeps is the browser's start page as it
    // is now, not the one this run started with.
    void relockHomePage() { homePage_ = browserStartPage(); }
    void setAllWindowsAutoScroll(bool on) { allWindowsScroll_ = on; }

    double now() const override { return clock_(); }
    void keepHomePage() override;
    bool allWindowsAutoScroll() const override { return allWindowsScroll_; }
    void externalCall(page::CParavelView& view, const QString& method, const QStringList& arguments,
                      const QString& origin) override;
    // The room that answers a method of the external object (letter case ignored); a method
    // without one tells the page that it is not available.
    using ExternalHandler = std::function<void(page::CParavelView& view, const QStringList& arguments, const QString& origin)>;
    void setExternalHandler(const QString& method, ExternalHandler handler) { external_[method.toLower()] = std::move(handler); }

private:
    QString browserStartPage() const;

    settings::SettingsStore& store_;
    Clock clock_;
    QString homePage_;
    bool allWindowsScroll_ = false;
    std::map<QString, ExternalHandler> external_;
};

}  // namespace frame
