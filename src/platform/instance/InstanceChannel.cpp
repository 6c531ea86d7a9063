#include "platform/instance/InstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace platform {

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath))
{
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::listen(Handler handler)
{
    handler_ = std::move(handler);
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_))
        return false;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QByteArray request = socket->readLine(256).trimmed();
                socket->write(handler_(request) + '\n');
                socket->flush();
            });
        }
    });
    return true;
}

QByteArray InstanceChannel::ask(const QString& socketPath, const QByteArray& request, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(2000))
        return QByteArray();
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return QByteArray();
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return QByteArray();
    }
    return socket.readLine().trimmed();
}

}  // namespace platform
