#pragma once

#include "proxy/ProxyListEditor.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QTreeWidget;

namespace ui {
class Prompter;
}

namespace proxy {

// "Set Proxy Server": the categories and their proxies, the bypass list, and the two
// switches. It shows the editor's copy of the list and hands every change to it.
class ProxyDialog : public QDialog {
    Q_OBJECT
public:
    ProxyDialog(ProxyListEditor& editor, ui::Prompter& prompter, QWidget* parent = nullptr);

    QListWidget* categories() const { return categories_; }
    QTreeWidget* proxies() const { return proxies_; }
    QLineEdit* bypass() const { return bypass_; }
    QCheckBox* useProxy() const { return useProxy_; }
    QCheckBox* useWebProxy() const { return useWebProxy_; }

    // The buttons' work, callable directly.
    void newProxy();
    void modifyProxy();
    void deleteProxy();
    void newCategory();
    void deleteCategory();
    void moveProxy(int delta);
    void moveCategory(int delta);
    void setSpeed(int speed);
    // A proxy of the shown category dropped on a category row.
    void dropOn(int category, bool keepSource);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillCategories();
    void fillProxies(int selectRow);
    int currentRow() const;
    void speedMenu(const QPoint& at);

    ProxyListEditor& editor_;
    ui::Prompter& prompter_;
    QListWidget* categories_;
    QTreeWidget* proxies_;
    QLineEdit* bypass_;
    QCheckBox* useProxy_;
    QCheckBox* useWebProxy_;
    bool filling_ = false;
};

}  // namespace proxy
