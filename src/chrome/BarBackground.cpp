/*
 * Puts a chosen picture from the skins folder behind every tool bar band and keeps the "Set
 * Background Pic" submenu in step with it. The constructor registers a "None" command and one
 * command per listed picture, then fills files_, the folder listing that those command ids index
 * into. fillMenu runs on each opening of the submenu and reads the folder again, so ids always
 * match the current listing. Choosing, or any change to the stored background, ends in apply,
 * which rebuilds one style sheet and gives it to all bands.
 */
#include "chrome/BarBackground.h"

#include "command/CommandIds.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "settings/SettingsStore.h"
#include "ui/PlainText.h"

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QToolBar>

namespace chrome {

namespace {

using S = settings::Settings;

QMenu* pictureMenu(frame::CMainFrame& frame)
{
    // The submenu is found through its "None" action's parent; the result is null when that action
    // is missing or its parent is not a QMenu, and then no refill is hooked up.
    QAction* none = frame.menus()->action(cmd::BackgroundPicNone);
    return none ? qobject_cast<QMenu*>(none->parent()) : nullptr;
}

}  // namespace

BarBackground::BarBackground(frame::CMainFrame& frame, settings::SettingsStore& store)
    : QObject(&frame), frame_(frame), store_(store)
{
    commands_.add({{cmd::BackgroundPicNone,
                    [this] { choose(-1); },
                    [this] { return command::CommandState{true, store_.values().background.isEmpty()}; }}});
    commands_.addRange(
        kFirstPicture, kFirstPicture + kMostPictures, [this](int id) { choose(id - kFirstPicture); },
        [this](int id) {
            // Picture ids map to list positions: id 3586 gives i = 2, the third file. It is
            // enabled only while that position exists, and checked when that file name equals the
            // stored background.
            const int i = id - kFirstPicture;
            return command::CommandState{i < files_.size(), i < files_.size() && files_[i] == store_.values().background};
        });
    frame_.addCommandTable(&commands_);
    if (QMenu* menu = pictureMenu(frame_))
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillMenu(menu); });
    files_ = pictureFiles(store_.values().skinPath);
    store_.watch(&S::background, this, [this] { apply(); });
    apply();
}

QStringList BarBackground::pictureFiles(const QString& folder)
{
    QDir dir(folder);
    QStringList files = dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.png")}, QDir::Files, QDir::Unsorted);
    // The list is cut to kMostPictures so every file gets an id inside the reserved command range.
    if (files.size() > kMostPictures)
        files = files.mid(0, kMostPictures);
    return files;
}

QString BarBackground::itemText(int index, const QString& file)
{
    // Index 0 with "sky.png" becomes "1. " plus the menu text of "sky"; cutting four characters
    // fits the four-character ".bmp" and ".png" endings.
    return QStringLiteral("%1. %2").arg(index + 1).arg(ui::menuText(file.left(file.size() - 4)));
}

void BarBackground::fillMenu(QMenu* menu)
{
    const QList<QAction*> items = menu->actions();
    // Starts from 1, so the first action ("None") stays; the others are deleted from a list taken
    // before removal.
    for (int i = 1; i < items.size(); ++i) {
        menu->removeAction(items[i]);
        delete items[i];
    }
    files_ = pictureFiles(store_.values().skinPath);
    for (int i = 0; i < files_.size(); ++i) {
        QAction* a = menu->addAction(itemText(i, files_[i]));
        const int id = kFirstPicture + i;
        a->setData(id);
        a->setCheckable(true);
        a->setChecked(files_[i] == store_.values().background);
        // The click goes through the frame's command routing, which reaches choose through the
        // range command.
        connect(a, &QAction::triggered, this, [this, id] { frame_.runCommand(id); });
    }
    if (!items.isEmpty()) {
        items[0]->setCheckable(true);
        items[0]->setChecked(store_.values().background.isEmpty());
    }
}

void BarBackground::choose(int index)
{
    // A positive index past the list changes nothing, but the current picture is still applied
    // again.
    if (index >= 0 && index < files_.size())
        store_.set(&S::background, files_[index]);
    else if (index < 0)
        store_.set(&S::background, QString());
    apply();
}

void BarBackground::apply()
{
    const QString name = store_.values().background;
    const QString path = store_.values().skinPath + name;
    // A file that cannot be loaded gives a null pixmap, so no sheet is built and the bands lose
    // any picture.
    picture_ = name.isEmpty() ? QPixmap() : QPixmap(path);  // missing: no picture
    // The bands paint their own panels over any palette brush; a style sheet's picture
    // replaces the panel. The path is written as a quoted string of the sheet.
    QString sheet;
    if (!picture_.isNull()) {
        QString quoted = path;
        // Backslashes are doubled before quotes are escaped; the other order would double the
        // backslash just added before each quote.
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        sheet = QStringLiteral("QToolBar { background-image: url(\"%1\"); border: none; } QMenuBar { background: transparent; }")
                    .arg(quoted);
    }
    frame::FrameBars* bars = frame_.bars();
    // An empty sheet is also set here, which clears an earlier picture from every band.
    for (int id : bars->bandIds())
        bars->band(id)->setStyleSheet(sheet);
    bars->addressBox()->update();
}

}  // namespace chrome
