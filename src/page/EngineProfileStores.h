#pragma once

#include "page/ProfileStores.h"

#include <QPointer>
#include <QString>

#include <memory>

class QWebEngineProfile;

namespace page {

// The stores of a Qt WebEngine profile.
class EngineProfileStores : public ProfileStores {
public:
    explicit EngineProfileStores(QWebEngineProfile* profile);
    void clearCookies() override;
    void clearCache(std::function<void()> done) override;
    void clearVisitedLinks() override;

private:
    QPointer<QWebEngineProfile> profile_;
};

// Puts " <token>" at the end of the profile's user agent (once), as every request sends it.
void addUserAgentToken(QWebEngineProfile* profile, const QString& token);

}  // namespace page
