#pragma once

#include "filter/ContentFilter.h"

#include <QPointer>
#include <QWebEngineUrlRequestInterceptor>

class QWebEngineProfile;

namespace page {

// The content filter on the engine: it sees every request of the profile's pages and sends a
// refused one to the blocked-content scheme, which answers with the transparent image.
class EngineContentFilter : public QWebEngineUrlRequestInterceptor, public filter::ContentFilterSwitch {
    Q_OBJECT
public:
    // Without a profile the switch does nothing.
    EngineContentFilter(const filter::ContentFilter& filter, QWebEngineProfile* profile, QObject* parent = nullptr);
    ~EngineContentFilter() override;

    void switchOn() override;
    void switchOff() override;
    bool registered() const { return registered_; }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    const filter::ContentFilter& filter_;
    QPointer<QWebEngineProfile> profile_;
    bool registered_ = false;
};

}  // namespace page
