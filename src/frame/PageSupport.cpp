#include "frame/PageSupport.h"

#include "frame/FrameTexts.h"

#include "page/CParavelView.h"
#include "platform/Registry.h"
#include "platform/SteadyClock.h"
#include "settings/SettingsStore.h"


namespace frame {

PageSupport::PageSupport(settings::SettingsStore& store, Clock clock)
    : store_(store), clock_(clock ? std::move(clock) : Clock(platform::steadySeconds))
{
    homePage_ = browserStartPage();  // the home page this run knows, which LockHomepage keeps
}

QString PageSupport::browserStartPage() const
{
    const auto page = store_.registry().readString(platform::Registry::Root::CurrentUser, settings::kBrowserMainKey,
                                                   QStringLiteral("Start Page"));
    return page && !page->isEmpty() ? *page : QStringLiteral("about:blank");
}

QString PageSupport::homePage() const
{
    return store_.values().lockHomepage ? homePage_ : browserStartPage();
}

void PageSupport::keepHomePage()
{
    using Root = platform::Registry::Root;
    if (store_.values().lockHomepage && browserStartPage() != homePage_) {
        store_.registry().createKey(Root::CurrentUser, settings::kBrowserMainKey);
        store_.registry().writeString(Root::CurrentUser, settings::kBrowserMainKey, QStringLiteral("Start Page"), homePage_);
    }
}

void PageSupport::externalCall(page::CParavelView& view, const QString& method, const QStringList& arguments,
                               const QString& origin)
{
    const auto handler = external_.find(method.toLower());
    if (handler != external_.end()) {
        handler->second(view, arguments, origin);
        return;
    }
    // Favorites and the proxy list are not part of this build yet: say so rather than pretend.
    // The page asks, so the page's own dialog says it: one at a time, over that page only.
    QString text;
    if (method.compare(QLatin1String("addFavorite"), Qt::CaseInsensitive) == 0)
        text = frameText(kNoFavoriteFromPage);
    else if (method == QLatin1String("addProxy"))
        text = frameText(kNoProxyFromPage);
    if (!text.isEmpty())
        view.showForPage({ui::PageQuestion::Notice, origin, text, {}, false});
}

}  // namespace frame
