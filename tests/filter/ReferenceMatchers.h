#pragma once

// The list rules written out plainly, one pattern after the other, as the reference the fast
// matchers are checked against.

#include <string>
#include <vector>

namespace reference {

inline std::vector<std::string> segmentsOf(const std::string& p)
{
    std::vector<std::string> out(1);
    for (char c : p) {
        if (c == '*')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Pop-up list: exact and case-sensitive without a star; a single star matches nothing; with
// stars, the first segment begins the address, later ones follow in order, the end is free.
inline bool popupListed(const std::vector<std::string>& list, const std::string& u)
{
    for (const std::string& p : list) {
        if (p.find('*') == std::string::npos) {
            if (p == u)
                return true;
            continue;
        }
        if (p == "*")
            continue;
        const auto segs = segmentsOf(p);
        size_t q = 0;
        bool ok = true;
        for (size_t i = 0; i < segs.size() && ok; ++i) {
            if (segs[i].empty())
                continue;
            if (i == 0) {
                ok = u.compare(0, segs[0].size(), segs[0]) == 0 && u.size() >= segs[0].size();
                q = segs[0].size();
            } else {
                const size_t at = u.find(segs[i], q);
                ok = at != std::string::npos;
                q = at + segs[i].size();
            }
        }
        if (ok)
            return true;
    }
    return false;
}

inline std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

inline std::string trim(const std::string& s)
{
    const char* ws = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Content filter: both sides lower-cased; exact without a star; with stars, the first segment
// begins the address, the last ends it, the middle ones follow in order.
inline bool contentFiltered(const std::vector<std::string>& list, const std::string& address)
{
    const std::string u = lower(address);
    for (const std::string& raw : list) {
        const std::string p = lower(trim(raw));
        if (p.find('*') == std::string::npos) {
            if (p == u)
                return true;
            continue;
        }
        const auto segs = segmentsOf(p);
        size_t q = 0;
        bool ok = true;
        for (size_t i = 0; i < segs.size() && ok; ++i) {
            const std::string& s = segs[i];
            if (s.empty())
                continue;
            if (i == 0) {
                ok = u.size() >= s.size() && u.compare(0, s.size(), s) == 0;
                q = s.size();
            } else if (i == segs.size() - 1) {
                ok = u.size() >= s.size() && u.compare(u.size() - s.size(), s.size(), s) == 0;
            } else {
                const size_t at = u.find(s, q);
                ok = at != std::string::npos;
                q = at + s.size();
            }
        }
        if (ok)
            return true;
    }
    return false;
}

}  // namespace reference
