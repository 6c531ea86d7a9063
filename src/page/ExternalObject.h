#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

namespace page {

// The page's external object as the web channel publishes it to the program's own script of
// the page's main frame (never to the page's scripts, never to its frames). It has the two
// methods pages may call and nothing else of use; each call carries the origin the program's
// script saw, which must be the origin the page shows at that moment.
class ExternalObject : public QObject {
    Q_OBJECT
public:
    // `origin`: the origin of the page's main frame now. `call`: where an accepted call goes.
    using Origin = std::function<QString()>;
    using Call = std::function<void(const QString& method, const QStringList& arguments, const QString& origin)>;
    ExternalObject(Origin origin, Call call, QObject* parent = nullptr);

    Q_INVOKABLE void addFavorite(const QString& origin, const QVariantList& arguments);
    Q_INVOKABLE void addProxy(const QString& origin, const QVariantList& arguments);

    // Whether a call that says it comes from `claimed` may go on while the page shows `actual`.
    static bool acceptsOrigin(const QString& claimed, const QString& actual);
    // The origin of an address as a page script sees it: scheme, host and port.
    static QString originOf(const QUrl& url);

private:
    void forward(const QString& method, const QString& origin, const QVariantList& arguments);

    Origin origin_;
    Call call_;
};

}  // namespace page
