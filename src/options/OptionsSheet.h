#pragma once

#include "settings/Settings.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace options {

// The "Paravel Options" sheet: six pages of controls over a copy of the settings. The rows of
// optionRows() make the plain controls; the download tool and the typed addresses have
// controls of their own. Nothing reaches the settings store from here: whoever shows the
// sheet takes values() after OK.
class OptionsSheet : public QDialog {
    Q_OBJECT
public:
    struct Lists {
        QStringList downloadTools;  // the names of the download tool list
        int downloadTool = 0;       // 0 none, N the N-th tool
        QStringList typedUrls;      // the address box's list
    };

    OptionsSheet(const settings::Settings& values, Lists lists, const QString& settingsDir, QWidget* parent = nullptr);

    // The copy the sheet was opened with, holding what the controls show now.
    settings::Settings values() const;
    int downloadTool() const;
    QStringList typedUrls() const;

    // The control of optionRows()[row]: a check box, spin box, line edit, combo box, or the
    // group box of a radio group.
    QWidget* control(size_t row) const { return controls_[row]; }
    QButtonGroup* radioGroup(size_t row) const { return radios_[row]; }
    QComboBox* downloadToolList() const { return toolList_; }
    QComboBox* typedUrlList() const { return typedList_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* deleteAllButton() const { return deleteAll_; }
    QTabWidget* pages() const { return pages_; }

private:
    QWidget* makeControl(size_t row, const settings::Settings& values);

    settings::Settings values_;
    QString settingsDir_;
    std::vector<QWidget*> controls_;
    std::vector<QButtonGroup*> radios_;
    QTabWidget* pages_;
    QComboBox* toolList_;
    QComboBox* typedList_;
    QPushButton* delete_;
    QPushButton* deleteAll_;
};

}  // namespace options
