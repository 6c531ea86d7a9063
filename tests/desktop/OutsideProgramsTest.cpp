// Mail, contacts, the page editor, the page source and the synchronisation manager, on a
// desktop of the test's own.
#include "DesktopFixture.h"

#include "command/CommandIds.h"
#include "desktop/DesktopTexts.h"
#include "desktop/OutsidePrograms.h"
#include "frame/FrameMenus.h"

#include <QAction>
#include <QMenu>

using desktop::desktopText;

// Each test gets a fresh frame, an empty applications folder, a shell that only records, and
// xdg-mime answers from xdg.defaults.
class OutsideProgramsTest : public DesktopFixture {};

TEST_F(OutsideProgramsTest, MailStartsTheDesktopsMailProgramOrSaysThereIsNone)
{
    // No default is set for x-scheme-handler/mailto yet, so the command only tells the failure
    // text.
    frame->runCommand(cmd::Mail);
    EXPECT_EQ(prompter.told, QStringList{desktopText(desktop::kMailFailed)}) << "no mail program registered";

    // The default now names an entry whose program does not exist; the second told message, and
    // the single start seen later, show that nothing was started for it.
    entry("gone-mail.desktop", "Gone", "/nonexistent/mailer %u", "x-scheme-handler/mailto;");
    xdg.defaults["x-scheme-handler/mailto"] = "gone-mail.desktop";
    frame->runCommand(cmd::Mail);
    EXPECT_EQ(prompter.told.size(), 2) << "its program is missing";

    // The quoted program path is unquoted, and %u with no target is dropped, leaving only
    // --compose and -x.
    entry("mail.desktop", "Mail", "\"/bin/true\" --compose -x %u", "x-scheme-handler/mailto;");
    xdg.defaults["x-scheme-handler/mailto"] = "mail.desktop";
    frame->runCommand(cmd::Mail);
    ASSERT_EQ(recording.started.size(), 1);
    EXPECT_EQ(recording.started[0].program, "/bin/true");
    EXPECT_EQ(recording.started[0].arguments, (QStringList{"--compose", "-x"}));
    // The count stays at two, so a successful start tells nothing.
    EXPECT_EQ(prompter.told.size(), 2);
}

TEST_F(OutsideProgramsTest, AddressBookStartsTheContactsProgramWhenOneIsRegistered)
{
    frame->runCommand(cmd::AddressBook);
    EXPECT_EQ(prompter.told, QStringList{desktopText(desktop::kAddressBookFailed)});
    EXPECT_TRUE(recording.started.isEmpty());

    // %F has no file targets here, so it expands to nothing and the arguments stay empty.
    entry("contacts.desktop", "Contacts", "/bin/true %F", "text/vcard;");
    xdg.defaults["text/vcard"] = "contacts.desktop";
    frame->runCommand(cmd::AddressBook);
    ASSERT_EQ(recording.started.size(), 1);
    EXPECT_EQ(recording.started[0].program, "/bin/true");
    EXPECT_TRUE(recording.started[0].arguments.isEmpty());
}

TEST_F(OutsideProgramsTest, EditWithoutAnEditorShowsTheSourceInAWindowOfItsOwn)
{
    // Edit is disabled while no page window is open.
    EXPECT_FALSE(frame->router().state(cmd::EditPage).enabled) << "no page";
    open("http://host.example/page.html#part");
    ASSERT_EQ(pages->count(), 1);
    // Without a chosen editor, a second window opens on the view-source address, with the fragment
    // kept.
    frame->runCommand(cmd::EditPage);
    ASSERT_TRUE(waitFor([&] { return pages->count() == 2; }));
    EXPECT_EQ(frame::PageWindowList::addressOf(pages->activeWindow()), "view-source:http://host.example/page.html#part");

    // View-source of a view-source page opens the same address again, without a doubled prefix.
    frame->runCommand(cmd::ViewSource);  // the source of the source is itself
    ASSERT_TRUE(waitFor([&] { return pages->count() == 3; }));
    EXPECT_EQ(frame::PageWindowList::addressOf(pages->activeWindow()), "view-source:http://host.example/page.html#part");
    EXPECT_TRUE(recording.started.isEmpty());
}

