#pragma once

#include <QByteArray>

#include <string>
#include <string_view>

namespace platform {

// How an initialisation file's bytes are written: plain UTF-8, UTF-8 behind a byte-order
// mark, or UTF-16 (with its mark) in either byte order. A file is written back the way it
// was read, so that no file ever mixes two encodings.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE };

struct ProfileText {
    std::string utf8;  // the text without its byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
};

// The mark decides; a file without one is UTF-8 (or whatever 8-bit text it holds, kept as is).
ProfileText decodeProfileText(const QByteArray& bytes);
QByteArray encodeProfileText(std::string_view utf8, TextEncoding encoding);

}  // namespace platform
