/*
 * Table-driven tests of how LanguageSelection reads LTLanguage.ini in a program folder and,
 * together with the user's locale, picks a section: its Name, its Folder and a catalog path of
 * languages/<Folder>/<Dll>.qm. Each case writes the index file, either inline or copied from a
 * fixture, builds the selection with forProgramDir and calls select. It then compares the result,
 * the name, the folder, the catalog path and folderPath. A set CurrentLang names the section; when
 * it is empty or [Current] is missing, the locale decides. Two more tests cover the 255-character
 * limit on values and the clearing of an earlier result when a later select fails.
 */
#include "TestFiles.h"

#include "language/LanguageSelection.h"

#include <gtest/gtest.h>

namespace {

// One way LTLanguage.ini can be, the user's own language, and what start-up makes of it.
struct SelectionCase {
    const char* what;
    QByteArray index;        // LTLanguage.ini; empty: none at all
    const char* fixture;     // or a file of tests/fixtures/language instead
    const char* locale;      // the user's own language
    bool selected;
    const char* name;        // expected Name, folder and catalog path below the program folder
    const char* folder;
    const char* catalog;
};

// One section for each language, with CurrentLang on German. The ENGLISH section has an empty
// Folder and an empty Dll. withCurrent derives the other cases from this text.
const QByteArray kFull = "[Current]\nCurrentLang=GERMAN\n"
                         "[GERMAN]\nName=Deutsch\nFolder=German\nDll=paravel_de\n"
                         "[CHINESE]\nName=Chinese\nFolder=cn\nDll=res\n"
                         "[CHINESE_T]\nName=Chinese (Traditional)\nFolder=tw\nDll=res\n"
                         "[SPANISH]\nName=Espanol\nFolder=es\nDll=res_es\n"
                         "[RUSSIAN]\nName=Russian\nFolder=ru\nDll=res_ru\n"
                         "[ENGLISH]\nName=English\nFolder=\nDll=\n";

// Only the CurrentLang line changes. withCurrent("") leaves "CurrentLang=" with an empty value,
// and the cases expect the locale to decide then.
QByteArray withCurrent(const char* tag)
{
    QByteArray text = kFull;
    return text.replace("CurrentLang=GERMAN", QByteArray("CurrentLang=") + tag);
}

void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.what;
}

class LanguageSelectionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(LanguageSelectionTest, PicksTheLanguageOfTheIndexFile)
{
    const SelectionCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fixture takes precedence over inline text. With both empty, no file is written, which is
    // the "no index file" case.
    if (c.fixture)
        ASSERT_TRUE(QFile::copy(fixture("language/") + c.fixture, dir.filePath("LTLanguage.ini")));
    else if (!c.index.isEmpty())
        writeFile(dir.filePath("LTLanguage.ini"), c.index);

    auto s = language::LanguageSelection::forProgramDir(dir.path());
    // The paths come from forProgramDir alone, before select and whether or not the file exists.
    EXPECT_EQ(s.indexFile, folderOf(dir) + "LTLanguage.ini");
    EXPECT_EQ(s.languagesDir, folderOf(dir) + "languages/");
    // select returns whether a usable section was found. The locale comes from names such as
    // "de_AT" or "zh_HK".
    EXPECT_EQ(s.select(QLocale(QString::fromLatin1(c.locale))), c.selected) << c.what;
    EXPECT_EQ(s.name, QString::fromUtf8(c.name)) << c.what;
    EXPECT_EQ(s.folder, QString::fromUtf8(c.folder)) << c.what;
    // An empty catalog string in a case means an empty path is expected, not the bare program
    // folder. Every case gives a string literal here, never nullptr.
    const QString catalog = *c.catalog ? folderOf(dir) + QString::fromUtf8(c.catalog) : QString();
    EXPECT_EQ(s.catalogPath, catalog) << c.what;
    // folderPath is languages/<folder>/ under the program folder, or empty when nothing is
    // selected. For example, folder "tw" gives <program>/languages/tw/.
    EXPECT_EQ(s.folderPath(), *c.folder ? folderOf(dir) + "languages/" + c.folder + "/" : QString()) << c.what;
}

