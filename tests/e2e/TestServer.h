#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A small HTTP server on 127.0.0.1 for end-to-end tests: it serves the pages it is given and
// remembers every path it was asked for.
class TestServer : public QTcpServer {
public:
    TestServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    void page(const QString& path, const QByteArray& body, const QByteArray& type = "text/html")
    {
        pages_.insert(path, {type, body});
    }
    // Extra header lines sent with the page at `path`, each "Name: value\r\n".
    void headers(const QString& path, const QByteArray& lines) { headers_.insert(path, lines); }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }
    QStringList requested;
    QList<QByteArray> heads;  // each request's head (request line and header lines), in order
    // Paths that are asked for and never answered, as by a server that hangs.
    QStringList held;
    // Called with each path as its request arrives.
    std::function<void(const QString&)> onRequest;

private:
    void answer(QTcpSocket* s)
    {
        QByteArray& buffer = buffers_[s];
        buffer += s->readAll();
        while (true) {
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer.left(end);
            buffer.remove(0, end + 4);
            const QString path = QString::fromLatin1(head.split(' ').value(1));
            requested << path;
            heads << head;
            if (onRequest)
                onRequest(path);
            if (held.contains(path))
                continue;
            const auto it = pages_.constFind(path);
            QByteArray reply;
            if (it == pages_.constEnd()) {
                reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            } else {
                reply = "HTTP/1.1 200 OK\r\nContent-Type: " + it->first + "\r\nContent-Length: " +
                        QByteArray::number(it->second.size()) + "\r\n" +
                        // Not kept by the engine, unless the page's own headers say how long.
                        (headers_.value(path).contains("Cache-Control") ? QByteArray() : QByteArray("Cache-Control: no-store\r\n")) +
                        headers_.value(path) + "\r\n" + it->second;
            }
            s->write(reply);
        }
    }

    QHash<QString, QPair<QByteArray, QByteArray>> pages_;
    QHash<QString, QByteArray> headers_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};
