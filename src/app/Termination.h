#pragma once

#include <QPointer>
#include <QString>

#include <memory>

namespace frame {
class CMainFrame;
}
namespace ui {
class Prompter;
}

namespace app {

class TerminationWatcher;

// The end of a run on SIGTERM (or SIGINT, SIGHUP). While start-up waits in a question, the
// question closes and start-up ends the run; once the program runs, the frame's close sequence
// runs and the event loop ends. Messages about files go to the user only while someone can
// answer them.
class Termination {
public:
    // Watches for the signals from now on.
    explicit Termination(ui::Prompter& prompter);
    ~Termination();

    void setFrame(frame::CMainFrame* frame) { frame_ = frame; }
    // Start-up is over: the event loop runs the program.
    void setRunning() { running_ = true; }
    bool requested() const { return terminated_; }

    // The close sequence, when there is a frame to close.
    void closeFrame();

    // Said at the moment, on the user-interface thread (it may be called from any thread).
    void tellFileProblem(const QString& text);

private:
    void onSignal();

    ui::Prompter& prompter_;
    QPointer<frame::CMainFrame> frame_;
    std::unique_ptr<TerminationWatcher> watcher_;
    bool running_ = false;
    bool terminated_ = false;
};

}  // namespace app
