#pragma once

#include "filter/PatternIndex.h"

#include <QStringList>

#include <string>
#include <unordered_set>

namespace filter {

// An address as the engine requests it: %-escaped (a space is "%20", "é" in a path is
// "%C3%A9", a host in letters of other alphabets is in its ASCII form). Both lists are
// written and compared in this form; text that is not an address stays as it is.
QString requestedForm(const QString& address);

// The pop-up list, compiled: exact addresses (case-sensitive) and star patterns whose end is
// free. A pattern that is a single star matches nothing.
class PopupMatcher {
public:
    void compile(const QStringList& entries);
    // `address` in any form; it is compared in the requested form.
    bool listed(const QString& address) const;
    bool listed(std::string_view address) const;

private:
    std::unordered_set<std::string> exact_;
    PatternIndex patterns_;
};

// The content filter's list, compiled: both sides are lower-cased (ASCII letters; other bytes
// stay as they are), entries trimmed; star patterns are anchored at both ends unless they
// begin or end with a star.
class ContentMatcher {
public:
    void compile(const QStringList& entries);
    // `address` in any form; it is compared in the requested form.
    bool filtered(const QString& address) const;
    bool filtered(std::string_view lowerAddress) const;
    static std::string lowered(std::string_view text);

private:
    std::unordered_set<std::string> exact_;
    PatternIndex patterns_;
};

}  // namespace filter
