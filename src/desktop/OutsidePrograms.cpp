/*
 * Hands mail, contacts and the active page to programs the desktop registers, through the Mail,
 * AddressBook, EditPage and ViewSource commands and a Synchronize command that stays disabled.
 * Every launch goes through start, which expands a desktop entry with its targets and asks the
 * shell to run it. A failed mail or contacts launch is told through the prompter; a failed edit
 * launch is silent. The chosen editor's entry id lives in the current user's registry.
 * chosenEditor reads it, and the editor drop-down writes it with chooseEditor and then runs
 * EditPage.
 */
#include "desktop/OutsidePrograms.h"

#include "command/CommandIds.h"
#include "desktop/DesktopTexts.h"
#include "frame/CMainFrame.h"
#include "frame/FrameMenus.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "tools/ToolPages.h"
#include "ui/PlainText.h"
#include "ui/Prompter.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace desktop {

namespace {

const QString kMailType = QStringLiteral("x-scheme-handler/mailto");
const QString kHtmlType = QStringLiteral("text/html");
// Tried in this order by startAddressBook: the first type with a default program is used.
const QStringList kContactTypes = {QStringLiteral("text/vcard"), QStringLiteral("text/x-vcard"),
                                   QStringLiteral("text/directory")};

// The page's address without its fragment ("#" at the very start stays).
QString withoutFragment(const QString& address)
{
    // Example: "page.html#top" gives "page.html". "#top" stays whole, because hash is 0 there, so
    // the result is never an empty address.
    const int hash = address.indexOf(QLatin1Char('#'));
    return hash > 0 ? address.left(hash) : address;
}

}  // namespace

OutsidePrograms::OutsidePrograms(frame::CMainFrame& frame, tools::ToolPages& pages, platform::Registry& registry,
                                 ui::Prompter& prompter, platform::Shell& shell, Applications& applications)
    : QObject(&frame),
      frame_(frame),
      pages_(pages),
      registry_(registry),
      prompter_(prompter),
      shell_(shell),
      applications_(applications)
{
    // EditPage and ViewSource are enabled only while a page is active; the second state field
    // stays false.
    auto withPage = [this] { return command::CommandState{pages_.activePage().has_value(), false}; };
    commands_.add({
        {cmd::Mail, [this] { startMail(applications_.defaultFor(kMailType)); }, {}},
        {cmd::AddressBook, [this] { startAddressBook(); }, {}},
        {cmd::EditPage, [this] { editPage(); }, withPage},
        {cmd::ViewSource, [this] { viewSource(); }, withPage},
        {cmd::Synchronize, [] {}, [] { return command::CommandState{false, false}; }},
    });
    // The table is passed by address, so it must live as long as the frame routes through it; as a
    // member it lasts as long as this object.
    frame_.addCommandTable(&commands_);
    // Without menus the Synchronize tips are skipped. A QMenu hides item tool tips unless told to
    // show them, hence the Tools menu switch.
    if (QAction* sync = frame_.menus() ? frame_.menus()->action(cmd::Synchronize) : nullptr) {
        sync->setToolTip(desktopText(kSyncTip));
        sync->setStatusTip(desktopText(kSyncTip));
        if (QMenu* tools = frame_.menus()->findMenu(cmd::MenuId::Tools))
            tools->setToolTipsVisible(true);
    }
}

bool OutsidePrograms::start(const DesktopEntry& entry, const QList<QUrl>& targets)
{
    const auto command = entry.launch(targets);
    // False both when the entry cannot be expanded for these targets and when the shell fails to
    // start it.
    return command && shell_.startProgram(command->program, command->arguments, command->workingFolder).has_value();
}

void OutsidePrograms::startMail(const std::optional<DesktopEntry>& entry)
{
    if (!entry || !start(*entry, {}))
        prompter_.inform(desktopText(kMailFailed));
}

void OutsidePrograms::startAddressBook()
{
    std::optional<DesktopEntry> book;
    for (const QString& type : kContactTypes) {
        // Assignment inside the condition: the loop stops at the first type with a default entry
        // and leaves that entry in book.
        if ((book = applications_.defaultFor(type)))
            break;
    }
    if (!book || !start(*book, {}))
        prompter_.inform(desktopText(kAddressBookFailed));
}

