#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace ui {

// Every question the program asks the user goes through here: message boxes, password and
// text prompts. The program uses DialogPrompter; tests give scripted answers.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual bool askYesNo(const QString& text) = 0;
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
};

// Modal Qt dialogs over a parent window.
class DialogPrompter : public Prompter {
public:
    explicit DialogPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    bool askYesNo(const QString& text) override;
    void inform(const QString& text) override;
    std::optional<QString> askPassword(const QString& title) override;
    std::optional<QString> askText(const QString& title, const QString& initial) override;
    std::optional<int> askNumber(const QString& title, const QString& label, int value, int min, int max) override;
    std::optional<ProtectInput> askProtectPassword(const QString& remembered, bool remember) override;

private:
    QWidget* parent_;
};

}  // namespace ui
