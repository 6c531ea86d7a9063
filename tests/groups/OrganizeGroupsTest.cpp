// "Organize Groups": its rules on a group folder, and the dialog played through the prompter
// from the Groups menu command.

#include "groups/GroupCommands.h"
#include "groups/GroupFile.h"
#include "groups/GroupOrganizer.h"
#include "groups/MemberDialog.h"
#include "groups/OrganizeGroupsDialog.h"

#include "command/CommandIds.h"
#include "frame/FrameMenus.h"

#include "FrameFixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using groups::GroupMember;
using groups::GroupOrganizer;
using Members = QList<GroupMember>;

namespace {

// Gives each test its own empty group folder in a temp directory. group() writes a group file by
// its name, and read() parses one back.
class OrganizerTest : public testing::Test {
protected:
    QTemporaryDir dir;
    groups::GroupFolder folder{folderOf(dir)};

    void group(const QString& name, const QByteArray& text) { writeFile(folder.fileOf(name), text); }
    Members read(const QString& name) const { return groups::readGroup(folder.fileOf(name)); }
};

}  // namespace

// newGroup returns the new row's index in groups(). It takes the lowest free " (n)" suffix: "New
// Group" and "New Group (2)" exist, so the first call gives (1) and the second gives (3). It
// creates an empty file, but a file that already exists is not emptied.
TEST_F(OrganizerTest, NewGroupsTakeTheFirstFreeNumberAndAnEmptyFile)
{
    group("New Group", "[RevedeGroup]\nkeep=http://keep/\n");
    group("New Group (2)", "");
    GroupOrganizer o(folder, {});
    EXPECT_EQ(o.groups().at(o.newGroup()), "New Group (1)");
    EXPECT_EQ(o.groups().at(o.newGroup()), "New Group (3)");
    EXPECT_TRUE(QFileInfo::exists(folder.fileOf("New Group (3)")));
    EXPECT_EQ(read("New Group"), (Members{{"keep", "http://keep/"}})) << "an existing file is not emptied";
}

// rename(row, typed) refuses a taken name, a name that is blank after trimming, and a name that
// leaves the folder; the list and files stay unchanged. An accepted name is trimmed first. The
// file is moved, and the start group follows it when it was the renamed group.
TEST_F(OrganizerTest, RenamingMovesTheFileAndTheStartGroupFollows)
{
    group("a", "[RevedeGroup]\nx=http://x/\n");
    group("b", "[RevedeGroup]\ny=http://y/\n");
    GroupOrganizer o(folder, "a");
    struct Case {
        const char* typed;
        bool renamed;
    };
    for (const Case& c : {Case{"b", false}, Case{"   ", false}, Case{"../up", false}})
        EXPECT_EQ(o.rename(0, c.typed), c.renamed) << c.typed;
    EXPECT_EQ(o.groups(), QStringList({"a", "b"})) << "a refused name changes nothing";
    EXPECT_EQ(read("b"), (Members{{"y", "http://y/"}}));

    ASSERT_TRUE(o.rename(0, "  morning pages "));
    EXPECT_EQ(o.groups(), QStringList({"morning pages", "b"}));
    EXPECT_EQ(o.startGroup(), "morning pages");
    EXPECT_EQ(read("morning pages"), (Members{{"x", "http://x/"}}));
    EXPECT_FALSE(QFileInfo::exists(folder.fileOf("a")));
}

// Checking a row makes it the single start group and replaces the previous one. Unchecking any row
// other than the start group changes nothing. Removing the shown start group clears the start
// group, sets shown() to -1, empties members() and deletes its file. A row out of range returns
// false.
TEST_F(OrganizerTest, OneStartGroupAtMostAndDeletingItClearsIt)
{
    group("a", "");
    group("b", "");
    group("c", "");
    GroupOrganizer o(folder, "a");
    o.setChecked(1, true);
    EXPECT_EQ(o.startGroup(), "b");
    o.setChecked(0, false);
    EXPECT_EQ(o.startGroup(), "b") << "unchecking another row leaves the start group";
    o.setChecked(1, false);
    EXPECT_EQ(o.startGroup(), "");

    o.setChecked(2, true);
    o.show(2);
    ASSERT_TRUE(o.remove(2));
    EXPECT_EQ(o.startGroup(), "");
    EXPECT_EQ(o.shown(), -1);
    EXPECT_TRUE(o.members().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.fileOf("c")));
    EXPECT_FALSE(o.remove(5));
}

