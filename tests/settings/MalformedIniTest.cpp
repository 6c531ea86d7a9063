/*
 * Loads each ini file in the fixture's malformed/ folder in turn, checking MaxWins and the pop-up
 * list against the values expected for that file. Loading must leave the file's bytes untouched,
 * and a full save must read back the same values. Further tests pick single malformed files to
 * check fallback for each key, repeated sections, long lines and mixed line ends, and a folder in
 * place of the settings file.
 */
#include "StoreFixture.h"

#include <QFile>

using namespace settings;

namespace {

struct MalformedCase {
    const char* file;
    int maxWins;        // what MaxWins reads as
    QStringList popups; // what the pop-up list reads as
};

// Lets googletest show a failing case by its file name instead of dumping the struct's bytes.
void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.file;
}

class MalformedIni : public StoreTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedIni, LoadsWithDefaultsOrTheFirstReadableValue)
{
    const MalformedCase& c = GetParam();
    ASSERT_TRUE(QFile::copy(fixture("malformed/") + c.file, iniPath()));
    const QByteArray before = readFile(iniPath());
    auto store = started();
    EXPECT_EQ(store->values().maxWins, c.maxWins);
    EXPECT_EQ(store->values().popups, c.popups);
    // The bytes copied in before loading must be unchanged, so reading a malformed file writes
    // nothing back.
    EXPECT_EQ(readFile(iniPath()), before) << "loading never writes";
    // A full save of what was read is read back the same.
    ASSERT_TRUE(store->saveAll());
    auto again = started();
    EXPECT_EQ(again->values().maxWins, c.maxWins);
    EXPECT_EQ(again->values().popups, c.popups);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedIni,
    testing::Values(MalformedCase{"truncated.ini", 42, {}},
                    MalformedCase{"binary.ini", 42, {"http://ads.example/*"}},
                    MalformedCase{"longlines.ini", 42, {QString("http://example.org/") + QString(2080, 'a'), "second"}},
                    MalformedCase{"noequals.ini", 100, {"real"}},
                    MalformedCase{"duplicates.ini", 42, {"first", "two"}},
                    MalformedCase{"repeated_sections.ini", 42, {"a"}},
                    MalformedCase{"mixed_eol.ini", 42, {"p1", "p2"}},
                    MalformedCase{"wrongtypes.ini", 100, {}},
                    MalformedCase{"bom.ini", 42, {"first"}},
                    MalformedCase{"bracket_names.ini", 42, {"first"}},
                    MalformedCase{"padded_names.ini", 42, {"first"}},
                    MalformedCase{"utf16le.ini", 42, {"first"}},
                    MalformedCase{"utf16be.ini", 42, {"first"}},
                    MalformedCase{"case_keys.ini", 42, {"first"}}),
    [](const testing::TestParamInfo<MalformedCase>& i) {
        // The test name is the file name cut at its first dot, so "repeated_sections.ini" gives
        // "repeated_sections".
        std::string name = i.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace

// Each unusable value falls back on its own, while readable keys in the same file still load. An
// empty value also takes the default.
TEST_F(StoreTest, MalformedValuesFallBackPerKey)
{
    ASSERT_TRUE(QFile::copy(fixture("malformed/wrongtypes.ini"), iniPath()));
    auto store = started();
    const Settings& v = store->values();
    EXPECT_EQ(v.tabSize, 17);
    EXPECT_TRUE(v.enablePop) << "empty value: default";
    EXPECT_EQ(v.enableProxy, -1);
    EXPECT_EQ(v.goHome, INT_MAX);
    ASSERT_EQ(v.bands.size(), 1u);
    EXPECT_FALSE(v.bands[0].rectValid);
    EXPECT_TRUE(store->readLastVisit().isEmpty());
}

TEST_F(StoreTest, RepeatedSectionsAndLongLinesKeepTheirFirstReadableValue)
{
    ASSERT_TRUE(QFile::copy(fixture("malformed/repeated_sections.ini"), iniPath()));
    // Only the first [Settings] section is read, so its TabSize of 20 wins.
    EXPECT_EQ(started()->values().tabSize, 20) << "TabSize of the second [Settings] is not read";

    QFile::remove(iniPath());
    ASSERT_TRUE(QFile::copy(fixture("malformed/longlines.ini"), iniPath()));
    // A value over two thousand characters is read whole, not cut short.
    EXPECT_EQ(started()->values().startGroup.size(), 2099);

    QFile::remove(iniPath());
    ASSERT_TRUE(QFile::copy(fixture("malformed/mixed_eol.ini"), iniPath()));
    auto store = started();
    EXPECT_EQ(store->values().tabSize, 21);
    EXPECT_EQ(store->values().aliases, (std::map<QString, QString>{{"home", "http://home.example/"}}));
}

// The load fails, but the store still starts on defaults. Both kinds of save refuse to write, and
// the folder is left as it was.
TEST_F(StoreTest, AnUnreadableSettingsFileIsNeitherCrashedOnNorOverwritten)
{
    QDir().mkdir(iniPath());  // the settings "file" is a folder
    auto store = started();
    EXPECT_EQ(store->values().maxWins, 100);
    EXPECT_FALSE(store->saveAll());
    EXPECT_FALSE(store->writeKey(&settings::Settings::running));
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}
