#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QWebEngineUrlSchemeHandler>

namespace page {

// What a refused request receives instead of its content: a 1 x 1 transparent GIF of 42 bytes,
// served from a scheme of the program's own.
class BlockedContent : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    static const QByteArray& image();
    static const char* const kScheme;  // "paravel-blocked"

    // Registers the scheme; must run before the application object is made.
    static void registerScheme();

    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override;
};

// The image as a device read once: a read with room for all 42 bytes gets them and the data
// is complete; a read with less room gets nothing.
class BlockedImageDevice : public QIODevice {
    Q_OBJECT
public:
    explicit BlockedImageDevice(QObject* parent = nullptr);
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool done_ = false;
};

}  // namespace page
