#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QListWidget;

namespace filter {

// "Edit Filters(All Windows)": the "Popup List" page and the "Content Filter" page, on copies
// of the lists and switches; the caller takes the results on OK.
class FilterSheet : public QDialog {
    Q_OBJECT
public:
    struct Values {
        bool enablePop = true, enableDupFilter = false, enableAutoFilter = false, useUrlFilter = false;
        QStringList popups, urlFilter;
    };

    explicit FilterSheet(const Values& values, QWidget* parent = nullptr);
    Values values() const;

private:
    QCheckBox* enablePop_;
    QCheckBox* dupFilter_;
    QCheckBox* autoFilter_;
    QCheckBox* urlFilter_;
    QListWidget* popups_;
    QListWidget* filter_;
};

}  // namespace filter
