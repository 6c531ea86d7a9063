/*
 * Drives the frame's side dock as the explorer bar. command() first makes the dock (once), then
 * asks stepFor whether to hide, show or swap the pane; replace() builds the new pane through the
 * factory, deletes the old one and sizes the dock the first time it shows. The shown pane and the
 * made and sized flags are shared across these steps. writeRecord saves the pane title and width
 * to the store, called from the frame's closing or from the dock's Close event that eventFilter
 * catches.
 */
#include "explorer/ExplorerBar.h"

#include "settings/SettingsStore.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>

namespace explorer {

ExplorerBar::ExplorerBar(QDockWidget& dock, settings::SettingsStore& store, PaneFactory panes, QObject* parent)
    : QObject(parent), dock_(dock), store_(store), panes_(std::move(panes))
{
    // The filter sees the dock's Close event, so its close button writes the record.
    dock_.installEventFilter(this);
}

bool ExplorerBar::barVisible() const
{
    // Before the first command the dock is not yet the bar, whatever its own visibility says.
    return made_ && !dock_.isHidden();
}

bool ExplorerBar::checked(Pane pane) const
{
    return isChecked(pane, shown_, barVisible());
}

void ExplorerBar::command(Pane pane)
{
    make();
    // make() runs first and hides the dock, so the first command always finds no pane shown and
    // takes Replace.
    switch (stepFor(shown_, barVisible(), pane)) {
    case BarStep::Hide:
        writeRecord(false);
        dock_.hide();
        break;
    case BarStep::Show: dock_.show(); break;
    case BarStep::Replace: replace(pane); break;
    }
}

// The bar is made at its first command: docked at the left (the user may move it to the
// right), hidden, `ExpWidth` wide once it shows.
void ExplorerBar::make()
{
    if (made_)
        return;
    made_ = true;
    dock_.setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock_.setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dock_.hide();
}

void ExplorerBar::replace(Pane pane)
{
    // pane_ is a QPointer: it is null once the pane is gone, and deleting null does nothing.
    delete pane_;
    shown_ = pane;
    pane_ = panes_(pane, &dock_);
    dock_.setWidget(pane_);
    dock_.setWindowTitle(paneTitle(pane));
    dock_.show();
    // Only the first showing takes the stored width; after that the user's width stands.
    // resizeDocks needs the dock's parent to be a QMainWindow.
    if (!sized_) {
        sized_ = true;
        if (auto* frame = qobject_cast<QMainWindow*>(dock_.parentWidget()))
            frame->resizeDocks({&dock_}, {startWidth(store_.values().expWidth)}, Qt::Horizontal);
    }
    pane_->refresh();
}

void ExplorerBar::writeRecord(bool barVisible)
{
    if (!made_)
        return;
    // Example: Folder shown, bar visible, 240 wide gives ExpBar the Folder title and ExpWidth 240;
    // with barVisible false ExpBar is empty.
    const BarRecord r = barRecord(shown_, barVisible, dock_.width());
    store_.set(&settings::Settings::expBar, r.expBar);
    store_.set(&settings::Settings::expWidth, r.expWidth);
    store_.writeKey(&settings::Settings::expBar);
    store_.writeKey(&settings::Settings::expWidth);
}

// The bar's close button.
bool ExplorerBar::eventFilter(QObject* watched, QEvent* e)
{
    // Only while the bar shows; closing an already hidden dock leaves the record alone.
    if (watched == &dock_ && e->type() == QEvent::Close && barVisible())
        writeRecord(false);
    return QObject::eventFilter(watched, e);
}

}  // namespace explorer
