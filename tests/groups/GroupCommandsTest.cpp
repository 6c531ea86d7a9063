// The group commands on a frame with scripted pages: the Groups menu, opening a group through
// the pending-open list, saving the open windows, and every "Add To Group" pop-up.

#include "groups/GroupCommands.h"

#include "command/CommandIds.h"
#include "command/MenuLayout.h"
#include "frame/CChildFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "groups/AddToGroupMenu.h"
#include "groups/GroupFile.h"
#include "groups/MemberDialog.h"

#include "FrameFixture.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using groups::GroupMember;

class GroupCommandsTest : public FrameFixture {
protected:
    // Set in make(), after the frame exists.
    groups::GroupCommands* commands = nullptr;

    void SetUp() override { make(); }
    void make()
    {
        makeFrame(scriptedBrowsers());
        // The commands work on the frame, its page list, the frame's WindowCommands child, the
        // settings store and the prompter.
        commands = new groups::GroupCommands(*frame, *pages, *frame->findChild<frame::WindowCommands*>(), store, prompter);
    }
    // Group files are the group folder plus the name plus ".cgp".
    QString groupFile(const QString& name) const { return store.values().groupPath + name + ".cgp"; }
    void writeGroupFile(const QString& name, const QByteArray& text) { writeFile(groupFile(name), text); }

    QMenu* groupsMenu() const { return frame->menus()->findMenu(cmd::MenuId::Groups); }
    QStringList groupItems() const
    {
        QStringList out;
        const QList<QAction*> items = groupsMenu()->actions();
        // The Groups menu starts with four fixed items, so group entries begin at index 4. With
        // two groups, the menu holds six actions.
        for (int i = 4; i < items.size(); ++i)
            out << items.at(i)->text();
        return out;
    }
    static QStringList texts(const QMenu* menu)
    {
        QStringList out;
        for (const QAction* a : menu->actions())
            out << a->text() + (a->isEnabled() ? "" : " (disabled)");
        return out;
    }
    // Waits up to 5000 ms for exactly n pages and an empty pending-open list.
    bool waitForPages(int n) { return waitFor([&] { return pages->count() == n && frame->pendingOpenCount() == 0; }, 5000); }
    frame::CChildFrame* openPage(const QString& url, const QString& title)
    {
        frame::CChildFrame* w = pages->openWindow({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address, url, nullptr, true});
        w->setPageTitle(title);
        return w;
    }
    // The "URL in Group" answer: checks what it offered, types `name` and `url`, says OK.
    std::function<bool(QDialog&)> answerMember(GroupMember offered, QString name, QString url)
    {
        // Returning true answers the dialog with OK.
        return [=](QDialog& d) {
            auto& dialog = dynamic_cast<groups::MemberDialog&>(d);
            EXPECT_EQ(dialog.nameEdit()->text(), offered.name);
            EXPECT_EQ(dialog.urlEdit()->text(), offered.url);
            dialog.nameEdit()->setText(name);
            dialog.urlEdit()->setText(url);
            return true;
        };
    }
};

TEST_F(GroupCommandsTest, TheGroupsMenuListsTheFolderAndAMissingFolderIsCreated)
{
    EXPECT_TRUE(QFileInfo(store.values().groupPath).isDir()) << "made at frame creation";
    EXPECT_TRUE(groupItems().isEmpty());
    EXPECT_EQ(texts(frame->menus()->findMenu(cmd::MenuId::AddToGroup)), QStringList{"Empty (disabled)"});

    writeGroupFile("news", "[RevedeGroup]\na=http://a/\n");
    writeGroupFile("my work", "[RevedeGroup]\nb=http://b/\n");
    commands->rebuildGroupsMenu();
    // The groups are listed in name order, numbered from 1, in both menus.
    EXPECT_EQ(groupItems(), QStringList({"1. my work", "2. news"}));
    EXPECT_EQ(texts(frame->menus()->findMenu(cmd::MenuId::AddToGroup)), QStringList({"1. my work", "2. news"}));
    commands->rebuildGroupsMenu();
    EXPECT_EQ(groupItems().size(), 2) << "a rebuild replaces the items, it does not add to them";
    EXPECT_EQ(groupsMenu()->actions().size(), 6) << "the fixed items stay";
}

