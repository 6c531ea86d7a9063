#include "tools/SaveNames.h"
#include "tools/SavePlan.h"
#include "tools/SavedPageHeader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

using namespace tools;
using Form = page::CWebBrowser2::SaveForm;

namespace {

struct NameCase {
    const char* address;
    const char* autoSaveName;   // stem + extension as Auto Save keeps it
    const char* quickSaveName;  // as Quick Save keeps it
};

// File names from addresses: the last path element, a trailing '/' dropped, ':' made '_',
// cut at '?', the extension kept or made ".htm".
const NameCase kNames[] = {
    {"http://www.site.com/dir/page.html", "page.html", "page.html"},
    {"http://www.site.com/dir/", "dir.htm", "dir.htm"},
    {"http://www.site.com/a/b.asp?x=1&y=2", "b.htm", "b.htm"},
    {"http://www.site.com/pic.JPG", "pic.jpg", "pic.htm"},
    {"http://www.site.com/anim.gif", "anim.gif", "anim.htm"},
    {"http://www.site.com/pic.png", "pic.htm", "pic.htm"},
    {"http://www.site.com/x.shtml", "x.shtml", "x.htm"},
    {"http://www.site.com/a:b.htm", "a_b.htm", "a_b.htm"},
    {"http://www.site.com", "www.site.htm", "www.site.htm"},
    {"http://www.site.com/?q=1", "index.htm", "index.htm"},
    {"http://www.site.com/noext", "noext.htm", "noext.htm"},
    {"http://www.site.com/..", "..htm", "..htm"},
    {"http://www.site.com/doc.html#part", "doc.html", "doc.html"},  // the part of the page names nothing
    {"http://www.site.com/dir/#top", "index.htm", "index.htm"},
};

TEST(SaveNamesTest, FileNamesFromAddresses)
{
    for (const NameCase& c : kNames) {
        const QString file = SaveNames::fromAddress(c.address);
        const auto a = SaveNames::withExtension(file, SaveNames::autoSaveExtensions());
        const auto q = SaveNames::withExtension(file, SaveNames::quickSaveExtensions());
        EXPECT_EQ(a.stem + a.extension, c.autoSaveName) << c.address;
        EXPECT_EQ(q.stem + q.extension, c.quickSaveName) << c.address;
        EXPECT_FALSE(file.contains('/')) << c.address;
    }
}

TEST(SaveNamesTest, UniqueNamesCountUp)
{
    QSet<QString> taken;
    auto isTaken = [&](const QString& n) { return taken.contains(n); };
    EXPECT_EQ(SaveNames::unique("name", ".htm", isTaken), "name.htm");
    taken << "name.htm";
    EXPECT_EQ(SaveNames::unique("name", ".htm", isTaken), "name[1].htm");
    taken << "name[1].htm" << "name[2].htm";
    EXPECT_EQ(SaveNames::unique("name", ".htm", isTaken), "name[3].htm");
}

// A name long in bytes (each Cyrillic letter is two, each CJK character three) is cut on a
// character boundary, so that the file's name, with "[n]", its extension, and the "_files"
// folder beside it, stays within the file system's 255 bytes.
TEST(SaveNamesTest, NamesLongInBytesFitTheFileSystem)
{
    for (const QString& title : {QString(130, QChar(0x0436)), QString(85, QChar(0x4E2D)), QString(300, QChar('a')),
                                 QString::fromUtf8("\xF0\x9F\x98\x80").repeated(70)}) {
        const auto q = SaveNames::withExtension(SaveNames::fromAddress("http://x/" + title + ".html"), SaveNames::quickSaveExtensions());
        const QString name = SaveNames::unique(q.stem, q.extension, [](const QString& n) { return !n.contains('['); });
        EXPECT_LE((name + "_files").toUtf8().size(), 255) << name.size();
        EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name) << "no character cut in two";
        EXPECT_TRUE(name.endsWith("[1].html"));
    }
}

// A page saved whole puts its pictures in "<name>_files": a name whose folder another saved
// page has ("index.htm" before "index.html") is passed over.
TEST(SaveNamesTest, ANameWhosePictureFolderIsTakenIsPassedOver)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    QDir().mkpath(folder + "index_files");
    const SavePlan plan = planQuickSave("http://host/index.html", folder, [](const QString& p) { return QFileInfo::exists(p); });
    EXPECT_EQ(plan.path, folder + "index[1].html");
}

struct SiteCase {
    const char* address;
    const char* folder;  // "" : no folder of its own
};

