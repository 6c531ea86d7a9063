// The program started as a user starts it, with German chosen in its LTLanguage.ini.
#include "e2e/ProgramHarness.h"

namespace e2e {

class LanguageProgramTest : public ProgramHarness {
protected:
    // The German folder the build put beside the program (its catalog and pages), and
    // LTLanguage.ini choosing it.
    void chooseGerman(bool withCatalog = true)
    {
        const QString folder = programDir() + "languages/German/";
        ASSERT_TRUE(QDir().mkpath(folder));
        const QDir built(QStringLiteral(PARAVEL_GERMAN_FOLDER));
        for (const QString& name : built.entryList(QDir::Files)) {
            if (withCatalog || !name.endsWith(QLatin1String(".qm"))) {
                ASSERT_TRUE(QFile::copy(built.filePath(name), folder + name));
            }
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

TEST_F(LanguageProgramTest, WithGermanChosenTheLinksListIsTheGermanPage)
{
    chooseGerman();
    start();
    // The links list of the blank page at start: its template comes from the German folder.
    key("alt+l");
    EXPECT_TRUE(waitUntil([&] { return pageLoaded(QStringLiteral("Linkliste")); }, 20000))
        << "the links list did not show the German urllist.htm";
}

// On a 1024 x 768 screen the Options sheet lies wholly on the screen, OK and Cancel with it,
// in English and in German (whose texts are longer).
TEST_F(LanguageProgramTest, TheOptionsSheetFitsASmallScreenInEveryLanguage)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (german) {
            ASSERT_TRUE(quit());
            chooseGerman();
        }
        x = std::make_unique<XServer>(QSize(1024, 768));
        ASSERT_FALSE(x->display().isEmpty());
        ASSERT_NO_FATAL_FAILURE(start());
        const QString title = german ? QStringLiteral("Paravel-Optionen") : QStringLiteral("Paravel Options");
        ASSERT_TRUE(optionsSheetTitled(title));
        const QRect sheet = geometry(windowsTitled(title).front());
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(sheet))
            << sheet.x() << "," << sheet.y() << " " << sheet.width() << "x" << sheet.height();
    }
}

TEST_F(LanguageProgramTest, WithoutItsCatalogTheProgramStartsInEnglish)
{
    chooseGerman(false);
    start();
    EXPECT_TRUE(optionsSheetTitled(QStringLiteral("Paravel Options")));
}

}  // namespace e2e
