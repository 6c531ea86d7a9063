#include "favorites/FavoriteDragTree.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FolderListing.h"
#include "favorites/OrganizeFavoritesDialog.h"
#include "platform/Registry.h"

#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "favorites/TreeDrop.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace favorites;

namespace {

// The organiser over a folder of a.url b.url c.url and Work/{x.url y.url z.url}, on screen.
class OrganizeFavoritesDialogTest : public testing::Test {
protected:
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};
    FavoritePlaces places{dir.filePath("Favorites"), registry};
    ScriptedPrompter prompter;
    std::unique_ptr<OrganizeFavoritesDialog> dialog;

    QString fav(const QString& rel = {}) const { return places.root() + rel; }
    void SetUp() override
    {
        for (const char* f : {"a.url", "b.url", "c.url", "Work/x.url", "Work/y.url", "Work/z.url"}) {
            QDir().mkpath(QFileInfo(fav(f)).path());
            writeFile(fav(f), "[InternetShortcut]\r\nURL=http://127.0.0.1/\r\n");
        }
        dialog = std::make_unique<OrganizeFavoritesDialog>(places, prompter);
        dialog->resize(500, 600);
        dialog->show();
    }
    // The names under a folder's item, as the tree shows them.
    QStringList treeShows(const QString& folder) const
    {
        QStringList out;
        QTreeWidgetItem* item = dialog->itemOf(fav(folder));
        for (int i = 0; item && i < item->childCount(); ++i)
            out << item->child(i)->text(0);
        return out;
    }
    // What the folder's menu shows (its record read back).
    QStringList menuShows(const QString& folder) const
    {
        QStringList out;
        for (const FavoriteEntry& e : listFolder(fav(folder), readMenuOrder(places.orderRecord(fav(folder))), false))
            out << e.name;
        return out;
    }
    void drag(const QString& from, const std::function<QPoint(QTreeWidget*, QTreeWidgetItem*)>& where, const QString& onto)
    {
        dialog->choose(fav(from));
        ASSERT_EQ(FavoriteDragTree::pathOf(dialog->tree()->currentItem()), fav(from));
        ASSERT_TRUE(dropSelectionAt(dialog->tree(), where(dialog->tree(), dialog->itemOf(fav(onto)))));
    }
};

}  // namespace

// Dragged through the view into another folder, an item lands where it was dropped, and
// that folder's menu shows it there.
TEST_F(OrganizeFavoritesDialogTest, ADraggedItemLandsWhereItWasDropped)
{
    drag("a.url", topOf, "Work/y.url");  // above y
    EXPECT_FALSE(QFileInfo::exists(fav("a.url")));
    EXPECT_EQ(treeShows("Work/"), (QStringList{"x", "a", "y", "z"}));
    EXPECT_EQ(menuShows("Work/"), (QStringList{"x.url", "a.url", "y.url", "z.url"}));
    EXPECT_EQ(treeShows(""), (QStringList{"Work", "b", "c"}));

    drag("c.url", bottomOf, "Work/x.url");  // below x
    EXPECT_EQ(menuShows("Work/"), (QStringList{"x.url", "c.url", "a.url", "y.url", "z.url"}));

    drag("Work/z.url", middleOf, "");  // on the favorites folder: its end
    EXPECT_EQ(menuShows(""), (QStringList{"Work", "b.url", "z.url"}));

    drag("b.url", topOf, "Work/");  // above the folder Work, in the favorites folder
    EXPECT_EQ(menuShows(""), (QStringList{"b.url", "Work", "z.url"}));
    EXPECT_EQ(treeShows(""), (QStringList{"b", "Work", "z"}));

    drag("z.url", middleOf, "Work/");  // on the middle of Work: into it, at its end
    EXPECT_EQ(treeShows("Work/"), (QStringList{"x", "c", "a", "y", "z"}));
}

// A drop of anything but favorites of this tree (text from elsewhere) changes nothing.
TEST_F(OrganizeFavoritesDialogTest, ADropOfOtherDataIsRefused)
{
    QMimeData text;
    text.setText(fav("a.url"));
    const QPoint to = middleOf(dialog->tree(), dialog->itemOf(fav("Work/")));
    QDropEvent drop(QPointF(to), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog->tree()->viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(QFileInfo::exists(fav("a.url")));
}
