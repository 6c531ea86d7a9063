// The program started as a user starts it, with German chosen in its LTLanguage.ini.
#include "e2e/ProgramHarness.h"

namespace e2e {

class LanguageProgramTest : public ProgramHarness {
protected:
    // The German catalog the build put beside the program, and LTLanguage.ini choosing it.
    void chooseGerman(bool withCatalog = true)
    {
        const QString folder = programDir() + "languages/German/";
        ASSERT_TRUE(QDir().mkpath(folder));
        if (withCatalog) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(PARAVEL_GERMAN_CATALOG), folder + "paravel_de.qm"));
        }
        writeFile(programDir() + "LTLanguage.ini",
                  "[Current]\nCurrentLang=GERMAN\n[GERMAN]\nName=Deutsch\nFolder=German\nDll=paravel_de\n");
    }

    // Opens the Options menu by its key letter and runs its first item with Return.
    bool optionsSheetTitled(const QString& title)
    {
        key("alt+o");
        xdotool({"key", "Return"});
        return waitUntil([&] { return !windowsTitled(title).isEmpty(); }, 20000);
    }
};

TEST_F(LanguageProgramTest, WithGermanChosenTheMenusAndDialogsAreGerman)
{
    chooseGerman();
    start();
    // The Options menu opens by its key letter, then "Paravel-&Optionen..." by the letter only
    // its German text has (the English item has none): the sheet comes up under its German title.
    key("alt+o");
    xdotool({"key", "o"});
    EXPECT_TRUE(waitUntil([&] { return !windowsTitled(QStringLiteral("Paravel-Optionen")).isEmpty(); }, 20000))
        << "the options sheet did not come up under its German title";
    EXPECT_TRUE(windowsTitled(QStringLiteral("Paravel Options")).isEmpty());
}

TEST_F(LanguageProgramTest, WithoutItsCatalogTheProgramStartsInEnglish)
{
    chooseGerman(false);
    start();
    EXPECT_TRUE(optionsSheetTitled(QStringLiteral("Paravel Options")));
}

}  // namespace e2e