TEST_F(GroupCommandsTest, AGroupWithSpacesInItsNameOpensFromTheMenuInFileOrder)
{
    writeGroupFile("my work", "[RevedeGroup]\nc=http://c/\na=http://a/\nb=http://b/\n");
    commands->rebuildGroupsMenu();
    // Index 4 is the first group entry, here "my work".
    groupsMenu()->actions().at(4)->trigger();
    EXPECT_EQ(pages->count(), 1) << "the first page opens at once";
    EXPECT_EQ(frame->pendingOpenCount(), 2) << "the others wait for the sequential-open timer";
    ASSERT_TRUE(waitForPages(3));
    EXPECT_EQ(pages->addressesInTabOrder(), QStringList({"http://c/", "http://a/", "http://b/"}));
}

TEST_F(GroupCommandsTest, ThePendingOpenTimerTicksEveryIntervalOr20Milliseconds)
{
    writeGroupFile("three", "[RevedeGroup]\na=http://a/\nb=http://b/\nc=http://c/\n");
    writeGroupFile("one", "[RevedeGroup]\na=http://a/\n");
    commands->rebuildGroupsMenu();
    struct Case {
        int interval;
        int period;
    };
    // The pairs give an interval setting and the timer period it must produce: 1 gives 1000 and 3
    // gives 3000, while 0, -5 and 86401 all fall back to 20.
    for (const Case& c : {Case{0, 20}, Case{1, 1000}, Case{3, 3000}, Case{-5, 20}, Case{86401, 20}}) {
        store.set(&settings::Settings::interval, c.interval);
        commands->openGroup("three");
        EXPECT_EQ(frame->openTimerPeriod(), c.period) << c.interval;
        // Stopping empties the pending list so the next case starts from nothing.
        frame->runCommand(cmd::StopOpenWindows);
        EXPECT_EQ(frame->pendingOpenCount(), 0);
    }
    frame->runCommand(cmd::StopOpenWindows);
    commands->openGroup("one");
    // A one-page group opens at once and starts no timer (period -1).
    EXPECT_EQ(frame->openTimerPeriod(), -1) << "a group of one page needs no timer";
    EXPECT_TRUE(frame->router().state(cmd::StopOpenWindows).enabled);
}

TEST_F(GroupCommandsTest, NothingOpensForAnEmptyNameAnEmptyOrMissingGroup)
{
    writeGroupFile("empty", "");
    commands->rebuildGroupsMenu();
    for (const QString& name : {QString(), QStringLiteral("empty"), QStringLiteral("missing")})
        commands->openGroup(name);
    // With StartGroup empty, the command opens nothing.
    frame->runCommand(cmd::OpenStartupGroup);  // StartGroup is empty
    QCoreApplication::processEvents();
    EXPECT_EQ(pages->count(), 0);
    EXPECT_EQ(frame->pendingOpenCount(), 0);
}

TEST_F(GroupCommandsTest, TheStartupGroupCommandOpensTheGroupStartGroupNames)
{
    writeGroupFile("morning", "[RevedeGroup]\na=http://a/\nb=http://b/\n");
    store.set(&settings::Settings::startGroup, QStringLiteral("morning"));
    frame->runCommand(cmd::OpenStartupGroup);
    ASSERT_TRUE(waitForPages(2));
    EXPECT_EQ(pages->addressesInTabOrder(), QStringList({"http://a/", "http://b/"}));
}

