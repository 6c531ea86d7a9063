#pragma once

#include "settings/Settings.h"

#include <QMap>
#include <QSet>
#include <QObject>

class QAction;
class QComboBox;
class QDockWidget;
class QMainWindow;
class QMenuBar;
class QToolBar;

namespace command {
class CommandRouter;
}

namespace frame {

class DropDownMenus;
class SystemButtons;

// The bars of the main frame. Each band of the top area is a tool bar whose object name is
// its band id; they are laid out in the order and rows of the stored band list. The tab bar
// band sits in a row of its own, at the top or the bottom.
class FrameBars : public QObject {
    Q_OBJECT
public:
    FrameBars(QMainWindow* frame, const command::CommandRouter& router, QObject* parent = nullptr);

    // Makes every bar, puts the bands in the stored order and shows them as stored.
    // The tool bar band stays empty: the tool bar fills it.
    void create(QMenuBar* menuBar, const settings::Settings& values);

    QToolBar* band(int id) const { return bands_.value(id); }
    QList<int> bandIds() const { return bands_.keys(); }
    // Whether the band is shown as far as its menu check and the stored band list go. The
    // links and external-tool bands take no space while they have no button, shown or not.
    bool isBandVisible(int id) const;
    void setBandVisible(int id, bool visible);
    QComboBox* addressBox() const { return addressBox_; }
    // The focus into the address box with its text selected, ready to be typed over.
    void focusAddressBox();
    // Shows the active page's address in the box, unless the user is typing there; a box
    // whose text is selected, ready to be typed over, stays so.
    void showAddress(const QString& address);
    QDockWidget* explorerHost() const { return explorer_; }

    SystemButtons* systemButtons() const { return systemButtons_; }
    DropDownMenus& dropDowns() const { return *dropDowns_; }
    // Each tool bar button as its command stands: greyed when it can do nothing (or has no
    // handler at all), checked when its toggle is on.
    void refreshToolBar();
    void showState(QAction* button) const;
    // Moves the tab bar band to the top or the bottom of the page area.
    void placeTabBand(bool bottom);

    // The band list as it stands now (for the close save). While no band moved to another
    // place or row and none was shown or hidden, it is the stored list itself, so that a run
    // in which nobody touched a bar leaves every band key as it was; otherwise visible bands
    // take their new order and rectangles, and hidden bands keep their stored place.
    std::vector<settings::BandRecord> currentBands() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QToolBar* makeBand(int id, const QString& title);

    QMainWindow* frame_;
    const command::CommandRouter& router_;
    QMap<int, QToolBar*> bands_;
    SystemButtons* systemButtons_ = nullptr;
    DropDownMenus* dropDowns_;
    std::vector<settings::BandRecord> laidOut_;  // the stored bands in the order they were placed
    QList<bool> rowStarts_;  // whether each of them was put on a new row
    QSet<int> collapsed_;    // shown bands hidden while they are empty
    QComboBox* addressBox_ = nullptr;
    QDockWidget* explorer_ = nullptr;
};

}  // namespace frame
