#pragma once

#include "explorer/ExplorerPane.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QDockWidget;

namespace settings {
class SettingsStore;
}

namespace explorer {

// The explorer bar: a side bar of the frame (left or right, as wide as the user makes it)
// showing one pane at a time, its caption the pane's title. The pane commands toggle or
// replace the pane; closing the bar writes `ExpBar` and `ExpWidth`.
class ExplorerBar : public QObject {
    Q_OBJECT
public:
    // `dock` is the frame's side bar, hidden until the first pane command.
    ExplorerBar(QDockWidget& dock, settings::SettingsStore& store, PaneFactory panes, QObject* parent = nullptr);

    // A pane command: toggles the bar when `pane` is shown, else puts that pane in.
    void command(Pane pane);
    bool checked(Pane pane) const;

    bool barVisible() const;
    std::optional<Pane> shownPane() const { return shown_; }
    ExplorerPane* pane() const { return pane_; }
    QDockWidget& dock() const { return dock_; }

    // The bar closes (its close button, or with the frame): `ExpBar` and `ExpWidth` are
    // written. Nothing is written while the bar was never made.
    void writeRecord(bool barVisible);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void make();
    void replace(Pane pane);

    QDockWidget& dock_;
    settings::SettingsStore& store_;
    PaneFactory panes_;
    bool made_ = false;
    bool sized_ = false;  // the first showing takes ExpWidth
    std::optional<Pane> shown_;
    QPointer<ExplorerPane> pane_;
};

}  // namespace explorer
