#include "command/CommandRouter.h"
#include "command/MenuLayout.h"

#include <QKeySequence>
#include <QStringList>

#include <gtest/gtest.h>

#include <iterator>
#include <map>

using command::Command;
using command::CommandRouter;
using command::CommandTable;

// Three controllers each bring a handler for id 100: the first keeps it, the others are refused
// whole and told which ids clashed, and a range over a handled id is refused the same way.
TEST(CommandTables, ASecondHandlerForAnIdIsRefused)
{
    CommandTable frameTable;
    frameTable.add({{1, [] {}, {}}});
    CommandRouter router(frameTable);
    std::string ran;
    CommandTable first, second, third, ranged, frameClash;
    first.add({{100, [&] { ran += "first"; }, {}}});
    second.add({{100, [&] { ran += "second"; }, {}}, {101, [] {}, {}}});
    third.add({{100, [&] { ran += "third"; }, {}}});
    ranged.addRange(90, 110, [&](int) { ran += "range"; });
    frameClash.add({{1, [] {}, {}}});

    EXPECT_TRUE(router.addTable(&first));
    for (const CommandTable* t : {&second, &third, &ranged}) {
        std::vector<int> clashes;
        EXPECT_FALSE(router.addTable(t, &clashes));
        EXPECT_EQ(clashes, std::vector<int>{100});
    }
    EXPECT_FALSE(router.addTable(&frameClash)) << "the frame's own ids count too";
    EXPECT_FALSE(router.handled(101)) << "a refused table adds none of its ids";
    EXPECT_TRUE(router.run(100));
    EXPECT_EQ(ran, "first");
    EXPECT_EQ(router.clashes(), (std::vector<int>{100, 100, 100, 1})) << "refusals are remembered";
}

// The active window's tables are asked last, so an id they share with a frame-wide table would
// never reach them: the whole-program check reports it.
TEST(CommandTables, AnIdTheActiveWindowSharesIsAClash)
{
    CommandTable frameTable, controller, view;
    frameTable.add({{1, [] {}, {}}});
    controller.addRange(200, 210, [](int) {});
    view.add({{2, [] {}, {}}, {205, [] {}, {}}});
    CommandRouter router(frameTable);
    ASSERT_TRUE(router.addTable(&controller));
    router.setActiveTables([&] { return std::vector<const CommandTable*>{&view}; });
    EXPECT_EQ(router.clashes(), std::vector<int>{205});
}

namespace {

void collectKeys(const std::vector<command::MenuEntry>& entries, std::map<QString, int>& keys, QStringList& faults)
{
    for (const command::MenuEntry& e : entries) {
        if (e.shortcut) {
            const QKeySequence key(QString::fromUtf8(e.shortcut));
            if (key.isEmpty())
                faults << QString::fromUtf8(e.shortcut);
            else if (!keys.emplace(key.toString(), e.id).second)
                faults << key.toString();
        }
        collectKeys(e.children, keys, faults);
    }
}

void collectShown(const std::vector<command::MenuEntry>& entries, QStringList& faults)
{
    for (const command::MenuEntry& e : entries) {
        if (e.showsKeyOf && !command::shownKey(e))
            faults << QString::fromUtf8(e.text);
        collectShown(e.children, faults);
    }
}

}  // namespace

// Keys are declared in the menu layout and the key table only: each one reads as a key and
// runs one command (Qt fires neither of two actions that share a key), and every item that
// shows another command's key finds it.
TEST(CommandTables, EveryKeyParsesAndIsBoundOnce)
{
    std::map<QString, int> keys;
    QStringList faults;
    collectKeys(command::mainMenu(), keys, faults);
    for (const command::KeyBinding& b : command::keyBindings()) {
        for (const char* text : b.keys) {
            const QKeySequence key(QString::fromUtf8(text));
            if (key.isEmpty())
                faults << QString::fromUtf8(text);
            else if (!keys.emplace(key.toString(), b.id).second)
                faults << key.toString();
        }
    }
    collectShown(command::mainMenu(), faults);
    collectShown(command::tabMenu(), faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(", ").toStdString();
    EXPECT_GT(keys.size(), 40u);
}

// The address bar handles the function key commands F2 .. F12 and Ctrl+F2 .. Ctrl+F12: each is
// declared in the key table with its key, and carries the job the key does when no shortcut
// address is stored for it (the same with Ctrl held).
TEST(CommandTables, TheAddressBarsFunctionKeysAreDeclaredInTheKeyTable)
{
    std::map<int, QStringList> declared;
    for (const command::KeyBinding& b : command::keyBindings()) {
        for (const char* text : b.keys)
            declared[b.id] << QKeySequence(QString::fromUtf8(text)).toString();
    }
    struct Row {
        int key;
        int job;
    };
    const Row rows[] = {{2, cmd::PreviousWindow}, {3, cmd::NextWindow}, {4, cmd::ToggleAddressList}, {5, cmd::Refresh},
                        {6, cmd::FocusAddress},   {7, 0},               {8, 0},                      {9, 0},
                        {10, 0},                  {11, cmd::FullScreen}, {12, 0}};
    ASSERT_EQ(std::size(rows), static_cast<size_t>(cmd::FunctionKeyCount));
    for (const Row& r : rows) {
        const QString key = QStringLiteral("F%1").arg(r.key);
        const int plain = cmd::functionKey(r.key);
        const int ctrl = cmd::CtrlFunctionKeyFirst + r.key - 2;
        EXPECT_EQ(declared[plain], QStringList{key});
        EXPECT_EQ(declared[ctrl], QStringList{"Ctrl+" + key});
        EXPECT_EQ(command::functionKeyJob(plain), r.job) << key.toStdString();
        EXPECT_EQ(command::functionKeyJob(ctrl), r.job) << "Ctrl+" << key.toStdString();
    }
}