// Member edits are kept in memory for the shown group. They are written to its file when another
// group is shown, or at finish(). The inserted blank name becomes blank1, and its address loses
// its leading space.
TEST_F(OrganizerTest, ShowingAnotherGroupWritesTheMembersOfTheOneShown)
{
    group("a", "[RevedeGroup]\nx=http://x/\n");
    group("b", "[RevedeGroup]\ny=http://y/\n");
    GroupOrganizer o(folder, {});
    o.show(0);
    o.insert({"", " http://new/"}, -1);
    o.show(1);
    EXPECT_EQ(read("a"), (Members{{"x", "http://x/"}, {"blank1", "http://new/"}}));
    EXPECT_EQ(o.members(), (Members{{"y", "http://y/"}}));
    o.removeMember(0);
    o.finish();
    EXPECT_TRUE(read("b").isEmpty());
}

// insert returns the row where the member landed, and -1 appends at the end. A blank name takes
// the lowest blankN unused in any case: blank1 and BLANK2 exist, so it becomes blank3. update
// trims only leading white space from the address, as addressFromInput does.
TEST_F(OrganizerTest, InsertUpdateAndTheSpinControl)
{
    group("g", "[RevedeGroup]\nblank1=http://1/\nb=http://b/\nBLANK2=http://2/\n");
    GroupOrganizer o(folder, {});
    o.show(0);
    EXPECT_EQ(o.insert({"  ", "http://e/"}, 1), 1);
    EXPECT_EQ(o.members().at(1), (GroupMember{"blank3", "http://e/"})) << "the first number no member uses, in any case";
    EXPECT_EQ(o.insert({" x=y ", "http://z/"}, -1), 4) << "none selected: at the end";
    EXPECT_EQ(o.members().at(4).name, "x_y");
    o.update(0, {"first", "  http://first/"});
    EXPECT_EQ(o.members().at(0), (GroupMember{"first", "http://first/"}));

    struct Case {
        int from, step, to;
    };
    // After the edits the order is first, blank3, b, BLANK2, x_y. A move past either end stays
    // put. Each move here shifts one place in the step's direction: from 2 with step 3 the member
    // ends at 3, which gives first, blank3, BLANK2, b, x_y.
    for (const Case& c : {Case{0, -1, 0}, Case{4, 1, 4}, Case{0, 1, 1}, Case{1, -1, 0}, Case{2, 3, 3}})
        EXPECT_EQ(o.move(c.from, c.step), c.to) << c.from << " " << c.step;
    QStringList order;
    for (const GroupMember& m : o.members())
        order << m.name;
    EXPECT_EQ(order, QStringList({"first", "blank3", "BLANK2", "b", "x_y"}));
}

// drop(member row, group row, copy) does nothing onto the shown group. The target's entry of the
// same name in any case keeps its name "X" and takes the dropped address. A move without copy
// appends the member to the target and removes it from the shown group.
TEST_F(OrganizerTest, DroppingAMemberOnAnotherGroupMovesItOrWithCtrlCopiesIt)
{
    group("a", "[RevedeGroup]\nx=http://x/\ny=http://y/\n");
    group("b", "[RevedeGroup]\nX=http://old/\n");
    GroupOrganizer o(folder, {});
    o.show(0);
    EXPECT_FALSE(o.drop(0, 0, false)) << "onto the group shown: nothing";
    ASSERT_TRUE(o.drop(0, 1, true));
    EXPECT_EQ(o.members().size(), 2) << "Ctrl keeps it";
    EXPECT_EQ(read("b"), (Members{{"X", "http://x/"}}));
    ASSERT_TRUE(o.drop(1, 1, false));
    EXPECT_EQ(o.members(), (Members{{"x", "http://x/"}}));
    EXPECT_EQ(read("b"), (Members{{"X", "http://x/"}, {"y", "http://y/"}}));
}

// ---- the dialog, from the Groups menu ---------------------------------------------------------

class OrganizeDialogTest : public FrameFixture {
protected:
    groups::GroupCommands* commands = nullptr;
    QStringList opened;

