/*
 * Tests loading a language catalog from a program folder whose LTLanguage.ini picks German.
 * GermanFolder writes the index file and, if asked, copies in the German .qm the build made; each
 * test loads the folder through LanguageCatalogs and reads texts back through
 * QCoreApplication::translate. The first test shows that the translation and the language folder
 * in force last only as long as the LanguageCatalogs object. The other tests cover a missing or
 * broken catalog, Qt's own button texts, German menu key letters that must not clash with each
 * other or with Alt shortcuts, and how sideFilePath chooses between the language folder and the
 * program folder.
 */
#include "TestFiles.h"

#include "command/MenuLayout.h"
#include "language/LanguageCatalogs.h"
#include "language/SideFiles.h"

#include <QCoreApplication>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Looks up the File menu title in the "Menu" context, so a test can tell whether the German
// catalog is in force: "Da&tei" when it is, "&File" when it is not.
QString fileMenu()
{
    return QCoreApplication::translate("Menu", "&File");
}

// A program folder whose LTLanguage.ini chooses German, with the German catalog the build made
// (or without it).
struct GermanFolder {
    QTemporaryDir dir;
    // CurrentLang picks the GERMAN section, whose Folder and Dll place the catalog at
    // languages/German/paravel_de.qm. The folder is made even without a catalog, so the failure
    // tests have a folder but no usable file in it.
    explicit GermanFolder(bool withCatalog = true)
    {
        writeFile(dir.filePath("LTLanguage.ini"),
                  "[Current]\nCurrentLang=GERMAN\n[GERMAN]\nName=Deutsch\nFolder=German\nDll=paravel_de\n");
        QDir().mkpath(dir.filePath("languages/German"));
        if (withCatalog)
            QFile::copy(QStringLiteral(PARAVEL_GERMAN_CATALOG), dir.filePath("languages/German/paravel_de.qm"));
    }
};

TEST(LanguageCatalogs, TheChosenCatalogTranslatesUntilItGoes)
{
    GermanFolder german;
    {
        // The inner scope ends the life of catalogs at its closing brace, so the checks after the
        // block see what destroying it undoes.
        language::LanguageCatalogs catalogs;
        ASSERT_TRUE(catalogs.load(german.dir.path()));
        EXPECT_EQ(fileMenu(), QStringLiteral("Da&tei"));
        EXPECT_EQ(catalogs.name(), QStringLiteral("Deutsch"));
        EXPECT_EQ(catalogs.folder(), folderOf(german.dir) + "languages/German/");
        EXPECT_EQ(language::languageFolderInForce(), catalogs.folder());
        // Called with only the program folder, sideFilePath still returns the language folder's
        // copy, so it takes the folder in force from the loaded catalogs.
        EXPECT_EQ(language::sideFilePath(folderOf(german.dir), QStringLiteral("paravel_de.qm")),
                  catalogs.folder() + "paravel_de.qm");
    }
    // Once catalogs is gone, the English source text comes back and no language folder is in
    // force.
    EXPECT_EQ(fileMenu(), QStringLiteral("&File"));
    EXPECT_TRUE(language::languageFolderInForce().isEmpty());
}

TEST(LanguageCatalogs, AMissingCatalogLeavesTheProgramEnglish)
{
    GermanFolder german(false);
    language::LanguageCatalogs catalogs;
    // With no .qm file, load returns false, installs nothing and leaves folder empty.
    EXPECT_FALSE(catalogs.load(german.dir.path()));
    EXPECT_EQ(fileMenu(), QStringLiteral("&File"));
    EXPECT_TRUE(catalogs.folder().isEmpty());
    EXPECT_TRUE(language::languageFolderInForce().isEmpty());
}

TEST(LanguageCatalogs, ACatalogThatIsNoCatalogLeavesTheProgramEnglish)
{
    GermanFolder german(false);
    // The file exists but is not a catalog; load must fail rather than install it, and the text
    // stays English.
    writeFile(german.dir.filePath("languages/German/paravel_de.qm"), "this is not a catalog");
    language::LanguageCatalogs catalogs;
    EXPECT_FALSE(catalogs.load(german.dir.path()));
    EXPECT_EQ(fileMenu(), QStringLiteral("&File"));
}

