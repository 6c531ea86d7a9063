/*
 * Converts byte vectors to and from the two text forms a profile value can take: a letter form for
 * byte blocks and a hexadecimal form for structs with a trailing checksum. The decoders return
 * nothing for any text that is not exactly the expected form, never partial bytes.
 */
#include "platform/ProfileCodec.h"

namespace platform {

namespace {

// Accepts lower-case digits too, although appendHex writes upper case. Any other character gives
// -1.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

void appendHex(std::string& out, std::uint8_t b)
{
    static const char digits[] = "0123456789ABCDEF";
    // High nibble first, so 0x3C becomes "3C".
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
}

}  // namespace

std::string encodeByteBlock(const Bytes& bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // Low nibble first, so 0x3C becomes 'A'+12 then 'A'+3, giving "MD".
        out.push_back(static_cast<char>('A' + (b & 0x0F)));
        out.push_back(static_cast<char>('A' + (b >> 4)));
    }
    return out;
}

std::optional<Bytes> decodeByteBlock(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const char lo = text[i];
        const char hi = text[i + 1];
        // 'A' through 'P' are exactly the 16 nibble values.
        if (lo < 'A' || lo > 'P' || hi < 'A' || hi > 'P')
            return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(((hi - 'A') << 4) | (lo - 'A')));
    }
    return out;
}

std::string encodeStruct(const Bytes& bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2 + 2);
    // Only the low 8 bits of the sum are kept. For example, {0x80, 0x90} sums to 0x110, giving
    // checksum 0x10 and the text "809010".
    unsigned sum = 0;
    for (std::uint8_t b : bytes) {
        appendHex(out, b);
        sum += b;
    }
    appendHex(out, static_cast<std::uint8_t>(sum & 0xFF));
    return out;
}

std::optional<Bytes> decodeStruct(std::string_view text, size_t size)
{
    // The text must hold size bytes plus one checksum byte, so a size of 0 needs exactly two
    // characters.
    if (text.size() != size * 2 + 2)
        return std::nullopt;
    Bytes out;
    out.reserve(size);
    unsigned sum = 0;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexValue(text[i]);
        const int lo = hexValue(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const auto b = static_cast<std::uint8_t>((hi << 4) | lo);
        // The pair at index size is the checksum. It is compared with the sum modulo 256 and is
        // never appended to the result.
        if (i / 2 == size)
            return (sum & 0xFF) == b ? std::optional<Bytes>(std::move(out)) : std::nullopt;
        out.push_back(b);
        sum += b;
    }
    return std::nullopt;  // not reached: the length check leaves a checksum byte
}

}  // namespace platform
