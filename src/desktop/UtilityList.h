#pragma once

#include "settings/Settings.h"

#include <vector>

namespace desktop {

// The rules of the External Utilities Manager on its copy of the utility list.
class UtilityList {
public:
    struct Fields {
        QString name;
        QString command;
        bool startWithProgram = false;
        bool closeWithProgram = false;
    };

    explicit UtilityList(std::vector<settings::ExternalUtility> items) : items_(std::move(items)) {}
    const std::vector<settings::ExternalUtility>& items() const { return items_; }

    // Appends a record; nothing while the command is empty. An empty name takes the command.
    bool add(const Fields& fields);
    // Writes the fields into the record at `row`; ignored while the command is empty.
    bool modify(int row, const Fields& fields);
    bool remove(int row);
    // Moves the record one place up (-1) or down (+1): its new row, or `row` when it is at
    // that end already (or there is no such row).
    int move(int row, int step);
    void setStartWithProgram(int row, bool on);
    Fields fieldsOf(int row) const;

private:
    bool valid(int row) const { return row >= 0 && row < static_cast<int>(items_.size()); }
    static void write(settings::ExternalUtility& u, const Fields& fields);

    std::vector<settings::ExternalUtility> items_;
};

// The text of a utility's button tip: the name (with "*" in front when it starts with the
// program), a line break, and the command.
QString utilityTip(const settings::ExternalUtility& u);

}  // namespace desktop
