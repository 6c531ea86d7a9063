/*
 * Converts the band list to and from the ini's numbered keys, packing each band rectangle into a
 * 16-byte struct value.
 */
#include "settings/BandList.h"

#include "settings/Text.h"

#include <cstring>

namespace settings {

namespace {

constexpr size_t kRectBytes = 16;

Rect rectFromBytes(const platform::Bytes& b)
{
    // four signed 32-bit integers, little-endian: left, top, right, bottom
    int v[4];
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t u = std::uint32_t(b[i * 4]) | std::uint32_t(b[i * 4 + 1]) << 8 |
                                std::uint32_t(b[i * 4 + 2]) << 16 | std::uint32_t(b[i * 4 + 3]) << 24;
        // memcpy reinterprets the unsigned bits as signed, so the bytes FF FF FF FF give -1 rather
        // than a value outside int's range.
        std::memcpy(&v[i], &u, sizeof u);
    }
    return {v[0], v[1], v[2], v[3]};
}

platform::Bytes bytesFromRect(const Rect& r)
{
    platform::Bytes b;
    for (int value : {r.left, r.top, r.right, r.bottom}) {
        std::uint32_t u;
        std::memcpy(&u, &value, sizeof u);
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    return b;
}

}  // namespace

std::vector<BandRecord> loadBands(const platform::PrivateProfile& ini)
{
    std::vector<BandRecord> bands;
    for (int n = 0;; ++n) {
        BandRecord band;
        // An id of 0, including a missing key, ends the list; a missing visibility key reads as
        // visible.
        band.id = ini.readInt("Settings", numbered("band", n), 0);
        if (band.id == 0)
            break;
        band.visible = ini.readInt("Bands", numbered("band", n), 1) != 0;
        // Without a struct value of the rectangle's size, the band keeps rectValid false and its
        // default rect.
        if (auto bytes = ini.readStruct("Settings", numbered("bandrc", n), kRectBytes)) {
            band.rectValid = true;
            band.rect = rectFromBytes(*bytes);
        }
        bands.push_back(band);
    }
    return bands;
}

void saveBands(const std::vector<BandRecord>& bands, platform::PrivateProfile& ini)
{
    int n = 0;
    for (const BandRecord& band : bands) {
        ini.writeInt("Settings", numbered("band", n), band.id);
        if (band.rectValid)
            ini.writeStruct("Settings", numbered("bandrc", n), bytesFromRect(band.rect));
        else if (ini.readStruct("Settings", numbered("bandrc", n), kRectBytes))
            ini.removeKey("Settings", numbered("bandrc", n));  // another band's rectangle
        // else: the value there gives no rectangle either way and stays as it was
        ini.writeInt("Bands", numbered("band", n), band.visible ? 1 : 0);
        ++n;
    }
    // Entries beyond this end mark, left by a longer earlier list, stay in the file but are never
    // read.
    ini.writeInt("Settings", numbered("band", n), 0);
}

}  // namespace settings