TEST_F(GroupCommandsTest, SaveWindowsAsGroupWritesTheTabsInOrderUnderTheGroupExtension)
{
    frame->runCommand(cmd::SaveWindowsAsGroup);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "no page window: nothing is asked";

    openPage("http://one/", "One");
    openPage("http://two/", "Two");
    openPage("http://three/", "Three");
    ASSERT_TRUE(waitForPages(3));
    // Moving the last tab to the front makes the tab order differ from the opening order.
    pages->tabs().bar()->moveTab(2, 0);  // the tab order, not the opening order, is the group's
    const QStringList tabOrder = pages->addressesInTabOrder();

    // A chosen name that already has an extension keeps it: the file written is work.txt, and no
    // work.cgp appears.
    prompter.files = {store.values().groupPath + "work.txt"};
    frame->runCommand(cmd::SaveWindowsAsGroup);
    EXPECT_EQ(prompter.suggestedFiles, QStringList{store.values().groupPath}) << "the dialog starts in the group folder";
    EXPECT_FALSE(QFileInfo::exists(groupFile("work")));
    EXPECT_EQ(groups::readGroup(groupFile("work.txt")),
              (QList<GroupMember>{{"blank1", tabOrder[0]}, {"blank2", tabOrder[1]}, {"blank3", tabOrder[2]}}));
    EXPECT_EQ(groupItems(), QStringList{"1. work.txt"}) << "the menu is rebuilt";

    writeGroupFile("old", "[RevedeGroup]\nstale=http://stale/\nblank1=http://x/\n");
    prompter.files = {groupFile("old")};
    frame->runCommand(cmd::SaveWindowsAsGroup);
    // The overwritten file holds only the current tabs; its stale members are gone.
    EXPECT_EQ(groups::groupAddresses(groupFile("old")), tabOrder) << "an overwritten group keeps nothing of before";

    // No file chosen counts as Cancel.
    prompter.files = {std::nullopt};
    frame->runCommand(cmd::SaveWindowsAsGroup);
    EXPECT_EQ(groupItems().size(), 2) << "cancelled: nothing written";
}

// A group's name typed without its extension names that group's file: it is replaced only
// after a Yes.
TEST_F(GroupCommandsTest, SavingOverAGroupNamedWithoutItsExtensionAsksFirst)
{
    openPage("http://one/", "One");
    ASSERT_TRUE(waitForPages(1));
    const QByteArray old = "[RevedeGroup]\nkept=http://kept/\n";
    writeGroupFile("old", old);

    // A path with no extension; the question about replacing old.cgp must name "old".
    prompter.files = {store.values().groupPath + "old"};
    prompter.answers = {false};
    prompter.asked.clear();
    frame->runCommand(cmd::SaveWindowsAsGroup);
    ASSERT_TRUE(prompter.asked.last().contains("old")) << "no question before replacing old.cgp: "
                                                       << prompter.asked.join(" | ").toStdString();
    EXPECT_EQ(groups::groupAddresses(groupFile("old")), QStringList{"http://kept/"}) << "No keeps the group";

    prompter.files = {store.values().groupPath + "old"};
    prompter.answers = {true};
    frame->runCommand(cmd::SaveWindowsAsGroup);
    EXPECT_EQ(groups::groupAddresses(groupFile("old")), QStringList{"http://one/"});
}

