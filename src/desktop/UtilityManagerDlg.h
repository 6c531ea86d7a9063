#pragma once

#include "desktop/UtilityList.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTreeWidget;

namespace ui {
class Prompter;
}

namespace desktop {

// "External Utilities Manager": the list (a check box mirrors the start flag), the Name and
// Command fields with the two flags, Add, Modify, Delete, up and down, and "..." to pick a
// program. It works on a copy; the caller takes list() after OK.
class UtilityManagerDlg : public QDialog {
    Q_OBJECT
public:
    UtilityManagerDlg(std::vector<settings::ExternalUtility> items, ui::Prompter& prompter, QWidget* parent = nullptr);

    const std::vector<settings::ExternalUtility>& list() const { return list_.items(); }

    // The controls, for tests.
    QTreeWidget* table() const { return table_; }
    QLineEdit* nameField() const { return name_; }
    QLineEdit* commandField() const { return command_; }
    QCheckBox* startBox() const { return start_; }
    QCheckBox* closeBox() const { return close_; }
    void add();
    void modify();
    void remove();
    void move(int step);
    void browse();

private:
    UtilityList::Fields fields() const;
    void clearFields();
    void showList(int select);
    int row() const;

    UtilityList list_;
    ui::Prompter& prompter_;
    QTreeWidget* table_;
    QLineEdit* name_;
    QLineEdit* command_;
    QCheckBox* start_;
    QCheckBox* close_;
    bool filling_ = false;
};

}  // namespace desktop
