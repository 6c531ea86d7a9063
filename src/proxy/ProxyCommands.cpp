/*
 * Connects the proxy commands to the settings store and to ProxySwitch. Toggling or picking a
 * proxy goes through switch_ and then report(); the quick-setting dialog edits the list through a
 * ProxyListEditor; export and import write a category out as text or read text into one. The menu
 * label and check mark are refreshed by refreshLabel(), which the switch's label clock throttles.
 * Every change to the stored list emits listChanged; addFromPage adds a server offered by a page
 * once the user agrees, and asks only one question at a time for each view.
 */
#include "proxy/ProxyCommands.h"

#include "command/CommandIds.h"
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/DropDownMenus.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "platform/SteadyClock.h"
#include "proxy/CategoryDialog.h"
#include "proxy/ProxyDialog.h"
#include "proxy/ProxyFiles.h"
#include "proxy/ProxyTexts.h"
#include "settings/SettingsStore.h"
#include "ui/PlainText.h"
#include "ui/Prompter.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace proxy {

using S = settings::Settings;

ProxyCommands::ProxyCommands(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
                             ui::Prompter& prompter, QObject* parent)
    : QObject(parent), frame_(frame), pages_(pages), store_(store), prompter_(prompter), switch_(store, option_)
{
    // UseProxy's state callback refreshes the label (not from a menu, so throttled) and reports
    // the cached checked_ value.
    commands_.add({
        {cmd::UseProxy, [this] { report(switch_.toggle()); },
         [this] {
             refreshLabel(false);
             return command::CommandState{true, checked_};
         }},
        {cmd::QuickProxySetting, [this] { quickSetting(); }, {}},
        {cmd::ExportProxies, [this] { exportList(); }, {}},
        {cmd::ImportProxies, [this] { importList(); }, {}},
    });
    // Each id from ProxyFirst to ProxyLast picks the proxy at its offset: ProxyFirst + 2 chooses
    // index 2.
    commands_.addRange(cmd::ProxyFirst, cmd::ProxyLast, [this](int id) { report(switch_.choose(id - cmd::ProxyFirst)); });
    // The label is refreshed each time the Options menu opens, with fromMenu set.
    if (QMenu* options = frame_.menus() ? frame_.menus()->findMenu(cmd::MenuId::Options) : nullptr)
        connect(options, &QMenu::aboutToShow, this, [this] { refreshLabel(true); });
    attachDropDown();
}

void ProxyCommands::report(ProxySwitch::Result result)
{
    // Only the two failure results are shown to the user; every result refreshes the label.
    if (result == ProxySwitch::Result::NothingRemembered)
        prompter_.inform(proxyText(kNoProxySet));
    else if (result == ProxySwitch::Result::Failed)
        prompter_.inform(proxyText(kSetFailed));
    refreshLabel(true);
}

void ProxyCommands::refreshLabel(bool fromMenu)
{
    // The label clock decides from the steady time, and from whether a menu is asking, whether a
    // refresh is due; when it is not, the label and checked_ stay as they were.
    if (!switch_.labelClock().due(platform::steadySeconds(), fromMenu))
        return;
    checked_ = switch_.inForce();
    if (QAction* a = frame_.menus() ? frame_.menus()->action(cmd::UseProxy) : nullptr) {
        a->setText(useProxyLabel(switch_.currentName()));
        a->setChecked(checked_);
    }
}

void ProxyCommands::attachDropDown()
{
    if (!frame_.bars())
        return;
    // The frame owns the menu, and it is filled anew each time it shows, so it follows the current
    // list and the proxy in force.
    auto* menu = new QMenu(&frame_);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillProxyMenu(menu); });
    frame_.bars()->dropDowns().set(cmd::UseProxy, menu);
}

void ProxyCommands::fillProxyMenu(QMenu* menu)
{
    menu->clear();
    S& v = store_.values();
    const ProxyMenu built = buildProxyMenu(v.proxies, v.defaultProxy, switch_.inForce(), cmd::ProxyFirst);
    for (const MenuPart& part : built.parts) {
        // With subMenus set, each part becomes its own submenu titled part.title; otherwise every
        // part goes straight into the drop-down.
        QMenu* target = built.subMenus ? menu->addMenu(ui::menuText(part.title)) : menu;
        for (const MenuItem& item : part.items) {
            if (item.separator) {
                target->addSeparator();
                continue;
            }
            QAction* a = target->addAction(item.label);
            a->setData(item.command);
            a->setCheckable(true);
            a->setChecked(item.checked);
            // Each item runs through the frame's command dispatch under its id and reaches the
            // ProxyFirst to ProxyLast handler.
            connect(a, &QAction::triggered, this, [this, id = item.command] { frame_.runCommand(id); });
        }
    }
}

void ProxyCommands::startUp()
{
    // The start-up result goes through report(), so a proxy that cannot be set at start is
    // reported too.
    report(switch_.startUp());
}

