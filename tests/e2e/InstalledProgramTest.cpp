// Where a user's settings live: an installed copy, whose folder the user may not write to, keeps
// them in the user's own config folder; a portable copy keeps them beside its executable. Both
// started as a user starts them, a setting changed through the Options sheet, and started again.
#include "e2e/ProgramHarness.h"

#include <sys/stat.h>
#include <unistd.h>

namespace e2e {

class InstalledProgramTest : public ProgramHarness {
protected:
    // The user the installed copy runs as when the tests run as root (as CI does): nobody.
    static constexpr uid_t kUser = 65534;

    QString prefix() const { return dir.filePath("prefix"); }
    QString userIni() const { return dir.filePath("config/paravel/Paravel.ini"); }

    // `cmake --install` of the build into a prefix of the test's own, owned by the test's user.
    void install()
    {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral(CMAKE_COMMAND), {"--install", QStringLiteral(PARAVEL_BUILD_DIR), "--prefix", prefix()});
        ASSERT_TRUE(cmake.waitForFinished(180000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
        ASSERT_TRUE(QFileInfo(prefix() + "/bin/paravel").isSymLink());
        executable = prefix() + "/bin/paravel";
    }

    // The installed folder is not the user's to write: as root the program runs as nobody, with
    // the test's home, config, data and runtime folders handed to that user; otherwise the
    // installed folder loses its write permission.
    void runAsUserWhoCannotWriteTheProgramFolder()
    {
        if (::geteuid() == 0) {
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
            for (const char* sub : {"run", "config", "data", "cache", "home"})
                ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(sub)).constData(), kUser, kUser), 0);
            launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        } else {
            QFile::setPermissions(prefix() + "/lib/paravel",
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        }
    }

    // Options sheet by its menu, the first switch of its first page turned over by its key
    // (Tab from the page tabs, Space), and OK by Return.
    void turnOverTheFirstOption()
    {
        key("alt+o");
        xdotool({"key", "Return"});
        ASSERT_TRUE(waitUntil([&] { return !windowsTitled(QStringLiteral("Paravel Options")).isEmpty(); }, 20000))
            << "the Options sheet did not come up";
        const QString sheet = QString::number(windowsTitled(QStringLiteral("Paravel Options")).front());
        xdotool({"windowfocus", "--sync", sheet});
        xdotool({"key", "--window", sheet, "Tab", "space", "Return"});
        ASSERT_TRUE(waitUntil([&] { return windowsTitled(QStringLiteral("Paravel Options")).isEmpty(); }, 20000))
            << "the Options sheet did not close";
    }

    // "Only run one instance", the sheet's first switch (off unless the file says otherwise).
    static QString oneInstance(const QString& file)
    {
        return QString::fromStdString(platform::PrivateProfile(file).readString("Settings", "OneInstance", "0"));
    }

    // A setting changed through the sheet is in `file` at close, and stays there through a
    // second run (which would write the old value back had it not read it).
    void changeASettingAndRunAgain(const QString& file)
    {
        start();
        ASSERT_TRUE(QFileInfo::exists(file)) << "no settings file at " << file.toStdString();
        const QString before = oneInstance(file);
        turnOverTheFirstOption();
        ASSERT_TRUE(quit());
        const QString changed = oneInstance(file);
        EXPECT_NE(changed, before) << "the changed option was not written to " << file.toStdString();

        start();
        // No message over the frame (a settings file that could not be read or saved).
        waitUntil([] { return false; }, 1000);
        EXPECT_EQ(windowsTitled(QString()).size(), 1) << "a window besides the frame came up";
        ASSERT_TRUE(quit());
        EXPECT_EQ(oneInstance(file), changed) << "the second run did not keep the changed option";
    }
};

TEST_F(InstalledProgramTest, AnInstalledCopyKeepsItsUsersSettingsInTheUsersConfigFolder)
{
    install();
    runAsUserWhoCannotWriteTheProgramFolder();
    changeASettingAndRunAgain(userIni());
    // Nothing was written beside the installed program; the user's folder is the user's alone.
    EXPECT_EQ(QDir(prefix() + "/lib/paravel").entryList({"*.ini"}, QDir::Files), QStringList{"LTLanguage.ini"});
    EXPECT_FALSE(QFileInfo::exists(prefix() + "/lib/paravel/Paravel.ini"));
    EXPECT_EQ(QFileInfo(dir.filePath("config/paravel")).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    // The installed defaults were copied for the user: the language index and the skins.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("config/paravel/LTLanguage.ini")));
    EXPECT_TRUE(QFileInfo(dir.filePath("config/paravel/skins")).isDir());
}

TEST_F(InstalledProgramTest, AnInstalledCopyBecomesTheDesktopsDefaultBrowser)
{
    install();
    runAsUserWhoCannotWriteTheProgramFolder();
    start();
    // Options > Set as Default Browser... (the menu's last item), and Yes to its question.
    key("alt+o");
    xdotool({"key", "Up", "Return"});
    ASSERT_TRUE(waitUntil([&] { return !windowsTitled(QStringLiteral("Paravel")).isEmpty() &&
                                       windowsTitled(QStringLiteral("Paravel")).size() > 1; }, 20000))
        << "no question came up";
    xdotool({"key", "y"});
    QProcessEnvironment env = environment();
    env.insert("XDG_DATA_DIRS", prefix() + "/share:/usr/share");
    QByteArray browser;
    EXPECT_TRUE(waitUntil([&] {
        browser = runTool("xdg-settings", {"get", "default-web-browser"}, env).trimmed();
        return browser == "paravel.desktop";
    }, 20000)) << "xdg-settings names " << browser.toStdString();
    ASSERT_TRUE(quit());
}

TEST_F(InstalledProgramTest, APortableCopyKeepsItsSettingsBesideTheProgram)
{
    changeASettingAndRunAgain(ini());
    EXPECT_FALSE(QFileInfo::exists(userIni()));
}

}  // namespace e2e
