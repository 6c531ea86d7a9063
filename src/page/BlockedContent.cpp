/*
 * Serves one fixed image for every request made to the program's scheme: requestStarted hands each
 * job a new device that gives the bytes of image() in a single read. registerScheme must have
 * declared the scheme before any such request.
 */
#include "page/BlockedContent.h"

#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <cstring>

namespace page {

const char* const BlockedContent::kScheme = "paravel-blocked";

const QByteArray& BlockedContent::image()
{
    static const unsigned char bytes[42] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                            0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04,
                                            0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                            0x00, 0x01, 0x00, 0x00, 0x02, 0x01, 0x44, 0x00, 0x3B};
    // Built on first use and then shared by every device.
    static const QByteArray gif(reinterpret_cast<const char*>(bytes), sizeof bytes);
    return gif;
}

void BlockedContent::registerScheme()
{
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void BlockedContent::requestStarted(QWebEngineUrlRequestJob* job)
{
    // The job is the device's parent, so the device is deleted with the job.
    auto* device = new BlockedImageDevice(job);
    job->reply("image/gif", device);
}

BlockedImageDevice::BlockedImageDevice(QObject* parent) : QIODevice(parent)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);  // each read reaches readData with its own room
}

qint64 BlockedImageDevice::bytesAvailable() const
{
    // The full size until the one read, then only what the base class still holds.
    return (done_ ? 0 : BlockedContent::image().size()) + QIODevice::bytesAvailable();
}

qint64 BlockedImageDevice::readData(char* data, qint64 maxSize)
{
    const QByteArray& gif = BlockedContent::image();
    if (done_)
        return -1;  // the data is complete
    // Too little room gives 0 and leaves done_ unset, so a later read with enough room still gets
    // the image.
    if (!data || maxSize < gif.size())
        return 0;
    std::memcpy(data, gif.constData(), static_cast<size_t>(gif.size()));
    done_ = true;
    return gif.size();
}

}  // namespace page