TEST(LanguageCatalogs, QtsOwnTextsFollowTheLanguage)
{
    GermanFolder german;
    language::LanguageCatalogs catalogs;
    ASSERT_TRUE(catalogs.load(german.dir.path()));
    // The standard buttons of every question come from Qt's catalog of the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

// The key letter of a menu text, lower case; null when it has none.
QChar keyLetter(const QString& text)
{
    // The loop stops one character before the end, so text[i + 1] is always valid and a trailing
    // '&' gives no letter. "&&" is a literal ampersand, and ++i skips its second '&'. Example: in
    // "Save && &Quit" the pair at 5 and 6 is skipped, and the '&' at 8 returns 'q'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&')
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// Letters that Alt already takes in the key tables: a menu title with one of them never opens.
QSet<QChar> altLetters(const std::vector<command::MenuEntry>& entries, QSet<QChar> letters = {})
{
    // Only five-character keys beginning with "Alt+" count, such as "Alt+D". "Alt+F4" and
    // "Ctrl+Alt+X" are skipped.
    auto add = [&letters](const char* key) {
        const QString k = QString::fromLatin1(key);
        if (k.size() == 5 && k.startsWith(QLatin1String("Alt+")))
            letters << k[4].toLower();
    };
    for (const command::MenuEntry& e : entries) {
        if (e.shortcut)
            add(e.shortcut);
        // The set is passed through each submenu and handed back. keyBindings() is added again at
        // every level of recursion, which changes nothing because letters is a set.
        letters = altLetters(e.children, letters);
    }
    for (const command::KeyBinding& b : command::keyBindings())
        for (const char* key : b.keys)
            add(key);
    return letters;
}

// Letters only need to be distinct among the entries of one menu. Each submenu is checked with a
// fresh empty set, and only the top level starts with the letters in `taken`.
void expectDistinctLetters(const std::vector<command::MenuEntry>& entries, const QString& menu, QSet<QChar> taken)
{
    for (const command::MenuEntry& e : entries) {
        if (!e.text)
            continue;
        // Uses the same "Menu" context as the menu texts, so with the catalog loaded it checks the
        // German wording.
        const QString text = QCoreApplication::translate("Menu", e.text);
        const QChar letter = keyLetter(text);
        if (!letter.isNull()) {
            EXPECT_FALSE(taken.contains(letter)) << "in " << menu.toStdString() << ", \"" << text.toStdString()
                                                 << "\" takes a key letter already in use";
            taken << letter;
        }
        if (!e.children.empty())
            expectDistinctLetters(e.children, text, {});
    }
}

TEST(LanguageCatalogs, EveryGermanMenuKeyLetterOpensOneThing)
{
    GermanFolder german;
    language::LanguageCatalogs catalogs;
    ASSERT_TRUE(catalogs.load(german.dir.path()));
    // The menu bar's titles must also avoid every letter an Alt+letter shortcut already uses. The
    // tab menu starts with no letters taken.
    expectDistinctLetters(command::mainMenu(), QStringLiteral("the menu bar"), altLetters(command::mainMenu()));
    expectDistinctLetters(command::tabMenu(), QStringLiteral("the tab menu"), {});
}

// Which folder a side file comes from.
struct SideFileCase {
    const char* what;
    const char* inLanguage;  // made in the language folder; nullptr: nothing
    // Whether the language folder is passed to sideFilePath; false passes an empty string.
    bool languageInForce;
    const char* name;
    // The expected answer: true for the language folder's path, false for the program folder's
    // path.
    bool fromLanguage;
};

// Makes gtest print a case by its description instead of its raw bytes.
void PrintTo(const SideFileCase& c, std::ostream* os)
{
    *os << c.what;
}

class SideFilesTest : public testing::TestWithParam<SideFileCase> {};

TEST_P(SideFilesTest, TheLanguagesOwnCopyComesFirst)
{
    const SideFileCase& c = GetParam();
    QTemporaryDir dir;
    const QString program = folderOf(dir);
    const QString language = program + "languages/German/";
    QDir().mkpath(language);
    // A name ending in '/' is made as a directory, so a folder such as bitmaps/ is looked up the
    // same way as a file.
    if (c.inLanguage) {
        const QString made = language + c.inLanguage;
        if (made.endsWith('/'))
            QDir().mkpath(made);
        else
            writeFile(made, "x");
    }
    // The result is always a full path, even when the file is in neither folder. "The language has
    // none" expects program + resource.htm, and that file was never made.
    const QString expected = (c.fromLanguage ? language : program) + c.name;
    // An empty language folder means none is in force, and then the program folder is chosen even
    // though the file exists in the language folder ("no language in force").
    EXPECT_EQ(language::sideFilePath(program, c.languageInForce ? language : QString(), QString::fromLatin1(c.name)),
              expected)
        << c.what;
}

// Cases are named by their index because gtest names allow only letters, digits and underscores,
// and the descriptions have spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, SideFilesTest,
    testing::Values(SideFileCase{"the language brings its own", "search.htm", true, "search.htm", true},
                    SideFileCase{"the language has none", "search.htm", true, "resource.htm", false},
                    SideFileCase{"no language in force", "urllist.htm", false, "urllist.htm", false},
                    SideFileCase{"a folder of pictures", "bitmaps/", true, "bitmaps/", true},
                    SideFileCase{"no folder of pictures", nullptr, true, "bitmaps/", false}),
    [](const testing::TestParamInfo<SideFileCase>& info) { return std::to_string(info.index); });

}  // namespace
