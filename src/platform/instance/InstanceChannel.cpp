/*
 * Runs the one-line request and answer protocol over a QLocalServer. listen() stores the handler,
 * starts the server and arms a timer that restarts it whenever it stops listening. acceptPending()
 * admits connections up to a cap and gives each one an idle timer; answer() passes every complete
 * line to the handler and writes each reply. ask() is the client side and blocks on one request
 * and one reply line. The count of open connections follows the sockets' destroyed signals, so it
 * drops however a socket ends.
 */
#include "platform/instance/InstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

// Longest line read as one request, and also the most unread bytes allowed without a line end.
constexpr qint64 kLongestRequest = 256;
// How often the watchdog checks that the server still listens.
constexpr int kListenAgainMs = 1000;

}  // namespace

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath))
{
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::listen(Handler handler)
{
    handler_ = std::move(handler);
    if (!startServer())
        return false;
    // The server closes itself for good when accepting a connection fails (no file handle
    // left); later copies would then find no running copy. Listen again once it can.
    auto* watchdog = new QTimer(this);
    connect(watchdog, &QTimer::timeout, this, [this] {
        if (!server_->isListening())
            startServer();
    });
    watchdog->start(kListenAgainMs);
    return true;
}

bool InstanceChannel::startServer()
{
    // The server object is made once and reused on every restart, so newConnection is connected
    // only once.
    if (!server_) {
        server_ = new QLocalServer(this);
        // UserAccessOption limits the socket file to the current user.
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::acceptPending);
    }
    // Removes any socket file left at the path; otherwise listen would fail because the name is in
    // use.
    QLocalServer::removeServer(socketPath_);
    return server_->listen(socketPath_);
}

void InstanceChannel::acceptPending()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Over the cap: the connection is closed at once and never counted.
        if (connections_ >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++connections_;
        // The count drops on destruction, which every path below ends in (disconnect, idle
        // timeout, abort), so it matches the live sockets.
        connect(socket, &QObject::destroyed, this, [this] { --connections_; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Found again in answer() by its object name; as a child of the socket it goes away with
        // it.
        auto* idle = new QTimer(socket);
        idle->setObjectName(QStringLiteral("idle"));
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        idle->start(kIdleTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
    }
}

void InstanceChannel::answer(QLocalSocket* socket)
{
    // The socket may be gone once the handler returns; the guard is null then, and neither the
    // socket nor the timer is touched.
    QPointer<QLocalSocket> alive(socket);
    auto* idle = socket->findChild<QTimer*>(QStringLiteral("idle"), Qt::FindDirectChildrenOnly);
    // The handler may open a dialog (a password); the connection waits for it, not the timer.
    idle->stop();
    // Every complete line is answered in turn, so several requests sent in one write each get
    // their own reply.
    while (alive && socket->canReadLine()) {
        const QByteArray request = socket->readLine(kLongestRequest).trimmed();
        const QByteArray reply = handler_(request);
        if (alive)
            socket->write(reply + '\n');
    }
    if (!alive)
        return;
    // More than kLongestRequest bytes are waiting with no line end among them, so the connection
    // is dropped rather than left to buffer more.
    if (socket->bytesAvailable() > kLongestRequest) {
        socket->abort();  // no line in sight: not a request of this program
        socket->deleteLater();
        return;
    }
    socket->flush();
    // The connection gets another kIdleTimeoutMs to send its next request.
    idle->start(kIdleTimeoutMs);
}

// Blocking client: it waits a fixed 2 seconds to connect, then up to timeoutMs for the write and
// again for each read. Any failure returns an empty answer, which the caller cannot tell apart
// from an empty reply.
QByteArray InstanceChannel::ask(const QString& socketPath, const QByteArray& request, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(2000))
        return QByteArray();
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return QByteArray();
    // A reply may arrive in pieces; the loop waits until a whole line is buffered, so the total
    // wait can exceed timeoutMs.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return QByteArray();
    }
    return socket.readLine().trimmed();
}

}  // namespace platform
