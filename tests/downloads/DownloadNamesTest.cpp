#include "downloads/DownloadNames.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace downloads;

TEST(DownloadNames, ServerNamesAreCleaned)
{
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"report.zip", "report.zip"},
        {"../../evil.sh", "evil.sh"},
        {"/etc/passwd", "passwd"},
        {"..\\..\\evil.bat", "evil.bat"},
        {".bashrc", "bashrc"},
        {"...hidden.txt", "hidden.txt"},
        {"a\nb\tc\x7f.txt", "abc.txt"},
        {"  spaced name.pdf  ", "spaced name.pdf"},
        {"", "download"},
        {"..", "download"},
        {"dir/", "download"},
        {"\x01\x02", "download"},
        {"ünïcode ファイル.txt", "ünïcode ファイル.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadNames::clean(QString::fromUtf8(c.given)).toStdString(), c.kept) << c.given;
}

TEST(DownloadNames, AnExistingFileIsNeverTaken)
{
    const struct {
        const char* name;
        QStringList onDisk;
        const char* chosen;
    } cases[] = {
        {"a.zip", {}, "a.zip"},
        {"a.zip", {"a.zip"}, "a (1).zip"},
        {"a.zip", {"a.zip", "a (1).zip"}, "a (2).zip"},
        {"a.zip", {"a.zip.part"}, "a (1).zip"},
        {"a.zip", {"a.zip", "a (1).zip.part"}, "a (2).zip"},
        {"README", {"README"}, "README (1)"},
        {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar (1).gz"},
    };
    for (const auto& c : cases) {
        const QSet<QString> disk(c.onDisk.begin(), c.onDisk.end());
        EXPECT_EQ(DownloadNames::available(c.name, [&](const QString& n) { return disk.contains(n); }).toStdString(),
                  c.chosen)
            << c.name << " beside " << c.onDisk.join(", ").toStdString();
    }
    EXPECT_EQ(DownloadNames::partial("a.zip"), "a.zip.part");
}

TEST(DownloadToolRules, WhichAddressesTheToolTakes)
{
    const QString list = ".ZIP;.EXE;.TAR;.A??";
    const struct {
        const char* address;
        bool taken;
    } cases[] = {
        {"http://h/file.zip", true},
        {"http://h/file.ZiP", true},
        {"http://h/file.arj", true},
        {"http://h/file.html", false},
        {"http://h/file.asp", false},
        {"http://h/file.png", false},
        {"http://h/dir.zip/page", false},
        {"http://h/get?file.zip", false},
        {"http://h/get.jsp?f=file.zip", true},
        {"http://h/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadToolRules::takes(c.address, list), c.taken) << c.address;
}

TEST(DownloadToolRules, TheAddressIsOneArgumentAndNoShellRunsIt)
{
    EXPECT_EQ(DownloadToolRules::commandLine("\"/opt/my tool/get\" --quiet", "http://h/a.zip?x=1;rm -rf ~"),
              QStringList({"/opt/my tool/get", "--quiet", "http://h/a.zip?x=1;rm -rf ~"}));
    EXPECT_TRUE(DownloadToolRules::commandLine("  ", "http://h/a.zip").isEmpty());
}
