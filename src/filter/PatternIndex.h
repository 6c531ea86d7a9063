#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace filter {

// Star patterns of an address list, found without trying them all.
//
// A pattern is split at every star into segments. An address can only match when it contains
// every non-empty segment, so each pattern is filed under one four-byte piece of one of its
// segments, the rarest piece among all patterns'. An address then looks up only the pieces it
// contains (a bit table turns most of them away at once) and checks the few patterns filed
// there with the exact rule. Patterns without a piece of four bytes are checked one by one.
class PatternIndex {
public:
    enum class Anchoring {
        Start,     // the first segment must begin the address; the end is free (pop-up list)
        BothEnds,  // the last segment must also end it (content filter)
    };

    void build(const std::vector<std::string>& patterns, Anchoring anchoring);
    bool matches(std::string_view address) const;
    size_t size() const { return patterns_.size(); }

    // The exact rule for one pattern; the reference the index must agree with.
    static bool matchOne(std::string_view pattern, std::string_view address, Anchoring anchoring);

private:
    struct Pattern {
        std::vector<std::string> segments;  // with empty ones, as split
    };
    static bool matchSegments(const std::vector<std::string>& segments, std::string_view address, Anchoring anchoring);

    Anchoring anchoring_ = Anchoring::Start;
    std::vector<Pattern> patterns_;
    std::vector<uint32_t> unindexed_;
    std::unordered_map<uint32_t, std::vector<uint32_t>> byPiece_;
    std::vector<uint64_t> seen_;  // bit table of the pieces that have patterns
};

}  // namespace filter