    // Builds the frame with scripted browsers and attaches GroupCommands to its pages, window
    // commands, settings store and prompter. This lets the OrganizeGroups command run against the
    // fixture.
    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        commands = new groups::GroupCommands(*frame, *pages, *frame->findChild<frame::WindowCommands*>(), store, prompter);
    }
    // Builds a group's path from the group folder kept in the settings store, the same place the
    // commands read from.
    QString file(const QString& name) const { return store.values().groupPath + name + ".cgp"; }
    // Opens the organiser and plays `play` on it; the dialog is closed with Close when `play`
    // says so.
    void organize(std::function<bool(groups::OrganizeGroupsDialog&)> play)
    {
        // The prompter hands the next dialog it runs to this answer. A reference dynamic_cast
        // throws if that dialog is not the organiser. play's result is returned as the dialog's
        // outcome.
        prompter.dialogAnswers.push_back([play](QDialog& d) { return play(dynamic_cast<groups::OrganizeGroupsDialog&>(d)); });
        frame->runCommand(cmd::OrganizeGroups);
    }
    // Renders a tree as text. A two-column list gives "name address" per row. A one-column list
    // gives the name, plus " [x]" when the row is checked, which is how the start group shows.
    static QStringList rows(const QTreeWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            out << item->text(0) + (list->columnCount() > 1 ? " " + item->text(1) : item->checkState(0) == Qt::Checked ? " [x]" : "");
        }
        return out;
    }
};

// Checking a row unchecks the others, leaving a single start group. newGroup appends a row and
// shows it with no members. After Close the settings hold the new start group, and the Groups menu
// ends with "3. New Group", the third group numbered from 1.
TEST_F(OrganizeDialogTest, OpensOnTheFirstGroupAndCloseStoresTheStartGroupAndRebuildsTheMenu)
{
    writeFile(file("a"), "[RevedeGroup]\nx=http://x/\n");
    writeFile(file("b"), "[RevedeGroup]\ny=http://y/\n");
    store.set(&settings::Settings::startGroup, QStringLiteral("b"));
    organize([&](groups::OrganizeGroupsDialog& d) {
        EXPECT_EQ(rows(d.groupList()), QStringList({"a", "b [x]"}));
        EXPECT_EQ(rows(d.memberList()), QStringList{"x http://x/"});
        d.groupList()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(rows(d.groupList()), QStringList({"a [x]", "b"})) << "the other row is unchecked";
        d.button("newGroup")->click();
        EXPECT_EQ(rows(d.groupList()).last(), "New Group");
        EXPECT_TRUE(d.memberList()->topLevelItemCount() == 0);
        return true;
    });
    EXPECT_EQ(store.values().startGroup, "a");
    EXPECT_TRUE(QFileInfo::exists(file("New Group")));
    QMenu* menu = frame->menus()->findMenu(cmd::MenuId::Groups);
    EXPECT_EQ(menu->actions().last()->text(), "3. New Group");
}

// Insert stays disabled until there is a group to insert into.
TEST_F(OrganizeDialogTest, WithoutGroupsInsertIsDisabled)
{
    organize([&](groups::OrganizeGroupsDialog& d) {
        EXPECT_FALSE(d.button("insert")->isEnabled());
        d.button("newGroup")->click();
        EXPECT_TRUE(d.button("insert")->isEnabled());
        return false;
    });
}

// Editing a row's text renames the group. A taken name puts the old text back, and a trailing
// space is trimmed. delGroup asks for confirmation each time: No keeps the group, and Yes deletes
// its file and clears the stored start group.
TEST_F(OrganizeDialogTest, RenamingInPlaceDeletingAndTheStartGroup)
{
    writeFile(file("a"), "[RevedeGroup]\nx=http://x/\n");
    writeFile(file("b"), "");
    store.set(&settings::Settings::startGroup, QStringLiteral("a"));
    organize([&](groups::OrganizeGroupsDialog& d) {
        d.groupList()->topLevelItem(0)->setText(0, "b");
        EXPECT_EQ(rows(d.groupList()), QStringList({"a [x]", "b"})) << "a taken name goes back";
        d.groupList()->topLevelItem(0)->setText(0, "renamed ");
        EXPECT_EQ(rows(d.groupList()), QStringList({"renamed [x]", "b"}));

        prompter.answers = {false};
        d.button("delGroup")->click();
        EXPECT_EQ(rows(d.groupList()).size(), 2) << "No keeps it";
        prompter.answers = {true};
        d.button("delGroup")->click();
        EXPECT_EQ(rows(d.groupList()), QStringList{"b"});
        EXPECT_EQ(d.memberList()->topLevelItemCount(), 0);
        return true;
    });
    EXPECT_EQ(prompter.asked, QStringList(2, "Do you really want to Delete this Group?"));
    EXPECT_FALSE(QFileInfo::exists(file("a")));
    EXPECT_FALSE(QFileInfo::exists(file("renamed")));
    EXPECT_EQ(store.values().startGroup, "") << "the deleted start group is cleared";
}

