/*
 * Builds the address room's command table, where each entry pairs a command id with the action it
 * runs, and the three switch entries also report their state. Actions reach the rest of the
 * program only through the Parts references given at construction, so those objects must outlive
 * this one. The editors share one pattern: a dialog is built from the current settings and run
 * through the Prompter, and only on OK are its results written back to the store. The function
 * keys are registered as two id ranges whose ids map back to key numbers that start at 2.
 */
#include "address/AddressCommands.h"

#include "address/AddressBar.h"
#include "address/AddressResolver.h"
#include "address/EditorDialogs.h"
#include "address/TypedAddressList.h"
#include "command/CommandIds.h"
#include "frame/AddressHost.h"
#include "frame/AddressTargets.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>

namespace address {

AddressCommands::AddressCommands(Parts parts) : parts_(parts)
{
    using S = settings::Settings;
    using command::Command;
    using command::CommandState;
    settings::SettingsStore& store = parts_.store;
    ui::Prompter& prompter = parts_.prompter;
    // The parent is fetched once and captured by value; the store and prompter are captured by
    // reference, so each action reads the settings as they stand when it runs.
    QWidget* parent = parts_.frame.dialogParent();
    // Makes a switch command from a pointer to a bool member of Settings: running it flips that
    // setting, and its state is always enabled and checked while the member is true.
    auto toggle = [&store](int id, bool S::*m) -> Command {
        return {id, [&store, m] { store.toggle(m); }, [&store, m] { return CommandState{true, store.values().*m}; }};
    };
    std::vector<Command> table = {
        toggle(cmd::UseAlias, &S::useAlias),
        toggle(cmd::UseShortcuts, &S::useSC),
        toggle(cmd::Use3721, &S::use3721),
        {cmd::FromClipboard,
         [this] {
             // An empty clipboard opens about:blank rather than nothing. The address reuses the
             // current page as a navigation, and focus then goes back to the box.
             const QString text = QGuiApplication::clipboard()->text();
             parts_.pages.open({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address,
                                text.isEmpty() ? QStringLiteral("about:blank") : text, nullptr, true});
             parts_.bar.box()->setFocus();
         },
         {}},
        {cmd::Open,
         [this, &store, &prompter, parent] {
             // The Open dialog lists the stored typed addresses. A cancelled dialog or empty text
             // loads nothing, and the addressInNewWindow setting chooses the window.
             OpenAddressDialog dialog(parts_.typed.stored(), prompter, parent);
             if (prompter.runDialog(dialog) && !dialog.text().isEmpty())
                 parts_.pages.load(dialog.text(), store.values().addressInNewWindow);
         },
         {}},
        {cmd::EditAlias,
         [&store, &prompter, parent] {
             // The dialog edits its own table built from the aliases. Only OK replaces the whole
             // aliases setting with the edited table.
             AliasDialog dialog(store.values().aliases, prompter, parent);
             if (prompter.runDialog(dialog))
                 store.set(&S::aliases, dialog.table());
         },
         {}},
        {cmd::EditShortcuts,
         [&store, &prompter, parent] {
             // The edit starts empty here, while addShortcut fills it with a URL.
             ShortcutsDialog dialog(store.values().shortcuts, QString(), parent);
             if (prompter.runDialog(dialog))
                 store.set(&S::shortcuts, dialog.urls());
         },
         {}},
        {cmd::EditQuickSearch, [this] { editQuickSearch(); }, {}},
        {cmd::CleanAddresses, [this] { parts_.typed.clean(); }, {}},
        {cmd::TabAssignAlias, [this] { assignAlias(); }, {}},
        {cmd::TabAssignShortcut, [this] { assignShortcut(); }, {}},
        {cmd::FocusAddress, [this] { parts_.frame.focusAddressBox(); }, {}},
        {cmd::ToggleAddressList, [this] { parts_.bar.toggleList(); }, {}},
        {cmd::Go, [this] { parts_.bar.enter(); }, {}},
    };
    commands_.add(std::move(table));
    // An id in this range gives key number id - FunctionKeyFirst + 2, so FunctionKeyFirst itself
    // is F2.
    commands_.addRange(cmd::FunctionKeyFirst, cmd::FunctionKeyFirst + cmd::FunctionKeyCount - 1,
                       [this](int id) { parts_.bar.functionKey(id - cmd::FunctionKeyFirst + 2); });
    // The same key with Ctrl held opens its address in a new window. The key that fired says
    // so, not the keyboard state of the moment, which a lost key release can leave stale.
    commands_.addRange(cmd::CtrlFunctionKeyFirst, cmd::CtrlFunctionKeyFirst + cmd::FunctionKeyCount - 1,
                       [this](int id) { parts_.bar.functionKey(id - cmd::CtrlFunctionKeyFirst + 2, true); });
}

void AddressCommands::editQuickSearch()
{
    settings::SettingsStore& store = parts_.store;
    QuickSearchDialog dialog(store.values().quickSearch, store.values().searchUrl, parts_.prompter,
                             parts_.frame.dialogParent());
    // Cancel leaves both the quick-search rows and the search URL untouched.
    if (!parts_.prompter.runDialog(dialog))
        return;
    store.saveQuickSearch(dialog.rows());
    store.set(&settings::Settings::searchUrl, dialog.searchUrl());
    // The search URL is set in the values and then written under its own key. The rows are saved
    // through their own call.
    store.writeKey(&settings::Settings::searchUrl);
}

void AddressCommands::assignAlias()
{
    // The tab whose menu was opened supplies the default name (its page title) and URL. With no
    // page for that tab, no dialog is shown.
    if (const auto page = parts_.pages.tabPage(parts_.pages.menuTab()))
        addAlias(page->title, page->location);
}

void AddressCommands::addAlias(const QString& name, const QString& url)
{
    InputAliasDialog dialog(name, url, parts_.frame.dialogParent());
    if (!parts_.prompter.runDialog(dialog))
        return;
    // When aliasFromInput gives no row for the dialog's text, the settings stay as they were.
    // Otherwise the map is copied, the row set (replacing any alias of the same name) and the
    // whole map stored back.
    if (const auto row = aliasFromInput(dialog.name(), dialog.url())) {
        auto aliases = parts_.store.values().aliases;
        aliases[row->name] = row->url;
        parts_.store.set(&settings::Settings::aliases, aliases);
    }
}

void AddressCommands::assignShortcut()
{
    // Unlike assignAlias, a tab without a page still opens the dialog, with an empty URL.
    const auto page = parts_.pages.tabPage(parts_.pages.menuTab());
    addShortcut(page ? page->location : QString());
}

void AddressCommands::addShortcut(const QString& url)
{
    // The dialog edits the 11 key URLs of the settings; only OK stores them.
    ShortcutsDialog dialog(parts_.store.values().shortcuts, url, parts_.frame.dialogParent());
    if (parts_.prompter.runDialog(dialog))
        parts_.store.set(&settings::Settings::shortcuts, dialog.urls());
}

}  // namespace address
