/*
 * Checks two text forms for byte data. The letter form writes each byte as two letters from 'A'
 * upward, low nibble first. The hexadecimal form ends with a one-byte sum checksum and is read
 * back only at an expected length.
 */
#include "platform/ProfileCodec.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ByteBlock, EncodesLowNibbleFirst)
{
    // 0x2A splits into low nibble 10, giving 'A' + 10 = 'K', then high nibble 2, giving 'C'.
    EXPECT_EQ(encodeByteBlock({0x2A}), "KC");
    EXPECT_EQ(encodeByteBlock({'a', 'b', 0}), "BGCGAA");
    EXPECT_EQ(encodeByteBlock({}), "");
}

TEST(ByteBlock, RoundTripsEveryByte)
{
    Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(decodeByteBlock(encodeByteBlock(all)), all);
}

TEST(ByteBlock, RejectsTextThatIsNoByteBlock)
{
    // Each text fails for its own reason: odd length, a letter past 'P', lower case, a space, or a
    // digit.
    for (const char* bad : {"A", "BGC", "QA", "AQ", "bgcgaa", "BG CG", "0A"})
        EXPECT_FALSE(decodeByteBlock(bad).has_value()) << bad;
}

TEST(Struct, EncodesHexAndChecksum)
{
    EXPECT_EQ(encodeStruct({0x01, 0xFF}), "01FF00");  // 0x100 mod 256
    // 0x0A + 0x0B = 0x15, which is written as the last two digits.
    EXPECT_EQ(encodeStruct({0x0A, 0x0B}), "0A0B15");
}

TEST(Struct, DecodesOnlyTheExactForm)
{
    EXPECT_EQ(decodeStruct("0A0B15", 2), (Bytes{0x0A, 0x0B}));
    EXPECT_EQ(decodeStruct("0a0b15", 2), (Bytes{0x0A, 0x0B}));
    EXPECT_FALSE(decodeStruct("0A0B16", 2)) << "bad checksum";
    EXPECT_FALSE(decodeStruct("0A0B15", 3)) << "wrong length";
    EXPECT_FALSE(decodeStruct("0A0B1", 2)) << "odd length";
    EXPECT_FALSE(decodeStruct("0G0B15", 2)) << "not hexadecimal";
}

TEST(Struct, RejectsADefaultBandRectangleInByteBlockForm)
{
    // The default file writes band rectangles as letters; the struct read must refuse them.
    EXPECT_FALSE(decodeStruct("AAAAAAAAAAAAAAAAIBCAAAAACBAAAAAA", 16));
    Bytes rect(16, 0x12);
    EXPECT_FALSE(decodeStruct(encodeByteBlock(rect), 16));
    EXPECT_EQ(decodeStruct(encodeStruct(rect), 16), rect);
}
