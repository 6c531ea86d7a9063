#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QColor;
class QDialog;
class QPrinter;
class QWidget;

namespace ui {

// A dialog a page asks for: a notice (OK), a question (OK, Cancel) or a question with a text.
struct PageQuestion {
    enum Kind { Notice, Question, Text };
    Kind kind = Notice;
    QString origin;           // the page's origin, shown as the dialog's heading
    QString text;             // shown as written
    QString value;            // the text field's first value
    bool offerStop = false;   // offer "Prevent this page from creating more dialogs"
};
struct PageAnswer {
    bool accepted = false;
    QString value;
    bool stopMore = false;
};

// Every question the program asks the user goes through here: message boxes, password and
// text prompts, file, colour and printer dialogs, and the program's own modal dialogs. The
// program uses DialogPrompter; tests give scripted answers.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual bool askYesNo(const QString& text) = 0;
    // Yes, No and Cancel: true for Yes, false for No, nothing for Cancel. Without a Cancel of
    // its own, the Yes/No question.
    virtual std::optional<bool> askYesNoCancel(const QString& text) { return askYesNo(text); }
    virtual void inform(const QString& text) = 0;
    // The text entered, or nothing when the dialog was cancelled.
    virtual std::optional<QString> askPassword(const QString& title) = 0;
    virtual std::optional<QString> askText(const QString& title, const QString& initial) = 0;
    // "Input Password" for protecting a tab: the password, and whether to remember it for the
    // rest of the session; prefilled with what was remembered.
    struct ProtectInput {
        QString password;
        bool remember = false;
    };
    virtual std::optional<ProtectInput> askProtectPassword(const QString& remembered, bool remember) = 0;
    // A whole number from `min` to `max`; other input is refused by the dialog itself.
    virtual std::optional<int> askNumber(const QString& title, const QString& label, int value, int min, int max) = 0;
    // A page's own question (OK and Cancel, perhaps a text), over that page only: the rest of
    // the program stays usable while it waits. When the page goes away meanwhile, the answer
    // is Cancel.
    virtual PageAnswer askForPage(QWidget* page, const PageQuestion& question) = 0;
    // A page's notice, over that page only; returns at once. `closed` is called when the user
    // dismisses it (never when the page went first), with the choice to stop the page's
    // dialogs.
    virtual void showForPage(QWidget* page, const PageQuestion& notice, std::function<void(bool stopMore)> closed) = 0;

    // One of the program's own dialogs (the filter sheet, the table editors), filled by the
    // caller: true when it was closed with OK, its fields then holding the answer.
    virtual bool runDialog(QDialog& dialog) = 0;
    // A file to write or to read; nothing when cancelled.
    virtual std::optional<QString> askSaveFile(const QString& title, const QString& suggested) = 0;
    virtual std::optional<QString> askOpenFile(const QString& title, const QString& folder, const QString& filter) = 0;
    // A file to write in one of several types ("Name (*.a *.b)"): the path and the index of the
    // type chosen. Without a choice of its own, the type is the first whose patterns match
    // the file's extension (else the first).
    struct SaveChoice {
        QString path;
        int type = 0;
    };
    virtual std::optional<SaveChoice> askSaveFileOfType(const QString& title, const QString& suggested,
                                                        const QStringList& types);
    // A colour, starting from `initial`; nothing when cancelled.
    virtual std::optional<QColor> askColor(const QColor& initial) = 0;
    // The printer's page set-up, and the print dialog before printing: true on OK, the
    // printer then holding the choices.
    virtual bool askPageSetup(QPrinter& printer) = 0;
    virtual bool askPrint(QPrinter& printer) = 0;
    // The print preview of a document that `paint` prints onto the printer it is given; the
    // preview's own Print button prints it.
    virtual void showPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) = 0;
};

// Modal Qt dialogs over a parent window.
class DialogPrompter : public Prompter {
public:
    explicit DialogPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    bool askYesNo(const QString& text) override;
    std::optional<bool> askYesNoCancel(const QString& text) override;
    void inform(const QString& text) override;
    std::optional<QString> askPassword(const QString& title) override;
    std::optional<QString> askText(const QString& title, const QString& initial) override;
    std::optional<int> askNumber(const QString& title, const QString& label, int value, int min, int max) override;
    std::optional<ProtectInput> askProtectPassword(const QString& remembered, bool remember) override;
    PageAnswer askForPage(QWidget* page, const PageQuestion& question) override;
    void showForPage(QWidget* page, const PageQuestion& notice, std::function<void(bool stopMore)> closed) override;
    bool runDialog(QDialog& dialog) override;
    std::optional<QString> askSaveFile(const QString& title, const QString& suggested) override;
    std::optional<QString> askOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    std::optional<SaveChoice> askSaveFileOfType(const QString& title, const QString& suggested,
                                                const QStringList& types) override;
    std::optional<QColor> askColor(const QColor& initial) override;
    bool askPageSetup(QPrinter& printer) override;
    bool askPrint(QPrinter& printer) override;
    void showPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;

private:
    QWidget* parent_;
};

}  // namespace ui
