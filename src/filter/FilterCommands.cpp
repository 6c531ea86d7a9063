/*
 * Registers the filter commands as actions with state queries, and carries each out against the
 * settings store, the pop-up gate and the content filter. Every change goes into the store first,
 * and the gate and the filter then re-read their lists from it. The engine switch may be null, and
 * then only settings and lists change.
 */
#include "filter/FilterCommands.h"

#include "command/CommandIds.h"
#include "filter/ContentFilter.h"
#include "filter/PopupGate.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QCoreApplication>
#include <QWidget>

namespace filter {

const char* const FilterCommands::kAddQuestion =
    QT_TRANSLATE_NOOP("filter", "\r\nAre you really want to add this URL to Popup Filter?");

FilterCommands::FilterCommands(PageTargets& pages, PopupGate& popups, settings::SettingsStore& store,
                               ui::Prompter& prompter, ContentFilter& filter, ContentFilterSwitch* engine,
                               QWidget* sheetParent)
    : QObject(sheetParent),
      pages_(pages),
      popups_(popups),
      store_(store),
      prompter_(prompter),
      filter_(filter),
      engine_(engine),
      sheetParent_(sheetParent)
{
    using command::CommandState;
    // Each entry pairs an action with a query that returns (enabled, checked); the tab menu entry
    // gives none.
    commands_.add({
        {cmd::AddToPopupFilter, [this] { addToPopupList(pages_.activePage()); },
         [this] { return CommandState{pages_.activePage().has_value(), false}; }},
        {cmd::TabAddToPopupFilter, [this] { addToPopupList(pages_.menuTabPage()); }, {}},
        {cmd::EnablePopupList,
         [this] { store_.toggle(&settings::Settings::enablePop); },
         [this] { return CommandState{true, store_.values().enablePop}; }},
        {cmd::EditFilterList,
         [this] {
             // The sheet works on copies taken now; nothing changes unless the dialog is accepted.
             const settings::Settings& s = store_.values();
             FilterSheet sheet({s.enablePop, s.enableDupFilter, s.enableAutoFilter, s.useUrlFilter, s.popups,
                                      s.urlFilter},
                                     sheetParent_);
             if (prompter_.runDialog(sheet))
                 applySheet(sheet.values());
         },
         {}},
        {cmd::ContentFilter, [this] { toggleContentFilter(); },
         [this] { return CommandState{true, store_.values().useUrlFilter}; }},
    });
}

void FilterCommands::startupFinished()
{
    popups_.reload();
    filter_.setList(store_.values().urlFilter);
    filter_.compile();
    if (store_.values().useUrlFilter && engine_)
        engine_->switchOn();
}

void FilterCommands::closingDown()
{
    if (engine_)
        engine_->switchOff();
}

void FilterCommands::addToPopupList(const std::optional<PageTargets::Target>& page)
{
    if (!page)
        return;
    const QString address = requestedForm(page->address);  // the form the list compares
    // The question may outlive the window: its close does nothing then.
    if (!prompter_.askYesNo(address + QCoreApplication::translate("filter", kAddQuestion)))
        return;
    QStringList popups = store_.values().popups;
    // An address already listed is not added twice, but once the user agreed the page is closed
    // either way.
    if (!popups.contains(address)) {
        popups << address;
        store_.set(&settings::Settings::popups, popups);
        popups_.reload();
    }
    page->close();
}

void FilterCommands::setContentFilter(bool on)
{
    // The setting is stored even without an engine, so that startupFinished switches the filter on
    // from it at the next start.
    store_.set(&settings::Settings::useUrlFilter, on);
    if (!engine_)
        return;
    if (on)
        engine_->switchOn();
    else
        engine_->switchOff();
}

void FilterCommands::toggleContentFilter()
{
    setContentFilter(!store_.values().useUrlFilter);
}

void FilterCommands::applySheet(const FilterSheet::Values& v)
{
    using S = settings::Settings;
    // The pop-up list is stored before reload, because the gate compiles whatever the store holds
    // at that moment.
    store_.set(&S::popups, v.popups);
    store_.set(&S::enablePop, v.enablePop);
    store_.set(&S::enableDupFilter, v.enableDupFilter);
    store_.set(&S::enableAutoFilter, v.enableAutoFilter);  // windows made from now on
    popups_.reload();
    // Comparing with the stored value keeps the engine from being switched when the box was left
    // as it was.
    if (v.useUrlFilter != store_.values().useUrlFilter)
        setContentFilter(v.useUrlFilter);
    store_.set(&S::urlFilter, v.urlFilter);
    // Between these two calls the filter is stale and lets every request through.
    filter_.setList(store_.values().urlFilter);
    filter_.compile();
}

}  // namespace filter
