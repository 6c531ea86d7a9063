#pragma once

#include "ui/Prompter.h"

#include <QStringList>

#include <deque>

// Answers the program's questions from a script and records what was asked and told.
struct ScriptedPrompter : ui::Prompter {
    std::deque<bool> answers;                    // yes/no; "yes" when the script is empty
    std::deque<std::optional<QString>> inputs;   // passwords and texts; cancel when empty
    QStringList asked, told;

    bool askYesNo(const QString& text) override
    {
        asked << text;
        if (answers.empty())
            return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void inform(const QString& text) override { told << text; }
    std::optional<QString> askPassword(const QString& title) override { return next(title); }
    std::optional<QString> askText(const QString& title, const QString&) override { return next(title); }
    bool rememberAnswer = false;
    std::optional<ProtectInput> askProtectPassword(const QString&, bool) override
    {
        const auto text = next(QStringLiteral("Input Password"));
        return text ? std::optional<ProtectInput>(ProtectInput{*text, rememberAnswer}) : std::nullopt;
    }
    std::optional<int> askNumber(const QString& title, const QString&, int, int min, int max) override
    {
        const auto text = next(title);
        if (!text)
            return std::nullopt;
        bool ok = false;
        const int n = text->toInt(&ok);
        return ok && n >= min && n <= max ? std::optional<int>(n) : std::nullopt;
    }

private:
    std::optional<QString> next(const QString& title)
    {
        asked << title;
        if (inputs.empty())
            return std::nullopt;
        auto v = inputs.front();
        inputs.pop_front();
        return v;
    }
};
