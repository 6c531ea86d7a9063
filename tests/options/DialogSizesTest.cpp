// Every dialog fits a 1024 x 768 screen in each language the program ships, with every button
// on it: made in English and in German, each must open (at its preferred size) and shrink (to
// its least size) within the screen, and no button may lie outside it.
#include "address/EditorDialogs.h"
#include "chrome/CustomizeToolbarDlg.h"
#include "command/ToolButtonTable.h"
#include "desktop/UtilityManagerDlg.h"
#include "favorites/AddFavoriteDialog.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritePropertiesDialog.h"
#include "favorites/OrganizeFavoritesDialog.h"
#include "filter/FilterSheet.h"
#include "groups/GroupFolder.h"
#include "groups/MemberDialog.h"
#include "groups/OrganizeGroupsDialog.h"
#include "options/OptionsSheet.h"
#include "platform/Registry.h"
#include "proxy/CategoryDialog.h"
#include "proxy/ProxyDialog.h"
#include "proxy/ProxyEntryDialog.h"
#include "proxy/ProxyListEditor.h"
#include "settings/SettingsStore.h"

#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The room a dialog has on a 1024 x 768 screen, its title bar and the desktop's panel taken off.
const QSize kRoom(1024, 768 - 60);

// A dialog's name for SCOPED_TRACE and a factory. Each dialog is built only when the loop calls
// make, after SetUp has installed the language.
struct Made {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
};

// Builds D from the forwarded arguments and returns it as a QDialog pointer, so one list can hold
// every dialog type.
template <class D, class... A>
std::unique_ptr<QDialog> dialog(A&&... args)
{
    return std::unique_ptr<QDialog>(new D(std::forward<A>(args)...));
}

// The parameter is "English" or "German"; only "German" installs a translator.
class DialogSizesTest : public testing::TestWithParam<const char*> {
protected:
    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before registry and store use its
    // path.
    platform::Registry registry{dir.filePath("registry.json")};
    settings::SettingsStore store{folderOf(dir), registry};
    ScriptedPrompter prompter;
    QTranslator german;

    void SetUp() override
    {
        // The store is initialised and loaded before any dialog reads its values.
        store.initialise();
        store.loadAll();
        store.loadSecond();
        if (QString::fromLatin1(GetParam()) == QLatin1String("German")) {
            // If the built German catalog fails to load, the test stops here rather than checking
            // English texts under the German name.
            ASSERT_TRUE(german.load(QStringLiteral(PARAVEL_LANGUAGES_DIR "/German/paravel_de.qm")));
            QCoreApplication::installTranslator(&german);
        }
    }
    // This runs for both languages; in English runs, german was never installed.
    void TearDown() override { QCoreApplication::removeTranslator(&german); }

    std::vector<Made> dialogs()
    {
        const settings::Settings& v = store.values();
        // favorites and proxies are fixture members, so the objects the dialogs take by reference
        // outlive the loop. Each call to dialogs() makes them anew.
        favorites = std::make_unique<favorites::FavoritePlaces>(dir.filePath("Favorites"), registry);
        QDir().mkpath(dir.filePath("Favorites"));
        QDir().mkpath(dir.filePath("groups"));
        proxies = std::make_unique<proxy::ProxyListEditor>(v.proxies, proxy::ProxyListEditor::Start{});
        // The lambdas capture by reference, including v and the fixture. They must be called while
        // both live, as the test's loop does.
        return {
            {"Options", [&] { return dialog<options::OptionsSheet>(v, options::OptionsSheet::Lists{{"FlashGet"}, 0, {"http://a/"}}, folderOf(dir)); }},
            {"Filter", [&] { return dialog<filter::FilterSheet>(filter::FilterSheet::Values{}); }},
            {"Customize Toolbar", [&] { return dialog<chrome::CustomizeToolbarDlg>(command::toolBarOrder(store.readToolBarButtons()), v, folderOf(dir)); }},
            {"Utilities", [&] { return dialog<desktop::UtilityManagerDlg>(v.utilities, prompter); }},
            {"Add Favorite", [&] { return dialog<favorites::AddFavoriteDialog>(dir.filePath("Favorites"), prompter); }},
            {"Favorite Properties", [&] { return dialog<favorites::FavoritePropertiesDialog>("Name", "http://a/", true); }},
            {"Organize Favorites", [&] { return dialog<favorites::OrganizeFavoritesDialog>(*favorites, prompter); }},
            {"Input Alias", [&] { return dialog<address::InputAliasDialog>("a", "http://a/"); }},
            {"Aliases", [&] { return dialog<address::AliasDialog>(address::StringTable{{"a", "http://a/"}}, prompter); }},
            {"Shortcuts", [&] { return dialog<address::ShortcutsDialog>(std::array<QString, 11>{}, QString()); }},
            {"Quick Search", [&] { return dialog<address::QuickSearchDialog>(address::StringTable{{"g", "http://g/%s"}}, "http://s/", prompter); }},
            {"Open", [&] { return dialog<address::OpenAddressDialog>(QStringList{"http://a/"}, prompter); }},
            {"Proxies", [&] { return dialog<proxy::ProxyDialog>(*proxies, prompter); }},
            {"Proxy Category", [&] { return dialog<proxy::CategoryDialog>(v.proxies, true); }},
            {"Proxy Entry", [&] { return dialog<proxy::ProxyEntryDialog>(settings::ProxyRecord{}); }},
            {"Organize Groups", [&] { return dialog<groups::OrganizeGroupsDialog>(groups::GroupFolder(dir.filePath("groups")), QString(), prompter, nullptr, [](const QString&) {}); }},
            {"Group Member", [&] { return dialog<groups::MemberDialog>(groups::GroupMember{}); }},
        };
    }

    std::unique_ptr<favorites::FavoritePlaces> favorites;
    std::unique_ptr<proxy::ProxyListEditor> proxies;
};

}  // namespace

TEST_P(DialogSizesTest, EveryDialogFitsTheScreenWithEveryButton)
{
    for (const Made& m : dialogs()) {
        SCOPED_TRACE(m.name);
        std::unique_ptr<QDialog> d = m.make();
        const QSize wanted = d->sizeHint();
        // The least size is, in each dimension, the larger of the layout's minimum hint and any
        // fixed minimum.
        const QSize least = d->minimumSizeHint().expandedTo(d->minimumSize());
        EXPECT_LE(wanted.width(), kRoom.width()) << "opens " << wanted.width() << " wide";
        EXPECT_LE(wanted.height(), kRoom.height()) << "opens " << wanted.height() << " high";
        EXPECT_LE(least.width(), kRoom.width()) << "is never narrower than " << least.width();
        EXPECT_LE(least.height(), kRoom.height()) << "is never lower than " << least.height();
        // Laid out as it opens on that screen, every button is inside the dialog.
        d->resize(wanted.boundedTo(kRoom));
        d->show();
        QCoreApplication::processEvents();
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
            // Hidden buttons and buttons without text are skipped; only labelled buttons the user
            // can see must fit.
            if (!b->isVisibleTo(d.get()) || b->text().isEmpty())
                continue;
            // The button's corner is mapped into dialog coordinates, so buttons nested inside
            // group boxes or tabs are measured against the dialog itself.
            const QRect at(b->mapTo(d.get(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(d->rect().contains(at)) << b->text().toStdString() << " lies outside the dialog";
        }
    }
}

// Every dialog is checked once in English and once in German.
INSTANTIATE_TEST_SUITE_P(Languages, DialogSizesTest, testing::Values("English", "German"));
