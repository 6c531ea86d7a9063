/*
 * Indexes star patterns by four-byte pieces. build splits each pattern into segments, counts every
 * four-byte window over all patterns and files each pattern under its least frequent window,
 * marking that window's slot in a bit table; patterns with no window of four bytes are kept apart.
 * matches tries those directly, then slides a window over the address and runs the exact rule only
 * where the bit and the map both hit.
 */
#include "filter/PatternIndex.h"

#include <cstring>

namespace filter {

namespace {

constexpr int kTableBits = 18;

uint32_t pieceAt(const char* p)
{
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint32_t slot(uint32_t piece)
{
    // Multiplies by a 32-bit constant and keeps the top 18 bits, a slot from 0 to 262143; slot
    // 70000 is bit 48 of word 1093 in seen_.
    return (piece * 2654435761u) >> (32 - kTableBits);
}

std::vector<std::string> split(std::string_view pattern)
{
    std::vector<std::string> segments;
    size_t start = 0;
    while (true) {
        const size_t star = pattern.find('*', start);
        // For "*ad*" this gives "", "ad" and "": a star at either end leaves an empty segment
        // there.
        segments.emplace_back(pattern.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
        if (star == std::string_view::npos)
            return segments;
        start = star + 1;
    }
}

}  // namespace

bool PatternIndex::matchSegments(const std::vector<std::string>& segments, std::string_view u, Anchoring anchoring)
{
    size_t q = 0;
    const size_t last = segments.size() - 1;
    for (size_t i = 0; i < segments.size(); ++i) {
        const std::string& s = segments[i];
        // Empty segments stand for stars at the ends or doubled stars and require nothing; after a
        // leading star the first real segment is no longer tied to the start, and after a trailing
        // one the end is free.
        if (s.empty())
            continue;
        if (i == 0) {
            if (u.substr(0, s.size()) != s)
                return false;
            q = s.size();
        } else if (i == last && anchoring == Anchoring::BothEnds) {
            if (u.size() < s.size() || u.substr(u.size() - s.size()) != s)
                return false;
        } else {
            // Middle segments are searched in order, each after the end of the previous one's
            // match.
            const size_t at = u.find(s, q);
            if (at == std::string_view::npos)
                return false;
            q = at + s.size();
        }
    }
    return true;
}

bool PatternIndex::matchOne(std::string_view pattern, std::string_view address, Anchoring anchoring)
{
    return matchSegments(split(pattern), address, anchoring);
}

void PatternIndex::build(const std::vector<std::string>& patterns, Anchoring anchoring)
{
    anchoring_ = anchoring;
    patterns_.clear();
    unindexed_.clear();
    byPiece_.clear();
    seen_.assign((size_t(1) << kTableBits) / 64, 0);

    // How often each piece occurs over all patterns, to file each under its rarest.
    std::unordered_map<uint32_t, uint32_t> frequency;
    patterns_.reserve(patterns.size());
    for (const std::string& p : patterns) {
        patterns_.push_back({split(p)});
        for (const std::string& s : patterns_.back().segments) {
            for (size_t i = 0; i + 4 <= s.size(); ++i)
                ++frequency[pieceAt(s.data() + i)];
        }
    }
    byPiece_.reserve(frequency.size());
    for (uint32_t id = 0; id < patterns_.size(); ++id) {
        bool found = false;
        uint32_t best = 0, bestCount = UINT32_MAX;
        for (const std::string& s : patterns_[id].segments) {
            for (size_t i = 0; i + 4 <= s.size(); ++i) {
                const uint32_t piece = pieceAt(s.data() + i);
                const uint32_t count = frequency[piece];
                // Strict less-than keeps the first piece found among equally rare ones.
                if (count < bestCount) {
                    best = piece;
                    bestCount = count;
                    found = true;
                }
            }
        }
        if (!found) {
            unindexed_.push_back(id);
            continue;
        }
        // An address the pattern matches contains all of its segments, so it contains this piece,
        // and the scan in matches reaches the pattern through it.
        byPiece_[best].push_back(id);
        const uint32_t bit = slot(best);
        seen_[bit / 64] |= uint64_t(1) << (bit % 64);
    }
}

bool PatternIndex::matches(std::string_view address) const
{
    for (uint32_t id : unindexed_) {
        if (matchSegments(patterns_[id].segments, address, anchoring_))
            return true;
    }
    // An address under four bytes has no piece, so only the unindexed patterns could have matched
    // it.
    if (byPiece_.empty() || address.size() < 4)
        return false;
    const char* p = address.data();
    for (size_t i = 0; i + 4 <= address.size(); ++i) {
        const uint32_t piece = pieceAt(p + i);
        const uint32_t bit = slot(piece);
        if (!(seen_[bit / 64] & (uint64_t(1) << (bit % 64))))
            continue;
        const auto it = byPiece_.find(piece);
        if (it == byPiece_.end())
            continue;
        for (uint32_t id : it->second) {
            if (matchSegments(patterns_[id].segments, address, anchoring_))
                return true;
        }
    }
    return false;
}

}  // namespace filter
