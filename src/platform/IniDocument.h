#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// The text of one initialisation file, parsed once and edited in memory.
//
// Sections and keys are found without regard to ASCII letter case, and names are trimmed of
// blanks on write as on read. Where a section is repeated, or a key repeated inside a
// section, the first occurrence is the one read and written, as the classic profile
// functions do; removing a key removes every occurrence. A section name runs to the last ']'
// of its line. Lines the reader does not understand
// (junk, comments, lines without "=") are kept as they are and written back unchanged.
class IniDocument {
public:
    static IniDocument parse(std::string_view text);

    // The file text, lines ended with CR LF.
    std::string serialize() const;

    // The value as the profile functions return it: white space around it trimmed and one
    // pair of enclosing double quotes removed. Empty when the key or section is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    bool hasSection(std::string_view section) const;

    // Every key/value line of the first section of that name, in file order, repeated keys
    // and keys that differ only in letter case included.
    std::vector<std::pair<std::string, std::string>> entries(std::string_view section) const;

    void setValue(std::string_view section, std::string_view key, std::string_view value);
    bool removeKey(std::string_view section, std::string_view key);
    // Removes every section of that name with all its lines.
    bool removeSection(std::string_view section);

private:
    struct Line {
        std::string raw;  // the line as written in the file, without its line break
        std::string key;  // empty unless the line is a key line
        std::string valueText;
    };
    struct Section {
        std::string name;
        std::string header;  // the raw header line
        std::vector<Line> lines;
        std::unordered_map<std::string, size_t> keyIndex;  // lower-case key -> first line
        void reindex();
        size_t insertPosition() const;
    };

    const Section* find(std::string_view section) const;
    Section* find(std::string_view section);
    void reindexSections();

    std::vector<Line> preamble_;  // lines before the first section header
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_;  // lower-case name -> first section
};

std::string asciiLower(std::string_view text);
// Section and key names as they are written and looked up (see profileKeyName in the source).
std::string profileSectionName(std::string_view name);
std::string profileKeyName(std::string_view name);
std::string_view trimmed(std::string_view text);

}  // namespace platform
