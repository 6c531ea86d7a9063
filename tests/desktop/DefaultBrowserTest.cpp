// "Set as Default Browser..." through the desktop's own tools, against throw-away config and
// data folders: the files xdg-mime and xdg-settings write, registering twice, restoring.
#include "DesktopFixture.h"

#include "command/CommandIds.h"
#include "desktop/DefaultBrowser.h"
#include "desktop/DesktopTexts.h"

#include <QSettings>
#include <QStatusBar>

namespace {

// The user's defaults as the desktop's tools wrote them.
QString defaultIn(const QString& mimeapps, const QString& type)
{
    // Returns the part before the first ';' of the first line starting with "type=". For example,
    // "text/html=oldbrowser.desktop;" gives "oldbrowser.desktop". It returns an empty string when
    // no line matches, and it does not look at section headers.
    for (const QByteArray& line : readFile(mimeapps).split('\n')) {
        if (line.startsWith(type.toUtf8() + '='))
            return QString::fromUtf8(line.mid(type.size() + 1)).section(';', 0, 0).trimmed();
    }
    return {};
}

}  // namespace

// Points every XDG folder and HOME into one temporary folder and unsets the variables that name a
// browser, a desktop session or a display. Only the files written here then shape what the tools
// read and write.
class DefaultBrowserTest : public DesktopFixture {
protected:
    // QTemporaryDir deletes the folder when the fixture is destroyed, taking the written config
    // and data files with it.
    QTemporaryDir xdgDirs;
    desktop::XdgTools realTools;

