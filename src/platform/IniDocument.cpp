#include "platform/IniDocument.h"

#include <algorithm>

namespace platform {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view unquoted(std::string_view v)
{
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view trimmed(std::string_view text)
{
    size_t b = 0;
    size_t e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

std::string profileSectionName(std::string_view name)
{
    std::string out(trimmed(name));
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return std::string(trimmed(out));
}

// Names come from pages and users (form fields, group members). A line break, an '=' or a
// leading '[' or ';' would make the written line another key, a section header or a comment
// when the file is read again, so those characters are written as spaces. Lookups pass
// through the same function, so a name is found again under what it was written with.
std::string profileKeyName(std::string_view name)
{
    std::string out(trimmed(name));
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n' || c == '='; }, ' ');
    size_t start = 0;
    while (start < out.size() && (out[start] == '[' || out[start] == ';' || isBlank(out[start])))
        ++start;
    return std::string(trimmed(std::string_view(out).substr(start)));
}

void IniDocument::Section::reindex()
{
    keyIndex.clear();
    keyIndex.reserve(lines.size());  // one table of the right size, not a rehash at each doubling
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].key.empty())
            keyIndex.emplace(asciiLower(lines[i].key), i);  // emplace keeps the first
    }
}

// New keys go after the last non-blank line of the section, so that the blank line that
// separates it from the next section stays where it is.
size_t IniDocument::Section::insertPosition() const
{
    size_t pos = lines.size();
    while (pos > 0 && trimmed(lines[pos - 1].raw).empty())
        --pos;
    return pos;
}

IniDocument IniDocument::parse(std::string_view text)
{
    IniDocument doc;
    Section* current = nullptr;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);

        const std::string_view t = trimmed(raw);
        if (!t.empty() && t.front() == '[') {
            size_t close = t.rfind(']');  // names may hold ']' themselves: "[http://[::1]:8080/]"
            std::string_view name = t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
            Section s;
            s.name = std::string(trimmed(name));
            s.header = std::string(raw);
            doc.sections_.push_back(std::move(s));
            current = &doc.sections_.back();
            continue;
        }
        Line line;
        line.raw = std::string(raw);
        const size_t eq = t.find('=');
        if (!t.empty() && t.front() != ';' && eq != std::string_view::npos) {
            line.key = std::string(trimmed(t.substr(0, eq)));
            line.valueText = std::string(t.substr(eq + 1));
        }
        (current ? current->lines : doc.preamble_).push_back(std::move(line));
    }
    for (Section& s : doc.sections_)
        s.reindex();
    doc.reindexSections();
    return doc;
}

void IniDocument::reindexSections()
{
    sectionIndex_.clear();
    for (size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.emplace(asciiLower(sections_[i].name), i);
}

std::string IniDocument::serialize() const
{
    std::string out;
    size_t size = 0;
    for (const Line& l : preamble_)
        size += l.raw.size() + 2;
    for (const Section& s : sections_) {
        size += s.header.size() + 2;
        for (const Line& l : s.lines)
            size += l.raw.size() + 2;
    }
    out.reserve(size);
    for (const Line& l : preamble_)
        out.append(l.raw).append("\r\n");
    for (const Section& s : sections_) {
        out.append(s.header).append("\r\n");
        for (const Line& l : s.lines)
            out.append(l.raw).append("\r\n");
    }
    return out;
}

const IniDocument::Section* IniDocument::find(std::string_view section) const
{
    auto it = sectionIndex_.find(asciiLower(profileSectionName(section)));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

IniDocument::Section* IniDocument::find(std::string_view section)
{
    return const_cast<Section*>(static_cast<const IniDocument*>(this)->find(section));
}

bool IniDocument::hasSection(std::string_view section) const
{
    return find(section) != nullptr;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const Section* s = find(section);
    if (!s)
        return std::nullopt;
    auto it = s->keyIndex.find(asciiLower(profileKeyName(key)));
    if (it == s->keyIndex.end())
        return std::nullopt;
    return std::string(unquoted(trimmed(s->lines[it->second].valueText)));
}

std::vector<std::pair<std::string, std::string>> IniDocument::entries(std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> out;
    const Section* s = find(section);
    if (!s)
        return out;
    for (const Line& l : s->lines) {
        if (!l.key.empty())
            out.emplace_back(l.key, std::string(unquoted(trimmed(l.valueText))));
    }
    return out;
}

// A line break inside a value would end the line and let the rest of the value become keys or
// sections of their own; values reach here from pages (proxy names, addresses), so breaks
// are written as spaces.
static std::string singleLine(std::string_view value)
{
    std::string out(value);
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

void IniDocument::setValue(std::string_view section, std::string_view rawKey, std::string_view rawValue)
{
    const std::string key = profileKeyName(rawKey);
    if (key.empty())
        return;  // a line "=value" is no key line when read again
    const std::string value = singleLine(rawValue);
    Section* s = find(section);
    if (!s) {
        Section added;
        added.name = profileSectionName(section);
        added.header = "[" + added.name + "]";
        sections_.push_back(std::move(added));
        sectionIndex_.emplace(asciiLower(sections_.back().name), sections_.size() - 1);
        s = &sections_.back();
    }
    const std::string lowerKey = asciiLower(key);
    auto it = s->keyIndex.find(lowerKey);
    if (it != s->keyIndex.end()) {
        Line& l = s->lines[it->second];
        l.valueText = std::string(value);
        l.raw = l.key + "=" + l.valueText;
        return;
    }
    Line l;
    l.key = key;
    l.valueText = std::string(value);
    l.raw = l.key + "=" + l.valueText;
    const size_t pos = s->insertPosition();
    if (pos == s->lines.size()) {
        s->lines.push_back(std::move(l));
        s->keyIndex.emplace(lowerKey, pos);
    } else {
        s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(pos), std::move(l));
        s->reindex();
    }
}

bool IniDocument::removeKey(std::string_view section, std::string_view key)
{
    Section* s = find(section);
    if (!s)
        return false;
    // Every occurrence goes: a second copy left behind would become the value.
    const std::string lower = asciiLower(profileKeyName(key));
    const auto before = s->lines.size();
    s->lines.erase(std::remove_if(s->lines.begin(), s->lines.end(),
                                  [&](const Line& l) { return !l.key.empty() && asciiLower(l.key) == lower; }),
                   s->lines.end());
    if (s->lines.size() == before)
        return false;
    s->reindex();
    return true;
}

bool IniDocument::removeSection(std::string_view section)
{
    const std::string lower = asciiLower(profileSectionName(section));
    const auto before = sections_.size();
    sections_.erase(std::remove_if(sections_.begin(), sections_.end(),
                                   [&](const Section& s) { return asciiLower(s.name) == lower; }),
                    sections_.end());
    if (sections_.size() == before)
        return false;
    reindexSections();
    return true;
}

}  // namespace platform