// Insert and Update each run a MemberDialog through the prompter's queue. Insert starts with an
// empty name and places the member before the selected row. Update opens on the selected member.
// "up" moves the member and keeps it selected. The group file changes only when the organiser
// closes.
TEST_F(OrganizeDialogTest, MembersAreEditedThroughTheUrlInGroupDialogAndWrittenAtClose)
{
    writeFile(file("g"), "[RevedeGroup]\none=http://1/\ntwo=http://2/\n");
    organize([&](groups::OrganizeGroupsDialog& d) {
        QTreeWidget* members = d.memberList();
        members->setCurrentItem(members->topLevelItem(1));
        prompter.dialogAnswers.push_back([](QDialog& m) {
            auto& dialog = dynamic_cast<groups::MemberDialog&>(m);
            EXPECT_TRUE(dialog.nameEdit()->text().isEmpty()) << "Insert starts empty";
            dialog.urlEdit()->setText("http://new/");
            return true;
        });
        d.button("insert")->click();
        EXPECT_EQ(rows(members), QStringList({"one http://1/", "blank1 http://new/", "two http://2/"}));

        prompter.dialogAnswers.push_back([](QDialog& m) {
            auto& dialog = dynamic_cast<groups::MemberDialog&>(m);
            EXPECT_EQ(dialog.nameEdit()->text(), "blank1");
            dialog.nameEdit()->setText("fresh");
            return true;
        });
        d.button("update")->click();
        d.findChild<QToolButton*>("up")->click();
        EXPECT_EQ(rows(members), QStringList({"fresh http://new/", "one http://1/", "two http://2/"}));
        EXPECT_EQ(members->currentItem(), members->topLevelItem(0)) << "the moved member stays selected";

        members->setCurrentItem(members->topLevelItem(2));
        d.button("delete")->click();
        emit members->itemDoubleClicked(members->topLevelItem(1), 0);
        return true;
    });
    EXPECT_EQ(groups::readGroup(file("g")), (Members{{"fresh", "http://new/"}, {"one", "http://1/"}}));
    ASSERT_TRUE(waitFor([&] { return pages->count() == 1; }, 3000)) << "a double click opens the member";
    EXPECT_EQ(pages->addressesInTabOrder(), QStringList{"http://1/"});
}

// dropRowAt maps a point to a group row, or to -1 when that point is on the group being shown.
// dropMemberAt drops the current member there, copying when Ctrl is held.
TEST_F(OrganizeDialogTest, AMemberDroppedOnAnotherGroupMovesOrWithCtrlIsCopied)
{
    writeFile(file("a"), "[RevedeGroup]\nx=http://x/\ny=http://y/\n");
    writeFile(file("b"), "");
    organize([&](groups::OrganizeGroupsDialog& d) {
        d.show();
        QTreeWidget* groupsList = d.groupList();
        const QPoint onB = groupsList->visualItemRect(groupsList->topLevelItem(1)).center();
        const QPoint onA = groupsList->visualItemRect(groupsList->topLevelItem(0)).center();
        auto dropAt = [&](QPoint at, Qt::KeyboardModifiers keys) {
            return d.dropMemberAt(at, keys.testFlag(Qt::ControlModifier));
        };
        d.memberList()->setCurrentItem(d.memberList()->topLevelItem(0));
        EXPECT_EQ(d.dropRowAt(onB), 1);
        EXPECT_EQ(d.dropRowAt(onA), -1);
        EXPECT_FALSE(dropAt(onA, Qt::NoModifier)) << "not onto the group shown";
        EXPECT_TRUE(dropAt(onB, Qt::ControlModifier));
        EXPECT_EQ(rows(d.memberList()).size(), 2) << "Ctrl: copied";
        d.memberList()->setCurrentItem(d.memberList()->topLevelItem(1));
        EXPECT_TRUE(dropAt(onB, Qt::NoModifier));
        EXPECT_EQ(rows(d.memberList()), QStringList{"x http://x/"}) << "moved";
        return true;
    });
    EXPECT_EQ(groups::readGroup(file("b")), (Members{{"x", "http://x/"}, {"y", "http://y/"}}));
    EXPECT_EQ(groups::readGroup(file("a")), (Members{{"x", "http://x/"}}));
}