// A CurrentLang that names a missing section, or one that names ENGLISH, fails even for a de_DE
// user, so the locale is not consulted then. A section lacking Dll or Folder is rejected. zh_HK
// maps to the tw section, like zh_TW.
INSTANTIATE_TEST_SUITE_P(
    Rules, LanguageSelectionTest,
    testing::Values(
        SelectionCase{"no index file: English, no error", {}, nullptr, "de_DE", false, "", "", ""},
        SelectionCase{"the chosen section", kFull, nullptr, "en_US", true, "Deutsch", "German",
                      "languages/German/paravel_de.qm"},
        SelectionCase{"folder cn, catalog res", withCurrent("CHINESE"), nullptr, "en_US", true, "Chinese", "cn",
                      "languages/cn/res.qm"},
        SelectionCase{"a tag without a section", withCurrent("FRENCH"), nullptr, "de_DE", false, "", "", ""},
        SelectionCase{"English is built in: its section names no folder", withCurrent("ENGLISH"), nullptr, "de_DE",
                      false, "", "", ""},
        SelectionCase{"no CurrentLang, Traditional Chinese user", withCurrent(""), nullptr, "zh_TW", true,
                      "Chinese (Traditional)", "tw", "languages/tw/res.qm"},
        SelectionCase{"no CurrentLang, Hong Kong user", withCurrent(""), nullptr, "zh_HK", true,
                      "Chinese (Traditional)", "tw", "languages/tw/res.qm"},
        SelectionCase{"no CurrentLang, Simplified Chinese user", withCurrent(""), nullptr, "zh_CN", true, "Chinese",
                      "cn", "languages/cn/res.qm"},
        SelectionCase{"no CurrentLang, Spanish user", withCurrent(""), nullptr, "es_MX", true, "Espanol", "es",
                      "languages/es/res_es.qm"},
        SelectionCase{"no CurrentLang, Russian user", withCurrent(""), nullptr, "ru_RU", true, "Russian", "ru",
                      "languages/ru/res_ru.qm"},
        SelectionCase{"no CurrentLang, German user", withCurrent(""), nullptr, "de_AT", true, "Deutsch", "German",
                      "languages/German/paravel_de.qm"},
        SelectionCase{"no CurrentLang, French user: English", withCurrent(""), nullptr, "fr_FR", false, "", "", ""},
        SelectionCase{"no [Current] section at all", "[GERMAN]\nName=Deutsch\nFolder=German\nDll=paravel_de\n",
                      nullptr, "de_DE", true, "Deutsch", "German", "languages/German/paravel_de.qm"},
        SelectionCase{"a section without Dll", "[Current]\nCurrentLang=GERMAN\n[GERMAN]\nName=Deutsch\nFolder=German\n",
                      nullptr, "de_DE", false, "", "", ""},
        SelectionCase{"a section without Folder", "[Current]\nCurrentLang=GERMAN\n[GERMAN]\nName=Deutsch\nDll=paravel_de\n",
                      nullptr, "de_DE", false, "", "", ""},
        SelectionCase{"a record without a name", {}, "LTLanguage-noname.ini", "de_DE", false, "", "", ""},
        SelectionCase{"malformed lines: nothing whole", {}, "LTLanguage-malformed.ini", "de_DE", false, "", "", ""},
        SelectionCase{"names in any case, quoted values", {}, "LTLanguage-lowercase.ini", "en_US", true, "Deutsch",
                      "German", "languages/German/paravel_de.qm"}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::to_string(info.index); });

// The 300-character Folder comes back cut to 255 characters, and select still succeeds with the
// cut value.
TEST(LanguageSelection, ValuesAreReadWithABufferOf256)
{
    QTemporaryDir dir;
    const QByteArray longFolder(300, 'f');
    writeFile(dir.filePath("LTLanguage.ini"),
              "[Current]\nCurrentLang=GERMAN\n[GERMAN]\nName=Deutsch\nFolder=" + longFolder + "\nDll=paravel_de\n");
    auto s = language::LanguageSelection::forProgramDir(dir.path());
    ASSERT_TRUE(s.select(QLocale(QLocale::German)));
    EXPECT_EQ(s.folder, QString(255, 'f'));
}

// The same object is used twice, and the file changes between the calls. The second select sees
// FRENCH, a tag with no section, so select reads the file again on each call. It must fail and
// empty the name, folder and catalogPath that the German selection filled in.
TEST(LanguageSelection, AFailedSelectionClearsWhatAnEarlierOneFound)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("LTLanguage.ini"), kFull);
    auto s = language::LanguageSelection::forProgramDir(dir.path());
    ASSERT_TRUE(s.select(QLocale(QLocale::English)));
    writeFile(dir.filePath("LTLanguage.ini"), withCurrent("FRENCH"));
    EXPECT_FALSE(s.select(QLocale(QLocale::English)));
    EXPECT_TRUE(s.name.isEmpty());
    EXPECT_TRUE(s.folder.isEmpty());
    EXPECT_TRUE(s.catalogPath.isEmpty());
}

}  // namespace
