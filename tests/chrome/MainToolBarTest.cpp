/*
 * Exercises the main toolbar, its Customize dialog and the bar background menu on a frame that
 * FrameFixture builds with scripted browsers. SetUp writes four generated picture strips into a
 * bitmaps folder before the frame is made, so the bar has pictures from its first build. Tests
 * then change settings through the store, which rebuilds the bar, and inspect the buttons, their
 * menus and the router's command states. Drop-down menus are filled on aboutToShow, so tests emit
 * that signal before reading their items.
 */
#include "chrome/BarBackground.h"
#include "chrome/CustomizeToolbarDlg.h"
#include "chrome/MainToolBar.h"

#include "command/CommandIds.h"
#include "frame/CChildFrame.h"
#include "frame/DropDownMenus.h"
#include "frame/FrameBars.h"
#include "page/CParavelView.h"
#include "frame/FrameMenus.h"

#include "FrameFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

using chrome::MainToolBar;
using S = settings::Settings;

namespace {

// A strip of `count` pictures of `size` pixels: picture i is filled with a colour of its own
// and keeps a magenta (or, in a PNG, transparent) corner.
void writeStrip(const QString& path, int count, int size, const char* format)
{
    // Transparency comes from the alpha channel in a PNG and from the magenta fill in a BMP, which
    // the loader is expected to make see-through.
    const bool png = QByteArray(format) == "PNG";
    QImage strip(count * size, size, png ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    strip.fill(png ? QColor(Qt::transparent) : QColor(255, 0, 255));
    for (int i = 0; i < count; ++i) {
        // Filling starts at 2, which leaves two rows and two columns of each picture in the
        // background colour; picture 39, for example, gets qRgb(195, 100, 200).
        for (int y = 2; y < size; ++y) {
            for (int x = 2; x < size; ++x)
                strip.setPixel(i * size + x, y, qRgb(i * 5, 100, 200));
        }
    }
    strip.save(path, format);
}

class MainToolBarTest : public FrameFixture {
protected:

    void SetUp() override
    {
        QDir(dir.path()).mkpath("bitmaps");
        // Large strips hold pictures 21 pixels square and small strips 16; each strip has 40
        // pictures, indices 0 to 39.
        writeStrip(dir.filePath("bitmaps/hottoolb.bmp"), 40, 21, "BMP");
        writeStrip(dir.filePath("bitmaps/coldtool.bmp"), 40, 21, "BMP");
        // PNG strips are read too, under either name.
        writeStrip(dir.filePath("bitmaps/hottoolbsm.png"), 40, 16, "PNG");
        writeStrip(dir.filePath("bitmaps/coldtoolsm.bmp"), 40, 16, "PNG");
        // The frame is made only after the strips exist, so its first bar build finds them.
        makeFrame(scriptedBrowsers());
    }
    QToolButton* button(int command) const { return toolBar->button(command); }
    // Every row of the table on the bar, in table order.
    void showAllButtons()
    {
        // Table rows 0 to 43 go to positions 0 to 43, and -1 at position 44 ends the stored list.
        for (int n = 0; n < 44; ++n)
            store.writeToolBarButton(n, n);
        store.writeToolBarButton(44, -1);
        toolBar->build(false);
    }
};

}  // namespace

TEST_F(MainToolBarTest, StripsOfBothFormatsGivePicturesWithTheirMagentaTransparent)
{
    for (bool small : {false, true}) {
        for (bool colour : {true, false}) {
            // Both picture sizes with colour on and off; the trace names the failing combination.
            SCOPED_TRACE(QStringLiteral("small %1 colour %2").arg(small).arg(colour).toStdString());
            chrome::ToolBarImages images;
            images.load(store.paths().bitmapsDir, small, colour);
            ASSERT_EQ(images.size(), small ? 16 : 21);
            // Picture 39 is the last of 40, and its inner pixel carries 39 * 5 in the red channel.
            const QImage picture = images.normal(39).toImage();
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the corner is transparent";
            EXPECT_EQ(picture.pixel(5, 5), qRgb(39 * 5, 100, 200));
            // Index 40 lies past the strip and gives an empty pixmap rather than a wrapped
            // picture.
            EXPECT_TRUE(images.normal(40).isNull()) << "past the strip";
        }
    }
}

TEST_F(MainToolBarTest, TheThreeTextModesAndBothSizesOfPictures)
{
    ASSERT_EQ(store.values().textLabel, 0);
    ASSERT_TRUE(store.values().smallToolbar);
    QToolBar* bar = toolBar->bar();
    // A first start shows 21 buttons with small pictures and no labels.
    EXPECT_EQ(bar->actions().size(), 21) << "the first start's layout";
    EXPECT_EQ(bar->iconSize(), QSize(16, 16));
    EXPECT_EQ(button(cmd::Stop)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_FALSE(button(cmd::Stop)->icon().isNull());
    EXPECT_EQ(button(cmd::Stop)->size(), QSize(20, 18)) << "the fixed size of small pictures without labels";

    store.set(&S::textLabel, 1);
    EXPECT_EQ(button(cmd::Stop)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(button(cmd::Stop)->text(), "Stop");

    // Text mode 2 puts text beside some buttons only: Back and ExplorerSearch get it, while Stop
    // stays icon-only.
    store.set(&S::textLabel, 2);
    EXPECT_EQ(button(cmd::Back)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(button(cmd::ExplorerSearch)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(button(cmd::Stop)->toolButtonStyle(), Qt::ToolButtonIconOnly);

    store.set(&S::smallToolbar, false);
    EXPECT_EQ(bar->iconSize(), QSize(21, 21));
    store.set(&S::textLabel, 0);
    // Large pictures without labels give a fixed 24 by 22, against 20 by 18 for small ones.
    EXPECT_EQ(button(cmd::Stop)->size(), QSize(24, 22));
}

TEST_F(MainToolBarTest, DropDownButtonsShowTheirMenusAndButtonsRunTheirCommands)
{
    showAllButtons();
    QToolButton* newButton = button(cmd::NewWindowButton);
    ASSERT_NE(newButton->menu(), nullptr);
    EXPECT_EQ(newButton->popupMode(), QToolButton::MenuButtonPopup);
    QStringList items;
    for (QAction* a : newButton->menu()->actions())
        items << a->text();
    EXPECT_TRUE(items.contains("&Blank")) << items.join(", ").toStdString();
    // newWindow 1 makes Home Page the menu's default item; the default is set when the menu is
    // about to show, hence the emit.
    store.values().newWindow = 1;  // Ctrl+N opens the home page
    emit newButton->menu()->aboutToShow();
    ASSERT_NE(newButton->menu()->defaultAction(), nullptr);
    EXPECT_EQ(newButton->menu()->defaultAction()->text(), "&Home Page") << "shown as the default item";
    // Each of these buttons has a drop-down menu, while Stop has none.
    for (int command : {cmd::UndoClose, cmd::AutoScroll, cmd::BrowseModeButton, cmd::FontButton, cmd::LoadImages,
                        cmd::CurrentDefaultColor, cmd::CleanHistoriesButton, cmd::Encoding})
        EXPECT_NE(button(command)->menu(), nullptr) << command;
    EXPECT_EQ(button(cmd::Stop)->menu(), nullptr);
    EXPECT_TRUE(frame->router().state(cmd::CleanHistoriesButton).enabled) << "its own click opens the Clean System list";

    const int before = pages->count();
    // The button's default action is its plain click, which runs New Window rather than a menu
    // item.
    newButton->defaultAction()->trigger();
    EXPECT_TRUE(waitFor([&] { return pages->count() == before + 1; })) << "the button runs New Window";
}

// Back and Forward drop the active page's travel history down, nearest first; the n-th entry
// goes n steps. A menu a room hands in after the bar was built (the proxy list) attaches at
// once; both keep their place when the bar is built again.
TEST_F(MainToolBarTest, BackAndForwardListTheTravelHistoryAndRoomMenusOutliveARebuild)
{
    frame::CChildFrame* w = pages->openWindow({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address,
                                               "http://three.example/", nullptr, true});
    ASSERT_TRUE(waitFor([&] { return pages->activeWindow() == w; }));
    auto* browser = static_cast<page::ScriptedBrowser*>(w->view()->browser());
    // Back entries are listed nearest first; the '&' in a title is doubled in the menu so it is
    // not taken as a mnemonic.
    browser->back = {"Two & more", "One"};
    browser->forward = {"Four"};
    auto* proxies = new QMenu(frame.get());
    proxies->addAction("proxy one");
    // The proxy menu is handed in after the bar already exists.
    frame->bars()->dropDowns().set(cmd::UseProxy, proxies);

    store.set(&S::textLabel, 1);  // the bar is built again
    auto items = [&](int command) {
        QMenu* menu = button(command) ? button(command)->menu() : nullptr;
        if (!menu)
            return QStringList{"(no menu)"};
        emit menu->aboutToShow();
        QStringList out;
        for (QAction* a : menu->actions())
            out << a->text();
        return out;
    };
    EXPECT_EQ(items(cmd::Back), (QStringList{"Two && more", "One"}));
    EXPECT_EQ(items(cmd::Forward), QStringList{"Four"});
    EXPECT_EQ(items(cmd::UseProxy), QStringList{"proxy one"});

    browser->commands.clear();
    // The second Back entry travels 2 and the first Forward entry travels -1: positive counts go
    // back, negative ones go forward.
    button(cmd::Back)->menu()->actions()[1]->trigger();
    button(cmd::Forward)->menu()->actions()[0]->trigger();
    EXPECT_EQ(browser->commands, (QStringList{"travel 2", "travel -1"}));
}

// The Encode button drops down the text encodings; the chosen one is the page's and checked,
// and Auto-Select leaves the choice to the engine again.
TEST_F(MainToolBarTest, TheEncodeButtonSetsTheActivePagesTextEncoding)
{
    showAllButtons();
    frame::CChildFrame* w = pages->openWindow({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address,
                                               "http://one.example/", nullptr, true});
    ASSERT_TRUE(waitFor([&] { return pages->activeWindow() == w; }));
    auto* browser = static_cast<page::ScriptedBrowser*>(w->view()->browser());
    QMenu* menu = button(cmd::Encoding)->menu();
    ASSERT_NE(menu, nullptr);
    QAction* cyrillic = nullptr;
    QAction* automatic = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == "Cyrillic (Windows)")
            cyrillic = a;
        if (a->text() == "Auto-Select")
            automatic = a;
    }
    ASSERT_TRUE(cyrillic && automatic);
    // Each encoding item carries its command id in its data, and the router's state is looked up
    // by that id.
    EXPECT_TRUE(frame->router().state(automatic->data().toInt()).checked) << "the engine's choice to begin with";

    cyrillic->trigger();
    // Cyrillic (Windows) sets windows-1251 on the active page.
    EXPECT_EQ(browser->encoding, "windows-1251");
    EXPECT_TRUE(frame->router().state(cyrillic->data().toInt()).checked);
    EXPECT_FALSE(frame->router().state(automatic->data().toInt()).checked);
    automatic->trigger();
    // Auto-Select sends an empty encoding name.
    EXPECT_EQ(browser->commands.filter("encoding"), (QStringList{"encoding windows-1251", "encoding "}));
    EXPECT_TRUE(frame->router().state(cmd::Encoding).enabled) << "the button's own click opens the list";
}

TEST_F(MainToolBarTest, MissingStripsLeaveButtonsWithTextThatStillWork)
{
    for (const char* f : {"hottoolb.bmp", "coldtool.bmp", "hottoolbsm.png", "coldtoolsm.bmp"})
        QFile::remove(dir.filePath(QStringLiteral("bitmaps/") + f));
    // Changing colorIcon makes the bar read the strips again, and none of them exists now.
    store.set(&S::colorIcon, false);  // reads the strips again
    EXPECT_TRUE(button(cmd::Stop)->icon().isNull());
    EXPECT_EQ(button(cmd::Stop)->text(), "Stop");
    // The layout keeps all 21 buttons, now without pictures.
    EXPECT_EQ(toolBar->bar()->actions().size(), 21);
    button(cmd::NewWindowButton)->defaultAction()->trigger();
    EXPECT_TRUE(waitFor([&] { return pages->count() == 1; }));
}

TEST_F(MainToolBarTest, CustomizeWritesTheOrderAndTheOptionsAndRebuildsTheBar)
{
    // Table rows 2, 3 and 4 go to positions 0 to 2, and -1 at position 3 ends the list.
    for (int n : {0, 1, 2})
        store.writeToolBarButton(n, n + 2);  // Back, Forward, Stop
    store.writeToolBarButton(3, -1);
    toolBar->build(false);
    ASSERT_EQ(toolBar->bar()->actions().size(), 3);
    prompter.dialogAnswers.push_back([](QDialog& d) {
        auto& dialog = static_cast<chrome::CustomizeToolbarDlg&>(d);
        EXPECT_EQ(dialog.currentList()->count(), 4) << "three buttons and the end entry";
        EXPECT_EQ(dialog.currentList()->item(0)->text(), "Back");
        EXPECT_FALSE(dialog.currentList()->item(0)->icon().isNull());
        dialog.currentList()->setCurrentRow(0);
        dialog.removeButton()->click();  // Back goes back to the available list's end
        EXPECT_EQ(dialog.availableList()->item(dialog.availableList()->count() - 1)->text(), "Back");
        dialog.availableList()->setCurrentRow(0);  // the separator
        dialog.currentList()->setCurrentRow(1);
        // Add puts the chosen available entry above the current row, so the separator lands before
        // Stop.
        dialog.addButton()->click();
        dialog.currentList()->setCurrentRow(2);
        dialog.upButton()->click();
        // Text index 1, size index 0 and colour off are expected to store textLabel 1,
        // smallToolbar false and colorIcon false.
        dialog.textList()->setCurrentIndex(1);
        dialog.iconList()->setCurrentIndex(0);
        dialog.colourBox()->setChecked(false);
        // Returning true accepts the dialog, so its choices are written to the store.
        return true;
    });
    frame->runCommand(cmd::CustomizeToolBar);
    ASSERT_EQ(prompter.dialogsShown, QStringList{"Customize Toolbar"});
    // Back left: Forward, Stop; the separator went before Stop; Stop moved up past it.
    EXPECT_EQ(store.readToolBarButtons(), std::vector<int>({3, 4, 1, -1}));
    EXPECT_EQ(store.values().textLabel, 1);
    EXPECT_FALSE(store.values().smallToolbar);
    EXPECT_FALSE(store.values().colorIcon);
    QList<QAction*> actions = toolBar->bar()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->data().toInt(), cmd::Forward);
    EXPECT_EQ(actions[1]->data().toInt(), cmd::Stop);
    EXPECT_TRUE(actions[2]->isSeparator());
    // Large pictures follow from smallToolbar being false.
    EXPECT_EQ(toolBar->bar()->iconSize(), QSize(21, 21));
}

TEST_F(MainToolBarTest, BackgroundPicturesComeFromTheSkinsFolder)
{
    QDir(dir.path()).mkpath("skins");
    QImage picture(64, 16, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    picture.save(dir.filePath("skins/Green & Blue.bmp"), "BMP");
    picture.save(dir.filePath("skins/Plain.bmp"), "BMP");
    // A file that is not a picture is left out of the list.
    writeFile(dir.filePath("skins/notes.txt"), "not a picture");
    store.set(&S::skinPath, dir.filePath("skins") + "/");
    auto* background = new chrome::BarBackground(*frame, store);

    // The background menu is found as the parent of its None item.
    QMenu* menu = qobject_cast<QMenu*>(frame->menus()->action(cmd::BackgroundPicNone)->parent());
    ASSERT_NE(menu, nullptr);
    background->fillMenu(menu);
    ASSERT_EQ(menu->actions().size(), 3) << "None and two pictures";
    // Numbered in the order the folder lists them; a '&' of a name shows as itself.
    const QStringList files = background->files();
    ASSERT_EQ(files.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Names lose their four-character extension and '&' is doubled, so "Green & Blue" shows a
        // literal ampersand.
        const QString name = files[i].left(files[i].size() - 4).replace("&", "&&");
        EXPECT_EQ(menu->actions()[i + 1]->text(), QStringLiteral("%1. %2").arg(i + 1).arg(name));
    }
    EXPECT_TRUE(menu->actions()[0]->isChecked()) << "None while no picture is chosen";

    menu->actions()[1]->trigger();
    // The first picture item selects the first file in the list.
    const QString chosen = background->files()[0];
    EXPECT_EQ(store.values().background, chosen);
    EXPECT_FALSE(background->picture().isNull());
    EXPECT_TRUE(frame->bars()->band(cmd::ToolBar)->styleSheet().contains(chosen));
    EXPECT_TRUE(frame->router().state(chrome::BarBackground::kFirstPicture).checked);

    frame->runCommand(cmd::BackgroundPicNone);
    EXPECT_EQ(store.values().background, "");
    // Choosing None clears both the setting and the bar's style sheet.
    EXPECT_TRUE(frame->bars()->band(cmd::ToolBar)->styleSheet().isEmpty());

    store.set(&S::background, QStringLiteral("gone.bmp"));
    // A name that is not in the folder gives no picture, and a folder that does not exist lists no
    // files.
    EXPECT_TRUE(background->picture().isNull()) << "a missing file: no picture";
    EXPECT_TRUE(chrome::BarBackground::pictureFiles(dir.filePath("nowhere")).isEmpty());
}
