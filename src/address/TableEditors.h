#pragma once

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace address {

using StringTable = std::map<QString, QString>;

// A name and URL pair as the editors show them.
struct TableRow {
    QString name;
    QString url;
    bool operator==(const TableRow& o) const { return name == o.name && url == o.url; }
};

// "Set URL Alias": rows of the alias table, edited through "Input Alias".
class AliasEditor {
public:
    explicit AliasEditor(const StringTable& table);
    const std::vector<TableRow>& rows() const { return rows_; }

    // Leading white space is removed from both fields; rows with an empty field are not made.
    bool add(const QString& name, const QString& url);
    bool modify(int row, const QString& name, const QString& url);
    void remove(int row);
    // OK: the table from the rows, names trimmed at both ends; a later equal name wins.
    StringTable table() const;

private:
    std::vector<TableRow> rows_;
};

// "Input Alias" from a page or a favorite: the entry to set, or nothing when a field is empty.
std::optional<TableRow> aliasFromInput(const QString& name, const QString& url);

// "Set Shortcuts": the eleven keys F2 … F12 and the URL edit.
class ShortcutEditor {
public:
    ShortcutEditor(const std::array<QString, 11>& urls, const QString& edit);
    const std::array<QString, 11>& urls() const { return urls_; }
    const QString& edit() const { return edit_; }
    void setEdit(const QString& text) { edit_ = text; }
    // Choosing a key fills the edit with its URL, only while the edit is empty.
    void chooseKey(int index);
    // "Update": the edit (even empty) becomes the chosen key's URL, and the edit is emptied.
    void update();

private:
    std::array<QString, 11> urls_;
    QString edit_;
    int chosen_ = -1;
};

// "Quick Search List".
class QuickSearchEditor {
public:
    static const char* const kNameHasSpace;     // "Name can't contain SPACE."
    static const char* const kTemplateNoQuery;  // "Search Engine must use %s to indicate the keyword."

    explicit QuickSearchEditor(const StringTable& table);
    const std::vector<TableRow>& rows() const { return rows_; }

    // Both return the message to show, or nothing when the edits were accepted (an edit left
    // empty after trimming is ignored silently).
    std::optional<QString> add(const QString& name, const QString& url);
    std::optional<QString> modify(int row, const QString& name, const QString& url);
    void remove(int row);

private:
    std::optional<QString> validate(const QString& name, const QString& url) const;
    std::vector<TableRow> rows_;
};

}  // namespace address
