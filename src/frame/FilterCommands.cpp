/*
 * Registers the frame's filter commands and keeps the content filter in step with the settings.
 * Start-up loads both lists and registers the filter when useUrlFilter is on, and closing down
 * unregisters it. Toggles and the sheet's OK write the settings before the lists are reloaded.
 * Adding a page asks first, then lists its address and closes its window.
 */
#include "frame/FilterCommands.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/CommandIds.h"
#include "frame/FrameTexts.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "page/ContentFilter.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QPointer>

namespace frame {

const char* const FilterCommands::kAddQuestion = kAddToPopupQuestion;

FilterCommands::FilterCommands(CMainFrame& frame, PageWindowList& pages, settings::SettingsStore& store,
                               ui::Prompter& prompter, page::ContentFilter& filter, QWebEngineProfile* profile)
    : QObject(&frame), frame_(frame), pages_(pages), store_(store), prompter_(prompter), filter_(filter), profile_(profile)
{
    // Each entry is id, run, update; an empty update leaves the state to the router's default.
    commands_.add({
        {cmd::AddToPopupFilter, [this] { addToPopupList(pages_.activeWindow()); },
         [this] { return CommandState{pages_.activeWindow() != nullptr, false}; }},
        {cmd::TabAddToPopupFilter, [this] { addToPopupList(pages_.tabs().bar()->windowAt(pages_.tabs().rightClickedTab())); }, {}},
        {cmd::EnablePopupList,
         [this] { store_.toggle(&settings::Settings::enablePop); },
         [this] { return CommandState{true, store_.values().enablePop}; }},
        {cmd::EditFilterList,
         [this] {
             const settings::Settings& s = store_.values();
             page::FilterSheet sheet({s.enablePop, s.enableDupFilter, s.enableAutoFilter, s.useUrlFilter, s.popups,
                                      s.urlFilter},
                                     &frame_);
             // Settings change only when runDialog returns true.
             if (prompter_.runDialog(sheet))
                 applySheet(sheet.values());
         },
         {}},
        {cmd::ContentFilter, [this] { toggleContentFilter(); },
         [this] { return CommandState{true, store_.values().useUrlFilter}; }},
    });
    frame_.addCommandTable(&commands_);

    // The lists are read by the second load, at the end of start-up: both filters take them
    // from there, or a list on disk would only be in force after the filter sheet's OK.
    connect(&frame_, &CMainFrame::startupFinishedSignal, this, [this] {
        pages_.popups().reload();
        filter_.setList(store_.values().urlFilter);
        filter_.compile();
        // At start-up the filter is registered only when the setting is on; compile runs either
        // way.
        if (store_.values().useUrlFilter)
            filter_.registerOn(profile_);
    });
    connect(&frame_, &CMainFrame::closingDown, this, [this] { filter_.unregister(); });
}

void FilterCommands::addToPopupList(CChildFrame* window)
{
    if (!window)
        return;
    page::CParavelView* view = window->view();
    // The engine's location is preferred; the view's current address is the fallback when it is
    // empty.
    QString address = view->browser()->locationUrl();
    if (address.isEmpty())
        address = view->currentAddress();
    address = page::requestedForm(address);  // the form the list compares
    const QPointer<CChildFrame> guard(window);  // the question may outlive the window
    if (!prompter_.askYesNo(address + frameText(kAddQuestion)))
        return;
    QStringList popups = store_.values().popups;
    // An address already in the list is not added twice, yet the window is still closed and a save
    // is requested.
    if (!popups.contains(address)) {
        popups << address;
        store_.set(&settings::Settings::popups, popups);
        pages_.popups().reload();
    }
    // The window is closed only if it outlived the question.
    if (guard)
        pages_.closeWindow(window);
    store_.requestSave();
}

void FilterCommands::setContentFilter(bool on)
{
    // The setting is stored before the filter is put on or taken off the profile.
    store_.set(&settings::Settings::useUrlFilter, on);
    if (on)
        filter_.registerOn(profile_);
    else
        filter_.unregister();
}

void FilterCommands::toggleContentFilter()
{
    setContentFilter(!store_.values().useUrlFilter);
}

void FilterCommands::applySheet(const page::FilterSheet::Values& v)
{
    using S = settings::Settings;
    store_.set(&S::popups, v.popups);
    store_.set(&S::enablePop, v.enablePop);
    store_.set(&S::enableDupFilter, v.enableDupFilter);
    store_.set(&S::enableAutoFilter, v.enableAutoFilter);  // windows made from now on
    pages_.popups().reload();
    // Only a change of useUrlFilter touches the profile registration.
    if (v.useUrlFilter != store_.values().useUrlFilter)
        setContentFilter(v.useUrlFilter);
    // The list goes through the store and is read back from it before compile().
    store_.set(&S::urlFilter, v.urlFilter);
    filter_.setList(store_.values().urlFilter);
    filter_.compile();
}

}  // namespace frame