TEST_F(OutsideProgramsTest, EditHandsThePageToTheChosenEditorAsItsArgumentsAsk)
{
    entry("urls.desktop", "Url Editor", "/bin/true --edit %u", "text/html;");
    entry("files.desktop", "File Editor", "/bin/true %f", "text/html;");
    // The Paravel entry is left out of the menu although it opens text/html, and the viewer is
    // left out because it lacks text/html.
    entry("paravel.desktop", "Paravel", "/bin/true %u", "text/html;");
    entry("viewer.desktop", "Viewer", "/bin/true %u", "image/png;");

    // The drop-down lists what opens text/html, but not this browser itself.
    QMenu menu;
    room->programs().fillEditorMenu(menu);
    QStringList names;
    for (QAction* a : menu.actions())
        names << a->text();
    EXPECT_EQ(names, (QStringList{"File Editor", "Url Editor"}));

    // %u gets a web address without its fragment but a file address as its decoded local path; %f
    // gets the same local path.
    struct Case {
        const char* editor;
        QString page;
        QStringList arguments;
    } cases[] = {
        {"urls.desktop", "http://host.example/a.html#frag", {"--edit", "http://host.example/a.html"}},
        {"files.desktop", "file:///home/u/My%20Pages/a.html", {"/home/u/My Pages/a.html"}},
        {"urls.desktop", "file:///home/u/My%20Pages/a.html", {"--edit", "/home/u/My Pages/a.html"}},
    };
    // Opening the page makes it the active window that Edit acts on; clearing the record first
    // makes index 0 this case's start.
    for (const Case& c : cases) {
        open(c.page);
        room->programs().chooseEditor(c.editor);
        recording.started.clear();
        frame->runCommand(cmd::EditPage);
        ASSERT_EQ(recording.started.size(), 1) << c.editor;
        EXPECT_EQ(recording.started[0].arguments, c.arguments) << c.editor;
    }

    // Choosing in the drop-down keeps the choice and edits the page with it.
    recording.started.clear();
    // Index 1 is Url Editor in the order checked above; triggering it both stores the choice and
    // starts the editor.
    menu.actions().at(1)->trigger();
    EXPECT_EQ(room->programs().chosenEditor(), "urls.desktop");
    ASSERT_EQ(recording.started.size(), 1);
}

TEST_F(OutsideProgramsTest, AnEditorOfFilesOnlyGetsACopyOfAWebPage)
{
    entry("files.desktop", "File Editor", "/bin/true %f", "text/html;");
    page::ScriptedBrowser* b = open("http://host.example/a.html");
    // The script's answer stands for the page's HTML, which is what the copy on disk must hold.
    b->scriptAnswer = [](const QString&) { return QVariant("<html><body>copy</body></html>"); };
    room->programs().chooseEditor("files.desktop");
    frame->runCommand(cmd::EditPage);
    // The start comes only after the copy is written, so it is waited for rather than checked at
    // once.
    ASSERT_TRUE(waitFor([&] { return !recording.started.isEmpty(); }));
    const QString copy = recording.started[0].arguments.value(0);
    EXPECT_TRUE(copy.endsWith(".html")) << copy.toStdString();
    EXPECT_EQ(readFile(copy), "<html><body>copy</body></html>");
    // The copy is removed so the test leaves no file behind.
    QFile::remove(copy);
}

TEST_F(OutsideProgramsTest, MailDropDownStartsTheProgramChosen)
{
    entry("a-mail.desktop", "A Mail", "/bin/true --a %u", "x-scheme-handler/mailto;");
    entry("b-mail.desktop", "B Mail", "/bin/true --b", "x-scheme-handler/mailto;");
    QMenu menu;
    room->programs().fillMailMenu(menu);
    ASSERT_EQ(menu.actions().size(), 2);
    // B Mail's Exec has no %u, so its only argument is --b.
    menu.actions().at(1)->trigger();
    ASSERT_EQ(recording.started.size(), 1);
    EXPECT_EQ(recording.started[0].arguments, QStringList{"--b"});
}

// Synchronize stays disabled, and its menu item carries the sync tip text.
TEST_F(OutsideProgramsTest, SynchronizeIsDisabledWithATipThatSaysWhy)
{
    EXPECT_FALSE(frame->router().state(cmd::Synchronize).enabled);
    QAction* item = frame->menus()->action(cmd::Synchronize);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->toolTip(), desktopText(desktop::kSyncTip));
}
