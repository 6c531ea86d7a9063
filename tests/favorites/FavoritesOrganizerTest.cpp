#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesOrganizer.h"
#include "favorites/FolderListing.h"
#include "platform/Registry.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace favorites;

inline void PrintTo(const QStringList& s, std::ostream* os)
{
    *os << '[' << s.join(", ").toStdString() << ']';
}

namespace {

// A favorites folder on disk: a.url b.url c.url, Work/{x.url y.url z.url}, Work/Deep/d.url.
struct OrganizerFolder {
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};
    FavoritePlaces places{dir.filePath("Favorites"), registry};
    FavoritesOrganizer organizer{places};

    OrganizerFolder()
    {
        for (const char* f : {"a.url", "b.url", "c.url", "Work/x.url", "Work/y.url", "Work/z.url", "Work/Deep/d.url"}) {
            QDir().mkpath(QFileInfo(fav(f)).path());
            writeFile(fav(f), "[InternetShortcut]\r\nURL=http://127.0.0.1/\r\n");
        }
    }
    QString fav(const QString& rel = {}) const { return places.root() + rel; }
    // What the folder's menu shows, folders with a '/' after their name.
    QStringList shown(const QString& folder) const
    {
        QStringList out;
        for (const FavoriteEntry& e : listFolder(fav(folder), readMenuOrder(places.orderRecord(fav(folder))), false))
            out << (e.folder ? e.name + "/" : e.name);
        return out;
    }
};

}  // namespace

// A drop puts the items where they were dropped, whether they came from the same folder or
// another, and the folder's record keeps that place.
TEST(FavoritesOrganizer, PlacedItemsTakeTheDropPlaceInTheirNewFolder)
{
    struct Case {
        const char* what;
        QStringList paths;
        QString folder, before;
        QStringList target, root;  // what the target folder and the favorites folder show afterwards
    };
    const QStringList untouched{"Work/", "a.url", "b.url", "c.url"};
    const std::vector<Case> cases = {
        {"a root file into Work before y", {"a.url"}, "Work/", "Work/y.url",
         {"Deep/", "x.url", "a.url", "y.url", "z.url"}, {"Work/", "b.url", "c.url"}},
        {"to the end of Work", {"c.url"}, "Work/", "", {"Deep/", "x.url", "y.url", "z.url", "c.url"},
         {"Work/", "a.url", "b.url"}},
        {"before the first item, two at once in their order", {"c.url", "a.url"}, "Work/", "Work/Deep/",
         {"c.url", "a.url", "Deep/", "x.url", "y.url", "z.url"}, {"Work/", "b.url"}},
        {"inside the same folder: c before a", {"c.url"}, "", "a.url", {"Work/", "c.url", "a.url", "b.url"},
         {"Work/", "c.url", "a.url", "b.url"}},
        {"dropped before itself: it stays", {"b.url"}, "", "b.url", untouched, untouched},
        {"a folder out of Work, to the end", {"Work/Deep/"}, "", "", {"Work/", "a.url", "b.url", "c.url", "Deep/"},
         {"Work/", "a.url", "b.url", "c.url", "Deep/"}},
        {"a folder into itself is refused", {"Work/"}, "Work/Deep/", "", {"d.url"}, untouched},
        {"a path outside the favorites is refused", {"../registry.json"}, "", "", untouched, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrganizerFolder f;
        QStringList paths;
        for (const QString& p : c.paths)
            paths << f.fav(p);
        f.organizer.place(paths, f.fav(c.folder), c.before.isEmpty() ? QString() : f.fav(c.before));
        EXPECT_EQ(f.shown(c.folder), c.target);
        EXPECT_EQ(f.shown(""), c.root);
    }
    // The file keeps its name in the new folder, or takes a free one.
    OrganizerFolder f;
    writeFile(f.fav("Work/a.url"), "[InternetShortcut]\r\nURL=http://127.0.0.1/other\r\n");
    const QStringList placed = f.organizer.place({f.fav("a.url")}, f.fav("Work/"), f.fav("Work/x.url"));
    EXPECT_EQ(placed, QStringList{f.fav("Work/a (2).url")});
    EXPECT_EQ(f.shown("Work/").mid(0, 4), (QStringList{"Deep/", "a.url", "a (2).url", "x.url"}));
}

// A folder that moves or is renamed keeps its own order and that of the folders below it; a
// deleted folder leaves no records behind.
TEST(FavoritesOrganizer, AFolderTakesItsOrderRecordsAlong)
{
    OrganizerFolder f;
    f.organizer.place({f.fav("Work/z.url")}, f.fav("Work/"), f.fav("Work/Deep/"));
    writeFile(f.fav("Work/Deep/e.url"), "[InternetShortcut]\r\nURL=http://127.0.0.1/\r\n");
    f.organizer.place({f.fav("Work/Deep/e.url")}, f.fav("Work/Deep/"), f.fav("Work/Deep/d.url"));
    const QStringList work{"z.url", "Deep/", "x.url", "y.url"};
    ASSERT_EQ(f.shown("Work/"), work);

    const QString renamed = f.organizer.rename(f.fav("Work/"), "Job");
    ASSERT_EQ(renamed, f.fav("Job/"));
    EXPECT_EQ(f.shown("Job/"), work);
    EXPECT_EQ(f.shown("Job/Deep/"), (QStringList{"e.url", "d.url"}));

    QDir().mkpath(f.fav("Box"));
    ASSERT_EQ(f.organizer.move(f.fav("Job/"), f.fav("Box/")), f.fav("Box/Job/"));
    EXPECT_EQ(f.shown("Box/Job/"), work);
    EXPECT_EQ(f.shown("Box/Job/Deep/"), (QStringList{"e.url", "d.url"}));
    EXPECT_FALSE(f.registry.keyExists(platform::Registry::Root::CurrentUser,
                                      "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\MenuOrder\\Favorites\\Job"));

    ASSERT_TRUE(f.organizer.remove(f.fav("Box/Job/")));
    // A new folder of the old name starts sorted.
    QDir().mkpath(f.fav("Box/Job/Deep"));
    writeFile(f.fav("Box/Job/z.url"), "");
    writeFile(f.fav("Box/Job/x.url"), "");
    EXPECT_EQ(f.shown("Box/Job/"), (QStringList{"Deep/", "x.url", "z.url"}));
}
