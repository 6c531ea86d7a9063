#pragma once

#include "command/CommandRouter.h"
#include "frame/AddressHost.h"
#include "frame/FrameTexts.h"
#include "frame/FrameEvents.h"
#include "frame/PageWindows.h"
#include "frame/UiRefreshCycle.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class QMdiArea;

namespace platform {
class HandoverBlock;
class Shell;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace frame {

class FrameBars;
class FrameHiding;
class FrameMenus;
class FrameOpening;
class FramePlacement;
class WindowArrangement;

// The single top-level window: it builds the bars, the menus and the client area of page
// windows, runs the frame-wide timers and its private messages, and closes with the save of
// the settings. Its place on screen, hiding and the pages handed to it from outside are
// each a helper's job.
class CMainFrame : public QMainWindow, public AddressHost {
    Q_OBJECT
public:
    struct Services {
        settings::SettingsStore& store;
        ui::Prompter& prompter;
        platform::Shell& shell;
        const platform::HandoverBlock& handover;
    };

    explicit CMainFrame(Services services, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The page windows of the client area; every page window is opened through them.
    void setPageWindows(PageWindows* pages) { pages_ = pages; }
    PageWindows* pageWindows() const { return pages_; }
    QMdiArea* mdiArea() const { return mdi_; }
    WindowArrangement* arrangement() const { return arrangement_; }

    // Commands by identifier, routed frame first.
    command::CommandTable& commands() { return commands_; }
    const command::CommandRouter& router() const { return router_; }
    // The tables after the frame's own: the page windows' and the active view's.
    void setActiveTables(command::CommandRouter::ActiveTables tables) { router_.setActiveTables(std::move(tables)); }
    // Registers a controller's table; a second handler for an id is refused and reported.
    bool addCommandTable(const command::CommandTable* table) override;
    bool runCommand(int id) override { return router_.run(id); }
    FrameMenus* menus() const { return menus_; }
    FrameBars* bars() const { return bars_; }

    // AddressHost
    QComboBox* addressBox() const override;
    void focusAddressBox() override;
    QWidget* dialogParent() override { return this; }
    void whenClosing(QObject* context, std::function<void()> save) override;

    // Shows the frame at the start of a run: where it was, or maximised when it closed so.
    void showAtStart();
    // Maximised, also on a display without a window manager, where the frame itself covers
    // the screen's free area.
    bool frameMaximised() const;

    // The open-a-page-window operation.
    void openPageWindow(const OpenRequest& request);
    // Queues addresses or program paths for the sequential-open timer.
    void queueOpen(const QStringList& items);
    int pendingOpenCount() const;
    // Milliseconds between the ticks of the sequential-open timer; -1 while it is stopped.
    int openTimerPeriod() const;
    void stopOpening();

    // Posts one of the frame's private messages to itself.
    void post(FrameMessage message, const QVariant& param = {});
    bool startupFinished() const { return startupFinished_; }

    // A request of another copy of the program (see InstanceChannel).
    QByteArray answerInstanceRequest(const QByteArray& request);

    // Full screen. The command needs an active page window; start-up with `FullScreen` set
    // goes to full screen at once, before its first page window is shown.
    void enterFullScreen();
    void startInFullScreen();
    void leaveFullScreen(bool clearFlag);
    bool inFullScreen() const;

    // The boss key: "H&idden" and the hot key.
    void hideForBossKey();
    void onBossKey();
    bool hiddenByBossKey() const;

    // Files dropped on the frame, in the order given.
    void openDroppedFiles(const QStringList& paths, bool ctrlHeld);

    // The close sequence; `ask`: ask the exit question when pages are open. False when the
    // user chose to keep the windows. Runs once.
    bool closeSequence(bool ask);
    // The desktop session ends or the process was asked to terminate: close without the
    // question, so that nothing is lost.
    void closeForSessionEnd();

    // Read by the idle hook: 0 none, 1 or 2 pending, 3 due now.
    int favoritesRebuildState() const { return favoritesRebuildState_; }
    void setFavoritesRebuildState(int state) { favoritesRebuildState_ = state; }
    // Pages a resume has yet to open, in their order. They are among the pages to resume as
    // much as the open ones: a close while the resume runs keeps them.
    void setPagesStillToOpen(std::function<QStringList()> pages) { stillToOpen_ = std::move(pages); }
    // The open pages in tab order, then those still to open.
    QStringList pagesToResume() const;
    // The list of open pages changed (the refresh cycle writes LastVisit within a cycle).
    void markPagesChanged() { uiCycle_.markPagesChanged(); }
    void uiTick();  // one tick of timer 1530 (public for tests)

signals:
    void startupFinishedSignal();
    // Every second tick of timer 1530 while the frame is shown and active: the status
    // panes update themselves, each at its own pace.
    void statusPanesDue();
    // The close sequence goes ahead (the question, if any, was answered Yes): controllers
    // write what they keep before the settings are saved.
    void closingDown();
    // Message 0x1401 arrived: the favorites menu and bars are rebuilt.
    void favoritesRebuildDue();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void finishStartup();
    void animationTick();
    bool proxyInForce() const;

    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    platform::Shell& shell_;
    PageWindows* pages_ = nullptr;

    command::CommandTable commands_;
    command::CommandRouter router_;
    FrameMenus* menus_ = nullptr;
    FrameBars* bars_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    WindowArrangement* arrangement_ = nullptr;
    std::unique_ptr<FramePlacement> placement_;
    FrameHiding* hiding_ = nullptr;
    FrameOpening* opening_ = nullptr;

    QTimer animationTimer_;  // 99
    QTimer uiTimer_;         // 1530
    int animationCounter_ = 0;
    bool busy_ = false;
    UiRefreshCycle uiCycle_;
    std::function<QStringList()> stillToOpen_;
    bool startupFinished_ = false;
    bool closed_ = false;
    int favoritesRebuildState_ = 0;
};

}  // namespace frame
