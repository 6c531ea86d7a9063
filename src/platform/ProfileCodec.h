#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// Byte block: two letters a byte, 'A' + low nibble then 'A' + high nibble, no checksum.
std::string encodeByteBlock(const Bytes& bytes);
// Absent when the text has an odd length or a letter outside 'A'..'P'.
std::optional<Bytes> decodeByteBlock(std::string_view text);

// Struct form: two upper-case hexadecimal digits a byte, then two digits of the byte sum
// modulo 256.
std::string encodeStruct(const Bytes& bytes);
// Absent when the text is not exactly the encoding of `size` bytes or its checksum is wrong.
std::optional<Bytes> decodeStruct(std::string_view text, size_t size);

}  // namespace platform
