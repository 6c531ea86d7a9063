#pragma once

#include "address/TableEditors.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace ui {
class Prompter;
}

namespace address {

// "Input Alias": an alias name and its URL.
class InputAliasDialog : public QDialog {
    Q_OBJECT
public:
    InputAliasDialog(const QString& name, const QString& url, QWidget* parent = nullptr);
    QString name() const;
    QString url() const;

private:
    QLineEdit* name_;
    QLineEdit* url_;
};

// "Set URL Alias": the alias table as a list with New, Modify and Delete.
class AliasDialog : public QDialog {
    Q_OBJECT
public:
    AliasDialog(const StringTable& table, ui::Prompter& prompter, QWidget* parent = nullptr);
    StringTable table() const { return editor_.table(); }

private:
    void refill();
    AliasEditor editor_;
    ui::Prompter& prompter_;
    QTreeWidget* list_;
};

// "Set Shortcuts": a URL for each of the keys F2 to F12.
class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    ShortcutsDialog(const std::array<QString, 11>& urls, const QString& edit, QWidget* parent = nullptr);
    std::array<QString, 11> urls() const { return editor_.urls(); }

private:
    void refill();
    ShortcutEditor editor_;
    QTreeWidget* list_;
    QComboBox* keys_;
    QLineEdit* edit_;
};

// "Quick Search List": short names and their search addresses, and the address that bare
// words are searched with.
class QuickSearchDialog : public QDialog {
    Q_OBJECT
public:
    QuickSearchDialog(const StringTable& table, const QString& searchUrl, ui::Prompter& prompter,
                      QWidget* parent = nullptr);
    std::vector<std::pair<QString, QString>> rows() const;
    // The bare-word search address as edited; a blank field keeps the one there was.
    QString searchUrl() const;

private:
    void refill();
    QuickSearchEditor editor_;
    ui::Prompter& prompter_;
    QTreeWidget* list_;
    QLineEdit* name_;
    QLineEdit* url_;
    QLineEdit* searchUrl_;
    QString oldSearchUrl_;
};

// "Open File": an address, file or folder to open, with the typed-address history.
class OpenAddressDialog : public QDialog {
    Q_OBJECT
public:
    OpenAddressDialog(const QStringList& history, ui::Prompter& prompter, QWidget* parent = nullptr);
    QString text() const;

private:
    ui::Prompter& prompter_;
    QComboBox* combo_;
};

}  // namespace address
