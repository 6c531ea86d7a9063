/*
 * Drives the active page's web proxy or translator: command states, menus refilled from the stored
 * proxy list each time they open, and drop-downs on two tool-bar buttons. Every item ends in
 * choose, which maps a command id to a record of the translator or web-proxy category by position.
 * It then either flips the active view's web-proxy state and reloads the page, or, for the Go
 * drop-down, hands a one-time rewrite to enterThrough_.
 */
#include "proxy/WebProxyCommands.h"

#include "command/CommandIds.h"
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "page/WebProxyRoute.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace proxy {

using S = settings::Settings;

WebProxyCommands::WebProxyCommands(frame::CMainFrame& frame, frame::PageWindowList& pages,
                                   settings::SettingsStore& store, QObject* parent)
    : QObject(parent), frame_(frame), pages_(pages), store_(store)
{
    // The button is enabled whenever a window is active, and it shows checked while that window's
    // web proxy is on.
    commands_.add({{cmd::UseWebProxy, [this] { toggle(); }, [this] {
                        const page::CParavelView* v = activeView();
                        return command::CommandState{v != nullptr, v && v->webProxy().on};
                    }}});
    // One range covers both services: translator ids come first, since choose treats every id
    // below WebProxyFirst as a translator.
    commands_.addRange(cmd::TranslatorFirst, cmd::WebProxyLast, [this](int id) { choose(id, false); },
                       [this](int) { return command::CommandState{activeView() != nullptr, false}; });
    for (const auto id : {cmd::MenuId::Translators, cmd::MenuId::WebProxies}) {
        if (QMenu* menu = frame_.menus() ? frame_.menus()->findMenu(id) : nullptr) {
            const Which which = id == cmd::MenuId::Translators ? Which::Translators : Which::WebProxies;
            // Refilling just before the menu shows makes the check marks follow whichever window
            // is active at that moment.
            connect(menu, &QMenu::aboutToShow, this, [this, menu, which] { fill(menu, which, false); });
        }
    }
    attachDropDowns();
    rebuildMenus();
}

page::CParavelView* WebProxyCommands::activeView() const
{
    frame::CChildFrame* w = pages_.activeWindow();
    return w ? w->view() : nullptr;
}

void WebProxyCommands::rebuildMenus()
{
    if (!frame_.menus())
        return;
    if (QMenu* m = frame_.menus()->findMenu(cmd::MenuId::Translators))
        fill(m, Which::Translators, false);
    if (QMenu* m = frame_.menus()->findMenu(cmd::MenuId::WebProxies))
        fill(m, Which::WebProxies, false);
}

void WebProxyCommands::fill(QMenu* menu, Which which, bool throughGo)
{
    menu->clear();
    const page::CParavelView* view = activeView();
    // An item is checked only while the service is on; a prefix kept from an earlier use checks
    // nothing.
    const QString current = view && view->webProxy().on ? view->webProxy().prefix : QString();
    const auto& list = store_.values().proxies;
    const auto add = [&](int category, int first) {
        if (category < 0)
            return;
        for (const MenuItem& item : serviceMenu(list[size_t(category)], first, current)) {
            if (item.separator) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(item.label);
            a->setCheckable(true);
            a->setChecked(item.checked);
            // Items are disabled when no window is active, and this holds for the Go drop-down
            // too.
            a->setEnabled(view != nullptr);
            connect(a, &QAction::triggered, this, [this, id = item.command, throughGo] { choose(id, throughGo); });
        }
    };
    if (which != Which::Translators)
        add(webProxyCategory(list), cmd::WebProxyFirst);
    if (which == Which::Both)
        menu->addSeparator();
    if (which != Which::WebProxies)
        add(translatorCategory(list), cmd::TranslatorFirst);
}

void WebProxyCommands::attachDropDowns()
{
    if (!frame_.bars())
        return;
    for (const auto& [band, id] : {std::pair{cmd::ToolBar, cmd::UseWebProxy}, std::pair{cmd::AddressBar, cmd::Go}}) {
        QToolBar* bar = frame_.bars()->band(band);
        for (QAction* a : bar ? bar->actions() : QList<QAction*>()) {
            // A button is recognised by its action's data holding the command id; actions without
            // a QToolButton are skipped.
            auto* button = a->data().toInt() == id ? qobject_cast<QToolButton*>(bar->widgetForAction(a)) : nullptr;
            if (!button)
                continue;
            auto* menu = new QMenu(button);
            const bool throughGo = id == cmd::Go;
            connect(menu, &QMenu::aboutToShow, this, [this, menu, throughGo] { fill(menu, Which::Both, throughGo); });
            button->setMenu(menu);
            // In this mode a click on the button still triggers the command, and only its arrow
            // opens the menu.
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
}

void WebProxyCommands::toggle()
{
    page::CParavelView* view = activeView();
    if (!view)
        return;
    if (view->webProxy().on) {
        view->webProxy().on = false;  // the page stays as it is
        return;
    }
    view->webProxy().on = true;
    const QString address = view->currentAddress();
    // Turning on keeps the view's previous prefix and reloads the page through it, unless nothing
    // has been loaded yet.
    if (!address.isEmpty() && address != QLatin1String("about:blank"))
        view->navigateThroughWebProxy();
}

void WebProxyCommands::choose(int id, bool throughGo)
{
    const auto& list = store_.values().proxies;
    const bool translator = id < cmd::WebProxyFirst;
    const int category = translator ? translatorCategory(list) : webProxyCategory(list);
    const int position = id - (translator ? cmd::TranslatorFirst : cmd::WebProxyFirst);
    // Example: id TranslatorFirst + 2 picks position 2 of the translator category. A position past
    // the category's end, or a missing category, does nothing.
    if (category < 0 || position >= int(list[size_t(category)].proxies.size()))
        return;
    const settings::ProxyRecord entry = list[size_t(category)].proxies[size_t(position)];
    if (isSeparatorName(entry.name))
        return;
    if (throughGo) {
        // The typed address goes through the service once, in whichever window it opens
        // (a new one with AddressInNewWindow, or when no window is open).
        store_.set(&S::defaultWebProxy, entry.address);
        if (enterThrough_)
            enterThrough_([prefix = entry.address](const QString& address) {
                // When the address cannot be routed through the prefix, it is opened unchanged.
                return page::routedAddress(address, prefix).value_or(address);
            });
        return;
    }
    page::CParavelView* view = activeView();
    if (!view)
        return;
    // Choosing the service already on for this window turns it off without reloading, just as
    // toggle does.
    if (view->webProxy().on && view->webProxy().prefix == entry.address) {
        view->webProxy().on = false;
        return;
    }
    view->webProxy() = {entry.address, true};
    store_.set(&S::defaultWebProxy, entry.address);
    const QString address = view->currentAddress();
    if (!address.isEmpty() && address != QLatin1String("about:blank"))
        view->navigateThroughWebProxy();
}

}  // namespace proxy