// Site folders: the name of www.name.tld, a numeric host whole, and nothing for an address
// that would lead out of the save folder or give no name.
const SiteCase kSites[] = {
    {"http://www.name.com/page.htm", "name"},
    {"HTTP://WWW.Name.COM/", "name"},
    {"https://name.org/a/b", "org"},
    {"http://10.0.0.1/page", "10.0.0.1"},
    {"http://127.0.0.1:8080/page", "127.0.0.1:8080"},
    {"http://www.name.com:/x", "name"},
    {"file:///home/user/page.htm", "home"},
    {"http://../etc/passwd", ""},
    {"http://./x", ""},
    {"http:///x", "x"},
    {"about:blank", "blank"},
    {"http:\\\\..\\..\\x", ""},
    {"http://a.../x", ""},
};

TEST(SaveNamesTest, SiteFolders)
{
    for (const SiteCase& c : kSites)
        EXPECT_EQ(SaveNames::siteFolder(c.address), c.folder) << c.address;
    EXPECT_EQ(SaveNames::siteFolder(QString("http://") + QChar(0) + "/"), "");
}

struct PlanCase {
    const char* address;
    int mode;
    bool bySite;
    const char* path;  // under /save/
    Form form;
    bool fetch;
    bool header;
};

const PlanCase kPlans[] = {
    {"http://www.site.com/a/page.html", 0, false, "page.html", Form::Complete, false, false},
    {"http://www.site.com/a/page.html", 1, false, "page.mht", Form::Archive, false, false},
    {"http://www.site.com/a/page.php", 2, false, "page.htm", Form::HtmlOnly, false, false},
    {"http://www.site.com/a/pic.gif", 2, false, "pic.gif", Form::HtmlOnly, true, false},
    {"http://www.site.com/a/pic.png", 2, false, "pic.htm", Form::HtmlOnly, false, false},
    {"http://www.site.com/a/page.shtml", 3, false, "page.htm", Form::Complete, false, true},
    {"file:///home/u/page.html", 3, false, "page.html", Form::Complete, false, false},
    {"http://www.site.com/a/page.html", 4, false, "page.html", Form::HtmlOnly, false, false},
    {"http://www.site.com/a/page.html", 0, true, "site/page.html", Form::Complete, false, false},
    {"http://10.0.0.1/x/", 2, true, "10.0.0.1/x.htm", Form::HtmlOnly, false, false},
    {"http://../../etc/cron.d", 2, true, "cron.htm", Form::HtmlOnly, false, false},
};

TEST(SaveNamesTest, AutoSavePlans)
{
    for (const PlanCase& c : kPlans) {
        const SavePlan plan = planAutoSave(c.address, c.mode, "/save/", c.bySite, [](const QString&) { return false; });
        EXPECT_EQ(plan.path, QString("/save/") + c.path) << c.address << " mode " << c.mode;
        EXPECT_TRUE(plan.path.startsWith(plan.folder)) << c.address;
        EXPECT_EQ(plan.form, c.form) << c.address << " mode " << c.mode;
        EXPECT_EQ(plan.fetch, c.fetch) << c.address << " mode " << c.mode;
        EXPECT_EQ(plan.header, c.header) << c.address << " mode " << c.mode;
    }
}

TEST(SaveNamesTest, SecondSaveOfAPageGetsTheNextNumber)
{
    QSet<QString> written;
    auto taken = [&](const QString& p) { return written.contains(p); };
    for (const char* expected : {"/save/name.htm", "/save/name[1].htm", "/save/name[2].htm"}) {
        const SavePlan plan = planAutoSave("http://host/dir/name/", 2, "/save/", false, taken);
        EXPECT_EQ(plan.path, expected);
        written << plan.path;
    }
}

TEST(SaveNamesTest, DownloadLineStandsOnceAtTheTop)
{
    const QByteArray page = "<html><body>x</body></html>";
    const QByteArray once = SavedPageHeader::prepend(page, "http://host/a.htm");
    EXPECT_EQ(once, "<!--Download from http://host/a.htm -->\n" + page);
    EXPECT_EQ(SavedPageHeader::prepend(once, "http://host/a.htm"), once);
    // An address cannot close the comment and put markup of its own into the saved page.
    const QByteArray hostile = SavedPageHeader::line("http://host/a?x=--><script>alert(1)</script>");
    EXPECT_EQ(hostile.count("-->"), 1);
    EXPECT_FALSE(hostile.contains("<script"));
    EXPECT_TRUE(hostile.endsWith(" -->\n"));
}

}  // namespace