void OutsidePrograms::fillMailMenu(QMenu& menu)
{
    const auto entries = applications_.forMimeType(kMailType);
    for (const DesktopEntry& e : entries) {
        QAction* a = menu.addAction(ui::menuText(e.name));
        // The entry is captured by value, so the item launches its own program even after this
        // list is gone.
        connect(a, &QAction::triggered, this, [this, e] { startMail(e); });
    }
    if (entries.empty())
        menu.addAction(desktopText(kNoPrograms))->setEnabled(false);
}

void OutsidePrograms::fillEditorMenu(QMenu& menu)
{
    const QString chosen = chosenEditor();
    std::vector<DesktopEntry> entries;
    for (DesktopEntry& e : applications_.forMimeType(kHtmlType)) {
        // The program's own entry is left out, so it cannot be picked as its own HTML editor.
        if (e.id != QLatin1String(kOwnEntry))
            entries.push_back(std::move(e));
    }
    for (const DesktopEntry& e : entries) {
        QAction* a = menu.addAction(ui::menuText(e.name));
        a->setCheckable(true);
        a->setChecked(e.id == chosen);
        const QString id = e.id;
        // Picking an editor saves it and then runs EditPage through the frame, so that command's
        // enabled check still applies.
        connect(a, &QAction::triggered, this, [this, id] {
            chooseEditor(id);
            frame_.runCommand(cmd::EditPage);
        });
    }
    if (entries.empty())
        menu.addAction(desktopText(kNoPrograms))->setEnabled(false);
}

QString OutsidePrograms::chosenEditor() const
{
    // An unset value gives an empty id.
    return registry_.readString(platform::Registry::Root::CurrentUser, QLatin1String(kEditorKey), QLatin1String(kEditorValue))
        .value_or(QString());
}

void OutsidePrograms::chooseEditor(const QString& id)
{
    registry_.createKey(platform::Registry::Root::CurrentUser, QLatin1String(kEditorKey));
    registry_.writeString(platform::Registry::Root::CurrentUser, QLatin1String(kEditorKey), QLatin1String(kEditorValue), id);
}

void OutsidePrograms::editPage()
{
    const auto page = pages_.activePage();
    if (!page)
        return;
    const auto editor = applications_.find(chosenEditor());
    // With no chosen editor, or one no longer installed, the page's source view is shown instead.
    if (!editor || !editor->installed()) {
        viewSource();
        return;
    }
    // The fragment is dropped so the editor receives the document's own address.
    editWith(*editor, withoutFragment(page->address));
}

void OutsidePrograms::editWith(const DesktopEntry& editor, const QString& address)
{
    const QUrl url(address);
    // A local file, or an editor whose entry takes URLs, gets the address directly; any other
    // editor needs the page saved to a file first.
    if (url.isLocalFile() || editor.takesUrls()) {
        start(editor, {url});
        return;
    }
    // An editor of local files only gets a copy of the page as it stands.
    const auto page = pages_.activePage();
    if (!page || !page->browser)
        return;
    // The script answers later. The guard drops the answer if this object is gone by then, and the
    // entry is copied so the callback does not rely on the caller's reference.
    const QPointer<OutsidePrograms> self(this);
    const DesktopEntry entry = editor;
    page->browser->runScript(QStringLiteral("document.documentElement.outerHTML"), [self, entry](const QVariant& html) {
        if (!self || !html.isValid())
            return;
        QTemporaryFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                .filePath(QStringLiteral("paravel-edit-XXXXXX.html")));
        // The editor reads the file after this callback returns, so the file is not removed when
        // it goes out of scope.
        file.setAutoRemove(false);
        // A failed open or write ends here silently, and no editor is started.
        if (!file.open() || file.write(html.toString().toUtf8()) < 0)
            return;
        file.close();
        self->start(entry, {QUrl::fromLocalFile(file.fileName())});
    });
}

void OutsidePrograms::viewSource()
{
    const auto page = pages_.activePage();
    if (!page || page->address.isEmpty())
        return;
    // Avoids doubling the prefix when the active page is already a source view: "view-source:x"
    // stays as it is.
    const QString address = page->address.startsWith(QLatin1String("view-source:"))
                                ? page->address
                                : QStringLiteral("view-source:") + page->address;
    frame_.openPageWindow({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address, address, nullptr, true});
}

}  // namespace desktop
