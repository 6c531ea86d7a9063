// Groups on the built program started as a user starts it: its Paravel.ini and group files on
// disk, pages from 127.0.0.1, the Groups menu worked with keys.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

#include <QDir>

using namespace e2e;

namespace {

class GroupsE2E : public ProgramHarness {
protected:
    TestServer server;

    // Three pages, and a group file naming them in an order of its own.
    QStringList threePages()
    {
        for (const char* name : {"Red", "Green", "Blue"})
            server.page(QStringLiteral("/%1.html").arg(QString::fromUtf8(name).toLower()), titled(name));
        return {server.url("/green.html"), server.url("/blue.html"), server.url("/red.html")};
    }
    void writeGroup(const QString& name, const QStringList& urls)
    {
        QDir().mkpath(programDir() + "groups");
        QByteArray text = "[RevedeGroup]\r\n";
        int n = 0;
        for (const QString& url : urls)
            text += QStringLiteral("page %1=%2\r\n").arg(++n).arg(url).toUtf8();
        writeFile(programDir() + "groups/" + name + ".cgp", text);
    }
    bool allLoaded() { return pageLoaded("Red") && pageLoaded("Green") && pageLoaded("Blue"); }
};

}  // namespace

TEST_F(GroupsE2E, AGroupFromTheGroupsMenuOpensItsPagesAsTabsInFileOrder)
{
    const QStringList group = threePages();
    writeGroup("my colours", group);
    setIni("Settings", "goHome", "6");  // no window at start
    ASSERT_NO_FATAL_FAILURE(start());

    // Short&cuts, its first item "&Groups", and in it the last item (Up from the first): the
    // one group. Each key waits for the menu the one before opened.
    focusFrame();
    auto windowsShown = [&] {
        return xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())}).trimmed().split('\n').size();
    };
    const int before = windowsShown();
    xdotool({"key", "--clearmodifiers", "alt+c"});
    ASSERT_TRUE(waitUntil([&] { return windowsShown() == before + 1; }, 5000)) << "Short&cuts opens";
    xdotool({"key", "--clearmodifiers", "Right"});
    ASSERT_TRUE(waitUntil([&] { return windowsShown() == before + 2; }, 5000)) << "&Groups opens";
    xdotool({"key", "--clearmodifiers", "Up", "Return"});
    ASSERT_TRUE(waitUntil([&] { return allLoaded(); })) << "the group's three pages open";
    EXPECT_EQ(pages().size(), 3);
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), group) << "the tabs stand in the order of the file";
}

TEST_F(GroupsE2E, TheStartupGroupOpensAtStart)
{
    const QStringList group = threePages();
    writeGroup("morning", group);
    setIni("Settings", "goHome", "5");  // Open Startup Group
    setIni("Settings", "StartGroup", "morning");
    setIni("Settings", "Interval", "1");
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return allLoaded(); }));
    EXPECT_EQ(pages().size(), 3);
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), group);
    EXPECT_EQ(iniValue("Settings", "StartGroup"), "morning");
}