TEST_F(GroupCommandsTest, TheGroupsMenusAddToGroupAddsTheActivePage)
{
    writeGroupFile("news", "[RevedeGroup]\nfirst=http://1/\nDaily=http://old/\nlast=http://3/\n");
    commands->rebuildGroupsMenu();
    QMenu* add = frame->menus()->findMenu(cmd::MenuId::AddToGroup);

    add->actions().at(0)->trigger();
    EXPECT_TRUE(prompter.dialogsShown.isEmpty()) << "no page window: nothing happens";

    openPage("http://daily.example/", "daily");
    frame->bars()->addressBox()->addItem("http://typed.example/page");
    // The typed name and address carry blanks that must be trimmed. "daily" matches the member
    // "Daily" regardless of case and replaces it in place.
    auto answer = answerMember({"daily", "http://daily.example/"}, "  daily  ", "  http://daily.example/today");
    prompter.dialogAnswers = {[answer](QDialog& d) {
        // The URL field completes from the address box's typed addresses.
        QCompleter* completer = dynamic_cast<groups::MemberDialog&>(d).urlEdit()->completer();
        EXPECT_NE(completer, nullptr);
        if (completer) {
            // The prefix is typed in upper case and must still complete, so completion ignores
            // case.
            completer->setCompletionPrefix("HTTP://TYP");
            EXPECT_EQ(completer->currentCompletion(), "http://typed.example/page");
        }
        return answer(d);
    }};
    add->actions().at(0)->trigger();
    EXPECT_EQ(prompter.dialogsShown, QStringList{"URL in Group"});
    EXPECT_EQ(groups::readGroup(groupFile("news")),
              (QList<GroupMember>{{"first", "http://1/"}, {"Daily", "http://daily.example/today"}, {"last", "http://3/"}}))
        << "the same name in another case replaces the member in place; blanks are trimmed";

    prompter.dialogAnswers = {answerMember({"daily", "http://daily.example/"}, "a=b", "http://ab/")};
    frame->runCommand(cmd::AddToGroupFirst);  // the same by id
    // The name "a=b" is written as "a_b".
    EXPECT_EQ(groups::readGroup(groupFile("news")).last(), (GroupMember{"a_b", "http://ab/"}));

    // Returning false answers the dialog with Cancel.
    prompter.dialogAnswers = {[](QDialog&) { return false; }};
    add->actions().at(0)->trigger();
    EXPECT_EQ(groups::readGroup(groupFile("news")).size(), 4) << "Cancel writes nothing";
}

TEST_F(GroupCommandsTest, TheTabMenusAddToGroupAddsTheTabsPageNotTheActiveOne)
{
    writeGroupFile("reading", "");
    frame::CChildFrame* tab = openPage("http://tab.example/", "tab page");
    openPage("http://active.example/", "active page");
    ASSERT_TRUE(waitForPages(2));

    QMenu menu;
    frame::FrameMenus::fillOnce(&menu, command::tabMenu(), frame->router());
    // Emitting tabMenuFilled with the first tab makes the pop-up's Add To Group act on that tab,
    // not on the active one.
    emit frame->findChild<frame::WindowCommands*>()->tabMenuFilled(&menu, tab);
    QMenu* add = frame::FrameMenus::findSubMenu(&menu, cmd::MenuId::TabAddToGroup);
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->menuAction()->isEnabled());
    ASSERT_EQ(texts(add), QStringList{"1. reading"}) << "a group file added by hand appears in the next pop-up";

    prompter.dialogAnswers = {answerMember({"tab page", "http://tab.example/"}, "tab page", "http://tab.example/")};
    add->actions().at(0)->trigger();
    EXPECT_EQ(groups::readGroup(groupFile("reading")), (QList<GroupMember>{{"tab page", "http://tab.example/"}}));
}

TEST_F(GroupCommandsTest, TheUrlInGroupDialogsOkFollowsTheFieldEditedLast)
{
    groups::MemberDialog empty({});
    EXPECT_FALSE(empty.okButton()->isEnabled()) << "starts disabled without an address";
    groups::MemberDialog dialog({"name", "http://u/"});
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    struct Step {
        QLineEdit* field;
        const char* text;
        bool ok;
    };
    // Each step clears one field and types into it. OK follows only the field just edited: a blank
    // name disables it although the address is filled, and a blank address disables it although
    // the name is "x" afterwards re-enables it.
    for (const Step& s : {Step{dialog.nameEdit(), "   ", false}, Step{dialog.urlEdit(), "http://v/", true},
                          Step{dialog.urlEdit(), " ", false}, Step{dialog.nameEdit(), "x", true}}) {
        s.field->setText({});
        s.field->setFocus();
        // Typing the text in, rather than setting it, fires the same edit signals a user's typing
        // would.
        QTest::keyClicks(s.field, s.text);
        EXPECT_EQ(dialog.okButton()->isEnabled(), s.ok) << s.text;
    }
}

TEST_F(GroupCommandsTest, TheGroupButtonShowsTheGroupsMenu)
{
    frame->show();
    frame->runCommand(cmd::GroupButton);
    // Waits up to 2000 ms for the menu, then hides it so it does not outlive the test.
    ASSERT_TRUE(waitFor([&] { return groupsMenu()->isVisible(); }, 2000));
    groupsMenu()->hide();
}
