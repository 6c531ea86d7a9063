#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace platform {

// The mark of the running copy: a local socket, private to this user, on which its main
// window listens. A later copy finds the running one by connecting to it and asks it things
// with one line, waiting for the one-line answer (a synchronous message).
//
// Requests:
//   "MODAL"    -> "1" when the running copy shows a modal dialog, else "0"
//   "HANDOVER" -> handled (the running copy opened what the hand-over block holds), then "OK"
//   "ACTIVATE" -> the running copy restored and raised its window, then "OK"
//
// Whatever connects, the running copy stays reachable: at most kMaxConnections are open at
// once (more are closed at once), a connection that sends no full request for
// kIdleTimeoutMs is closed, every request of one write is answered, and should the server
// ever close (the process ran out of file handles), it listens again.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<QByteArray(const QByteArray& request)>;

    static constexpr int kMaxConnections = 16;
    static constexpr int kIdleTimeoutMs = 1500;

    explicit InstanceChannel(QString socketPath, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The running copy: listen, answering each request with the handler. A socket file left
    // by a copy that died is removed first (the caller holds the instance lock, so no live
    // copy can own it).
    bool listen(Handler handler);

    // A later copy: one request, the answer, or an empty answer when no copy listens or it
    // did not answer within the time.
    static QByteArray ask(const QString& socketPath, const QByteArray& request, int timeoutMs = 30000);

private:
    bool startServer();
    void acceptPending();
    void answer(QLocalSocket* socket);

    QString socketPath_;
    QLocalServer* server_ = nullptr;
    Handler handler_;
    int connections_ = 0;
};

}  // namespace platform
