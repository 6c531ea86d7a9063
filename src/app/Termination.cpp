#include "app/Termination.h"

#include "app/TerminationWatcher.h"
#include "frame/CMainFrame.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QDialog>
#include <QStatusBar>
#include <QThread>

namespace app {

Termination::Termination(ui::Prompter& prompter)
    : prompter_(prompter), watcher_(std::make_unique<TerminationWatcher>())
{
    QObject::connect(watcher_.get(), &TerminationWatcher::terminationRequested, watcher_.get(), [this] { onSignal(); });
}

Termination::~Termination() = default;

void Termination::onSignal()
{
    terminated_ = true;
    if (!running_) {
        // Start-up waits in a dialog (the resume question): close it; start-up sees the mark
        // and ends the run.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
        return;
    }
    closeFrame();
    QCoreApplication::quit();
}

void Termination::closeFrame()
{
    if (frame_)
        frame_->closeForSessionEnd();
}

// Through the one door for messages, on the user-interface thread. While the program is ending
// on a termination nobody may be there to answer a dialog, so the text goes to the status bar
// and the error output instead.
void Termination::tellFileProblem(const QString& text)
{
    if (!frame_)
        return;
    if (QThread::currentThread() != frame_->thread()) {
        QMetaObject::invokeMethod(frame_.data(), [this, text] { tellFileProblem(text); }, Qt::QueuedConnection);
        return;
    }
    if (terminated_) {
        frame_->statusBar()->showMessage(text);
        qWarning("%s", qPrintable(text));
        return;
    }
    prompter_.inform(text);
}

}  // namespace app
