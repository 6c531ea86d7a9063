/*
 * Fits file names into a byte limit and picks free names. cutToBytes walks the text one code point
 * at a time, adding up each one's UTF-8 length. fitFileName uses it to cut only the stem, so a
 * short extension survives. uniqueName tries numbered variants until `taken` turns one down.
 */
#include "platform/FileNames.h"

namespace platform {

namespace {

int utf8Bytes(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

}  // namespace

QString cutToBytes(const QString& text, int maxBytes)
{
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A lone surrogate is counted as its own 16-bit value, which comes to three bytes.
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[end], text[end + 1]) : text[end].unicode();
        if (bytes + utf8Bytes(c) > maxBytes)
            break;
        bytes += utf8Bytes(c);
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

QString fitFileName(const QString& name, int maxBytes)
{
    if (name.toUtf8().size() <= maxBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot counts only when it is past the first character and at most 16 characters from the
    // end: "a.tar.gz" keeps ".gz", while ".profile" has no extension.
    const QString extension = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QString();
    const QString stem = name.left(name.size() - extension.size());
    return cutToBytes(stem, maxBytes - static_cast<int>(extension.toUtf8().size())) + extension;
}

QString uniqueName(const QString& stem, const QString& extension, const std::function<bool(const QString&)>& taken)
{
    QString name = stem + extension;
    for (int n = 1; taken(name); ++n)
        name = QStringLiteral("%1[%2]%3").arg(stem).arg(n).arg(extension);
    return name;
}

}  // namespace platform
