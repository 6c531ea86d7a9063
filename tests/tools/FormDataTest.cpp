/*
 * Tests FormData's static helpers: scrambling and unscrambling of stored values, saving a page's
 * form fields into a section named by its address, and the general form saved under an empty
 * address, which acts as a fallback. It also checks that the file stays readable only by its owner
 * and that clean deletes it.
 */
#include "tools/FormData.h"

#include "platform/PrivateProfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace tools;

namespace {

TEST(FormDataTest, ScrambledValuesAreCapitalLettersAndComeBack)
{
    // "abc" scrambles to six letters from A to P, two letters for each byte.
    const QString abc = FormData::scramble("abc");
    EXPECT_TRUE(QRegularExpression("^[A-P]{6}$").match(abc).hasMatch()) << abc.toStdString();
    EXPECT_NE(abc, "GBGCGD");  // not the plain bytes
    // The cases cover an empty string, text longer than eight bytes and multi-byte UTF-8.
    for (const QString& text : {QString("abc"), QString(), QString("longer than eight bytes"), QString::fromUtf8("Grüße €")})
        EXPECT_EQ(FormData::unscramble(FormData::scramble(text)), text);
    // Letters outside the alphabet count as 0 instead of failing.
    EXPECT_EQ(FormData::unscramble("!!").size(), 1);
}

class FormFileTest : public testing::Test {
protected:
    static int modeOf(const QString& file)
    {
        struct stat st {};
        // Returns the permission bits, or -1 when stat fails, for example on a missing file.
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
    QTemporaryDir dir;
    QString path = dir.filePath("LTFormData.ini");
    QString read(const char* section, const char* key)
    {
        return QString::fromStdString(platform::PrivateProfile(path).readString(section, key, "(none)"));
    }
};

TEST_F(FormFileTest, SavingAPageTwiceReplacesItsSection)
{
    // save returns the number of fields written; the second save replaces the whole section, so
    // city is gone.
    EXPECT_EQ(FormData::save(path, "http://a/", {{"user", "ann"}, {"city", "Rome"}}), 2);
    EXPECT_EQ(FormData::save(path, "http://a/", {{"user", "bob"}}), 1);
    EXPECT_EQ(FormData::valuesFor(path, "http://a/"), (QMap<QString, QString>{{"user", "bob"}}));
    EXPECT_EQ(read("http://a/", "city"), "(none)");
}

TEST_F(FormFileTest, GeneralFormMergesAndAPagesOwnSectionWins)
{
    FormData::save(path, "", {{"user", "ann"}, {"city", "Rome"}});
    // Saves to the general form merge: user is overwritten, city is kept and zip is added.
    FormData::save(path, "", {{"user", "bob"}, {"zip", "123"}});
    EXPECT_EQ(FormData::valuesFor(path, "http://other/"),
              (QMap<QString, QString>{{"user", "bob"}, {"city", "Rome"}, {"zip", "123"}}));
    // A page of its own never takes a general value, even for a name it lacks.
    FormData::save(path, "http://a/", {{"user", "own"}});
    EXPECT_EQ(FormData::valuesFor(path, "http://a/"), (QMap<QString, QString>{{"user", "own"}}));
}

TEST_F(FormFileTest, LaterFieldOfTheSameNameDecidesAndEmptyStaysEmpty)
{
    // The later "q" wins and the empty value is kept as an empty string, not dropped.
    FormData::save(path, "http://a/", {{"q", "first"}, {"q", "second"}, {"empty", ""}});
    EXPECT_EQ(FormData::valuesFor(path, "http://a/"), (QMap<QString, QString>{{"q", "second"}, {"empty", ""}}));
}

TEST_F(FormFileTest, FileIsTheOwnersOnlyAndCleanDeletesIt)
{
    FormData::save(path, "http://a/", {{"user", "ann"}});
    EXPECT_EQ(modeOf(path), 0600);
    // A file left readable by others is made private again before it is written.
    ::chmod(QFile::encodeName(path).constData(), 0644);
    FormData::save(path, "http://b/", {{"user", "bob"}});
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(FormData::valuesFor(path, "http://a/").value("user"), "ann");
    // After clean the file is gone, and reading from a missing file gives an empty map.
    EXPECT_TRUE(FormData::clean(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(FormData::valuesFor(path, "http://a/").isEmpty());
}

}  // namespace
