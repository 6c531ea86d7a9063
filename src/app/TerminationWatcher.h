#pragma once

#include <QObject>

class QSocketNotifier;

namespace app {

// Turns SIGTERM (and SIGINT, SIGHUP) into a Qt signal on the user-interface thread, so that
// the close sequence can run and nothing is lost when the session or a user ends the process.
class TerminationWatcher : public QObject {
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

signals:
    void terminationRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace app
