/*
 * Holds the editing logic behind the alias, shortcut and quick-search dialogs, apart from any
 * widget. AliasEditor and QuickSearchEditor copy a sorted map into an ordered vector of rows, so
 * row indexes match the dialog's list, and each edit changes that vector by index.
 * AliasEditor::table builds a map again at the end. ShortcutEditor keeps eleven URLs and a pending
 * edit; update does nothing until chooseKey has picked a key. QuickSearchEditor validates before
 * touching rows and hands back a translated message when it refuses.
 */
#include "address/TableEditors.h"

#include "address/LeftTrimmed.h"

#include <QCoreApplication>

namespace address {

namespace {

// Rows come out in the map's key order, so a fresh editor lists names sorted.
std::vector<TableRow> rowsOf(const StringTable& table)
{
    std::vector<TableRow> rows;
    for (const auto& [name, url] : table)
        rows.push_back({name, url});
    return rows;
}

}  // namespace

AliasEditor::AliasEditor(const StringTable& table) : rows_(rowsOf(table)) {}

std::optional<TableRow> aliasFromInput(const QString& name, const QString& url)
{
    // Only leading blanks go: "  a b " becomes "a b ".
    const QString n = leftTrimmed(name), u = leftTrimmed(url);
    if (n.isEmpty() || u.isEmpty())
        return std::nullopt;
    return TableRow{n, u};
}

bool AliasEditor::add(const QString& name, const QString& url)
{
    const auto row = aliasFromInput(name, url);
    if (row)
        rows_.push_back(*row);
    return row.has_value();
}

bool AliasEditor::modify(int row, const QString& name, const QString& url)
{
    const auto input = aliasFromInput(name, url);
    // An out-of-range row or an empty field leaves the rows untouched and returns false.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || !input)
        return false;
    rows_[static_cast<size_t>(row)] = *input;
    return true;
}

void AliasEditor::remove(int row)
{
    if (row >= 0 && row < static_cast<int>(rows_.size()))
        rows_.erase(rows_.begin() + row);
}

StringTable AliasEditor::table() const
{
    StringTable table;
    // Trimming at both ends here lets "a" and "a " fall on one key, and the later row overwrites
    // the earlier.
    for (const TableRow& r : rows_)
        table[r.name.trimmed()] = r.url;
    return table;
}

ShortcutEditor::ShortcutEditor(const std::array<QString, 11>& urls, const QString& edit) : urls_(urls), edit_(edit) {}

void ShortcutEditor::chooseKey(int index)
{
    // Indexes 0 to 10 stand for F2 to F12; any other index keeps the key chosen before.
    if (index < 0 || index > 10)
        return;
    chosen_ = index;
    // Text already in the edit survives a change of key, so typing first and choosing the key
    // afterwards still works.
    if (edit_.isEmpty())
        edit_ = urls_[static_cast<size_t>(index)];
}

void ShortcutEditor::update()
{
    if (chosen_ < 0)
        return;
    urls_[static_cast<size_t>(chosen_)] = edit_;
    // chosen_ stays set, so a second Update writes an empty URL to the same key.
    edit_.clear();
}

const char* const QuickSearchEditor::kNameHasSpace = QT_TRANSLATE_NOOP("address", "Name can't contain SPACE.");
const char* const QuickSearchEditor::kTemplateNoQuery =
    QT_TRANSLATE_NOOP("address", "Search Engine must use %s to indicate the keyword.");

QuickSearchEditor::QuickSearchEditor(const StringTable& table) : rows_(rowsOf(table)) {}

std::optional<QString> QuickSearchEditor::validate(const QString& name, const QString& url) const
{
    // Leading blanks are gone, so any space found counts, a trailing one too: "ab " gives index 2
    // and is refused.
    if (leftTrimmed(name).indexOf(' ') >= 1)
        return QCoreApplication::translate("address", kNameHasSpace);
    if (!url.contains(QLatin1String("%s")))
        return QCoreApplication::translate("address", kTemplateNoQuery);
    return std::nullopt;
}

std::optional<QString> QuickSearchEditor::add(const QString& name, const QString& url)
{
    if (auto message = validate(name, url))
        return message;
    // An empty name can pass validation, for example "" with "x%s"; it is not added, yet no
    // message is returned.
    const QString n = name.trimmed(), u = leftTrimmed(url);
    if (!n.isEmpty() && !u.isEmpty())
        rows_.push_back({n, u});
    return std::nullopt;
}

std::optional<QString> QuickSearchEditor::modify(int row, const QString& name, const QString& url)
{
    if (auto message = validate(name, url))
        return message;
    const QString n = name.trimmed(), u = leftTrimmed(url);
    // An out-of-range row is also ignored without a message.
    if (!n.isEmpty() && !u.isEmpty() && row >= 0 && row < static_cast<int>(rows_.size()))
        rows_[static_cast<size_t>(row)] = {n, u};
    return std::nullopt;
}

void QuickSearchEditor::remove(int row)
{
    if (row >= 0 && row < static_cast<int>(rows_.size()))
        rows_.erase(rows_.begin() + row);
}

}  // namespace address
