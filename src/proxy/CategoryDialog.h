#pragma once

#include "proxy/ProxyRules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace proxy {

// "Select Proxy Category": one of the proxy-server categories, and for an import whether to
// clean it first.
class CategoryDialog : public QDialog {
    Q_OBJECT
public:
    CategoryDialog(const Categories& list, bool offerClean, QWidget* parent = nullptr);
    // The chosen category's index in the whole list, or -1 when there is none to choose.
    int category() const;
    bool clean() const;

    QComboBox* box() const { return box_; }
    QCheckBox* cleanBox() const { return clean_; }

private:
    QComboBox* box_;
    QCheckBox* clean_;
};

}  // namespace proxy