void ProxyCommands::quickSetting()
{
    S& v = store_.values();
    // When a page is active, its web proxy prefix and on/off state replace the stored default in
    // the dialog; without one, useWebProxy starts false.
    page::CParavelView* view = pages_.activeWindow() ? pages_.activeWindow()->view() : nullptr;
    ProxyListEditor::Start start{v.defaultProxy, v.proxyList, switch_.inForce(), v.defaultWebProxy, false};
    if (view) {
        if (!view->webProxy().prefix.isEmpty())
            start.webPrefix = view->webProxy().prefix;
        start.useWebProxy = view->webProxy().on;
    }
    ProxyListEditor editor(v.proxies, start);
    ProxyDialog dialog(editor, prompter_, &frame_);
    // A cancelled dialog leaves every setting untouched.
    if (!prompter_.runDialog(dialog))
        return;
    // Every result is read out before the list is taken from the editor.
    const bool useProxy = editor.useProxy;
    const bool useWebProxy = editor.useWebProxy;
    const QString proxyString = editor.proxy();
    const int category = editor.proxyCategory();
    const QString prefix = editor.webPrefix().trimmed();
    store_.set(&S::proxies, editor.takeList());

    if (view) {
        // The page's web proxy stays on only while the prefix is not empty.
        view->webProxy().on = useWebProxy && !prefix.isEmpty();
        view->webProxy().prefix = prefix;
    }
    // An empty prefix never replaces the stored default.
    if (!prefix.isEmpty())
        store_.set(&S::defaultWebProxy, prefix);
    report(switch_.applyDialog({proxyString, category, useProxy}));
    emit listChanged();
}

void ProxyCommands::exportList()
{
    CategoryDialog choose(store_.values().proxies, false, &frame_);
    // Cancelled, or no category of type 0 to choose: nothing is exported.
    if (!prompter_.runDialog(choose) || choose.category() < 0)
        return;
    const settings::ProxyCategory& c = store_.values().proxies[size_t(choose.category())];
    const auto path = prompter_.askSaveFile(proxyText(kExportTitle), c.name + QStringLiteral(".txt"));
    if (!path)
        return;
    QFile file(*path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(exportText(c).toUtf8());
}

void ProxyCommands::importList()
{
    // The file is chosen first and then the category; cancelling either one stops before anything
    // changes.
    const auto path = prompter_.askOpenFile(proxyText(kImportTitle), QString(), proxyText(kFileFilter));
    if (!path)
        return;
    CategoryDialog choose(store_.values().proxies, true, &frame_);
    if (!prompter_.runDialog(choose) || choose.category() < 0)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    store_.saveAll();  // the list as it was is on disk before the import changes it
    // A copy of the list is edited and set back as a whole.
    auto list = store_.values().proxies;
    settings::ProxyCategory& c = list[size_t(choose.category())];
    // With "clean first" ticked, the chosen category is emptied before the import.
    if (choose.clean())
        c.proxies.clear();
    const ImportCount count = importText(QString::fromUtf8(file.readAll()), c);
    store_.set(&S::proxies, std::move(list));
    prompter_.inform(proxyText(kImported).arg(count.taken).arg(count.skipped));
    emit listChanged();
}

void ProxyCommands::addFromPage(page::CParavelView& view, const QStringList& arguments, const QString& origin)
{
    // Arguments from the page are name, address, speed and kind. Speed is 3 when it is missing or
    // not a number, and otherwise clamped to 0..5, so "9" gives 5.
    const QString name = arguments.value(0);
    const QString address = arguments.value(1).trimmed();
    bool given = false;
    const int speedGiven = arguments.value(2).toInt(&given);
    const int speed = given ? std::clamp(speedGiven, 0, 5) : 3;
    const int kind = arguments.value(3).toInt();
    // No address, or a question already open for this view: nothing is asked, so a page cannot
    // stack questions.
    if (address.isEmpty() || asking_.contains(&view))
        return;
    // The view stays marked for the whole exchange, category dialog included, and is unmarked
    // before any later return.
    asking_.insert(&view);
    // A kind of 0 or less is a proxy server, 1 a web proxy, and anything higher a translator.
    const char* question = kind <= 0 ? kAskServer : kind == 1 ? kAskWebProxy : kAskTranslator;
    const QString shownName = name.isEmpty() ? address : name;
    const auto answer = view.askForPage({ui::PageQuestion::Question, origin,
                                         proxyText(question).arg(shownName, address), {}, false});
    int category = -1;
    if (answer && answer->accepted) {
        // The user chooses a server's category; web proxies and translators go to the categories
        // those lookups return.
        if (kind <= 0) {
            CategoryDialog choose(store_.values().proxies, true, &frame_);
            if (prompter_.runDialog(choose))
                category = choose.category();
        } else {
            category = kind == 1 ? webProxyCategory(store_.values().proxies) : translatorCategory(store_.values().proxies);
        }
    }
    asking_.remove(&view);
    if (category < 0)
        return;
    auto list = store_.values().proxies;
    settings::ProxyCategory& c = list[size_t(category)];
    // An address already in the category is not added a second time, and nothing is reported.
    if (findProxy(c, address) >= 0)
        return;
    c.proxies.push_back({shownName, address, speed});
    store_.set(&S::proxies, std::move(list));
    prompter_.inform(proxyText(kAdded));
    emit listChanged();
}

}  // namespace proxy