    void SetUp() override
    {
        DesktopFixture::SetUp();
        xdg.real = true;
        for (const char* sub : {"config", "data", "system/applications", "home"})
            QDir().mkpath(xdgDirs.filePath(sub));
        qputenv("XDG_CONFIG_HOME", xdgDirs.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", xdgDirs.filePath("data").toUtf8());
        // System data and config both point at "system", where oldbrowser.desktop is installed
        // below.
        qputenv("XDG_DATA_DIRS", xdgDirs.filePath("system").toUtf8());
        qputenv("XDG_CONFIG_DIRS", xdgDirs.filePath("system").toUtf8());
        qputenv("HOME", xdgDirs.filePath("home").toUtf8());
        for (const char* name : {"BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "XDG_SESSION_DESKTOP", "DISPLAY"})
            qunsetenv(name);
        // The browser the user had, and the entry's template beside the program.
        writeFile(xdgDirs.filePath("system/applications/oldbrowser.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Old\nExec=/bin/true %u\n"
                  "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n");
        // Before each test, the user's defaults send all three types to the old browser.
        writeFile(mimeapps(), "[Default Applications]\ntext/html=oldbrowser.desktop;\nx-scheme-handler/http=oldbrowser.desktop;\n"
                              "x-scheme-handler/https=oldbrowser.desktop;\n");
        // The entry template gets its program name filled in and is placed with the icon in the
        // program folder, where DefaultBrowser copies them from.
        writeFile(store.paths().programDir + "paravel.desktop",
                  readFile(PARAVEL_RES "/paravel.desktop.in").replace("@PARAVEL_EXEC@", "paravel"));
        writeFile(store.paths().programDir + "paravel.svg", readFile(PARAVEL_RES "/paravel.svg"));
    }
    QString mimeapps() const { return xdgDirs.filePath("config/mimeapps.list"); }
    QString userEntry() const { return xdgDirs.filePath("data/applications/paravel.desktop"); }
};

TEST_F(DefaultBrowserTest, RegisterTwiceThenRestoreGivesTheOldBrowserBack)
{
    // The test binary's own path becomes the program on the entry's Exec line, as checked below.
    desktop::DefaultBrowser browser(realTools, store.paths().programDir, QCoreApplication::applicationFilePath());
    EXPECT_EQ(browser.currentBrowser(), "oldbrowser.desktop");

    // The result is the browser that was the default before, to be remembered for a later restore.
    const QString first = browser.makeDefault(QString());
    EXPECT_EQ(first, "oldbrowser.desktop");
    for (const QString& type : desktop::DefaultBrowser::handledTypes())
        EXPECT_EQ(defaultIn(mimeapps(), type), "paravel.desktop") << type.toStdString();
    EXPECT_EQ(browser.currentBrowser(), "paravel.desktop");
    // The user's own entry, starting this program with one address, and its icon.
    const QString entry = QString::fromUtf8(readFile(userEntry()));
    EXPECT_TRUE(entry.contains("\nExec=" + QCoreApplication::applicationFilePath() + " %u\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("x-scheme-handler/https;"));
    EXPECT_TRUE(QFileInfo::exists(xdgDirs.filePath("data/icons/hicolor/scalable/apps/paravel.svg")));

    // Passing the browser remembered from before makes a second registration return it again, not
    // paravel.desktop, so the first default is never lost.
    EXPECT_EQ(browser.makeDefault(first), "oldbrowser.desktop") << "a second registration keeps the one before";

    EXPECT_TRUE(browser.restore("oldbrowser.desktop"));
    for (const QString& type : desktop::DefaultBrowser::handledTypes())
        EXPECT_EQ(defaultIn(mimeapps(), type), "oldbrowser.desktop") << type.toStdString();
    EXPECT_EQ(browser.currentBrowser(), "oldbrowser.desktop");
}

namespace {

// The desktop's tools run on a worker thread: the command is offered again once they are done.
bool finished(frame::CMainFrame& frame)
{
    // Polls for up to 20 seconds for the command to become enabled again, which marks the worker's
    // end.
    return runEventsUntil([&] { return frame.router().state(cmd::DefaultBrowser).enabled; }, 20000);
}

}  // namespace

// The command asks, runs the desktop's tools without holding up the window (the command is
// grey meanwhile, the status bar says what is going on) and remembers the browser before.
TEST_F(DefaultBrowserTest, TheCommandAsksAndRemembersInOldshell)
{
    // nullopt is Cancel, true is Yes and false is No; the four runs below consume these in order.
    prompter.threeWayAnswers = {std::nullopt, true, true, false};
    frame->runCommand(cmd::DefaultBrowser);  // Cancel
    EXPECT_EQ(prompter.asked, QStringList{desktop::desktopText(desktop::kDefaultBrowserQuestion)});
    EXPECT_EQ(defaultIn(mimeapps(), "text/html"), "oldbrowser.desktop");

    frame->runCommand(cmd::DefaultBrowser);  // Yes
    // Checked right after runCommand returns: the command is disabled while the worker runs.
    EXPECT_FALSE(frame->router().state(cmd::DefaultBrowser).enabled) << "at work";
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Making Paravel the default browser...");
    ASSERT_TRUE(finished(*frame));
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Paravel is now the default browser.");
    EXPECT_EQ(defaultIn(mimeapps(), "x-scheme-handler/http"), "paravel.desktop");
    EXPECT_EQ(store.values().oldshell, "oldbrowser.desktop");
    // Reads the ini file itself to show that oldshell reached the file without waiting for a later
    // save.
    EXPECT_EQ(platform::PrivateProfile(store.paths().ini).readString("Settings", "oldshell", ""), "oldbrowser.desktop")
        << "written at once";

    frame->runCommand(cmd::DefaultBrowser);  // Yes again
    ASSERT_TRUE(finished(*frame));
    // A second Yes would find paravel.desktop as the default, but oldshell still holds the browser
    // from before.
    EXPECT_EQ(store.values().oldshell, "oldbrowser.desktop");

    // No restores the remembered browser for every type.
    frame->runCommand(cmd::DefaultBrowser);  // No
    ASSERT_TRUE(finished(*frame));
    EXPECT_EQ(defaultIn(mimeapps(), "x-scheme-handler/http"), "oldbrowser.desktop");
    EXPECT_EQ(defaultIn(mimeapps(), "text/html"), "oldbrowser.desktop");
}

TEST_F(DefaultBrowserTest, RestoringWithNothingRememberedChangesNothing)
{
    // With no remembered browser, No leaves the file byte for byte as it was.
    const QByteArray before = readFile(mimeapps());
    prompter.threeWayAnswers = {false};
    frame->runCommand(cmd::DefaultBrowser);
    ASSERT_TRUE(finished(*frame));
    EXPECT_EQ(readFile(mimeapps()), before);
}

TEST(ExecProgramTest, APathThatNeedsItIsQuotedForTheEntry)
{
    // A path without spaces or special characters is used as it is.
    EXPECT_EQ(desktop::DefaultBrowser::execProgram("/usr/lib/paravel/paravel"), "/usr/lib/paravel/paravel");
    EXPECT_EQ(desktop::DefaultBrowser::execProgram("/home/u/My Apps/paravel"), "\"/home/u/My Apps/paravel\"");
    // Inside quotes, '$' and '"' get one backslash for the Exec quoting and each backslash is
    // doubled for the entry's string escaping. The result is "/opt/a\\$b/p\\"q" with its quotes.
    EXPECT_EQ(desktop::DefaultBrowser::execProgram("/opt/a$b/p\"q"), "\"/opt/a\\\\$b/p\\\\\"q\"");
    // What the entry's reader makes of it again.
    const QString line = desktop::DesktopEntry::unescape(desktop::DefaultBrowser::execProgram("/opt/a$b/p\"q") + " %u");
    // unescape turns each doubled backslash into one, and expandExec then drops the backslashes
    // before '$' and '"', giving back the path.
    const auto command = desktop::expandExec(line, {});
    ASSERT_TRUE(command);
    EXPECT_EQ(command->program, "/opt/a$b/p\"q");
}
