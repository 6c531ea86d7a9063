/*
 * Turns raw file bytes into UTF-8 text plus a record of the byte-order mark found, and turns them
 * back, so a profile is edited as UTF-8 and saved in its original encoding. UTF-16 is converted
 * through QString, while marked or unmarked UTF-8 passes through byte for byte.
 */
#include "platform/ProfileText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");
const QByteArray kUtf16LEMark("\xFF\xFE");
const QByteArray kUtf16BEMark("\xFE\xFF");

std::string utf16ToUtf8(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    // Stateless: each conversion stands alone and carries no partial character over to a later
    // call.
    QStringDecoder decode(encoding, QStringConverter::Flag::Stateless);
    const QByteArray utf8 = QString(decode(bytes)).toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

QByteArray utf8ToUtf16(std::string_view utf8, QStringConverter::Encoding encoding)
{
    QStringEncoder encode(encoding, QStringConverter::Flag::Stateless);
    return encode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace

ProfileText decodeProfileText(const QByteArray& bytes)
{
    ProfileText out;
    // The two mark bytes are dropped with mid(2) before conversion, so the text never contains the
    // mark.
    if (bytes.startsWith(kUtf16LEMark)) {
        out.encoding = TextEncoding::Utf16LE;
        out.utf8 = utf16ToUtf8(bytes.mid(2), QStringConverter::Utf16LE);
    } else if (bytes.startsWith(kUtf16BEMark)) {
        out.encoding = TextEncoding::Utf16BE;
        out.utf8 = utf16ToUtf8(bytes.mid(2), QStringConverter::Utf16BE);
    } else {
        // Without a mark the bytes are copied unchanged, so 8-bit text that is not UTF-8 survives
        // a read and write as long as it is not edited.
        const bool marked = bytes.startsWith(kUtf8Mark);
        out.encoding = marked ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
        const qsizetype skip = marked ? kUtf8Mark.size() : 0;
        out.utf8.assign(bytes.constData() + skip, static_cast<size_t>(bytes.size() - skip));
    }
    return out;
}

QByteArray encodeProfileText(std::string_view utf8, TextEncoding encoding)
{
    switch (encoding) {
    // The mark is prepended again because decoding dropped it.
    case TextEncoding::Utf16LE: return kUtf16LEMark + utf8ToUtf16(utf8, QStringConverter::Utf16LE);
    case TextEncoding::Utf16BE: return kUtf16BEMark + utf8ToUtf16(utf8, QStringConverter::Utf16BE);
    case TextEncoding::Utf8Bom: return kUtf8Mark + QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()));
    case TextEncoding::Utf8: break;
    }
    // Plain Utf8 breaks out to here, and so does any value outside the listed cases.
    return QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace platform
