#include "page/ExternalObject.h"

#include <QUrl>

namespace page {

ExternalObject::ExternalObject(Origin origin, Call call, QObject* parent)
    : QObject(parent), origin_(std::move(origin)), call_(std::move(call))
{
}

void ExternalObject::addFavorite(const QString& origin, const QVariantList& arguments)
{
    forward(QStringLiteral("addFavorite"), origin, arguments);
}

void ExternalObject::addProxy(const QString& origin, const QVariantList& arguments)
{
    forward(QStringLiteral("addProxy"), origin, arguments);
}

bool ExternalObject::acceptsOrigin(const QString& claimed, const QString& actual)
{
    // Only web pages, and only the document the page shows now: a call still on its way
    // from a page that was left, or from a page of no origin, goes nowhere.
    const bool web = actual.startsWith(QLatin1String("http://")) || actual.startsWith(QLatin1String("https://"));
    return web && claimed == actual;
}

QString ExternalObject::originOf(const QUrl& url)
{
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::FullyEncoded);
}

void ExternalObject::forward(const QString& method, const QString& origin, const QVariantList& arguments)
{
    const QString actual = origin_();
    if (!acceptsOrigin(origin, actual))
        return;
    QStringList args;
    for (const QVariant& a : arguments)
        args << a.toString();
    call_(method, args, actual);
}

}  // namespace page
