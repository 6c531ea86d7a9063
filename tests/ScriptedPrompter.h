#pragma once

#include "ui/Prompter.h"

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <QEventLoop>
#include <QTimer>

#include <deque>
#include <functional>

// Runs an event loop of its own, as a modal dialog does while it waits for the user, until
// `done` holds (or a few seconds pass).
inline void modalPause(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || ++ticks > 300)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
}

// Answers the program's questions from a script and records what was asked and told.
struct ScriptedPrompter : ui::Prompter {
    std::deque<bool> answers;                    // yes/no; "yes" when the script is empty
    std::deque<std::optional<QString>> inputs;   // passwords and texts; cancel when empty
    QStringList asked, told;
    // Runs while a question is open, as the user takes time to answer.
    std::function<void()> whileAsking;

    bool askYesNo(const QString& text) override
    {
        asked << text;
        pause();
        if (answers.empty())
            return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    // Yes/No/Cancel: the next of these (nothing is Cancel); Yes when the script is empty.
    std::deque<std::optional<bool>> threeWayAnswers;
    std::optional<bool> askYesNoCancel(const QString& text) override
    {
        asked << text;
        if (threeWayAnswers.empty())
            return true;
        const auto a = threeWayAnswers.front();
        threeWayAnswers.pop_front();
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

    // A page's dialogs: what was asked (with the page's origin in front) and the answers, in
    // order; "OK" when the script is empty.
    QStringList pageAsked;
    std::deque<ui::PageAnswer> pageAnswers;
    ui::PageAnswer askForPage(QWidget*, const ui::PageQuestion& q) override
    {
        pageAsked << (q.origin + ": " + q.text + (q.offerStop ? " [stop]" : ""));
        pause();
        return nextPageAnswer(q);
    }
    // Notices are dismissed at once with the next answer, or, with holdNotices, stay open
    // until the test calls what is left in openNotices.
    bool holdNotices = false;
    std::deque<std::function<void(bool)>> openNotices;
    void showForPage(QWidget*, const ui::PageQuestion& q, std::function<void(bool)> closed) override
    {
        pageAsked << (q.origin + ": " + q.text + (q.offerStop ? " [stop]" : ""));
        if (holdNotices)
            openNotices.push_back(std::move(closed));
        else
            closed(nextPageAnswer(q).stopMore);
    }
    // Dismisses the oldest open notice.
    void dismissNotice(bool stopMore)
    {
        auto closed = std::move(openNotices.front());
        openNotices.pop_front();
        closed(stopMore);
    }

    // The program's own dialogs: each answer plays the user on the open dialog (fills its
    // fields, clicks its buttons) and says OK (true) or Cancel; Cancel when the script is empty.
    // The window titles of the dialogs shown are recorded.
    std::deque<std::function<bool(QDialog&)>> dialogAnswers;
    QStringList dialogsShown;
    bool runDialog(QDialog& dialog) override
    {
        dialogsShown << dialog.windowTitle();
        if (dialogAnswers.empty())
            return false;
        auto answer = std::move(dialogAnswers.front());
        dialogAnswers.pop_front();
        return answer(dialog);
    }
    // File names (for saving and for opening), colours and printer dialogs: cancel when empty.
    std::deque<std::optional<QString>> files;
    std::deque<QColor> colors;
    std::deque<bool> printerAnswers;
    QStringList suggestedFiles;  // what each save question offered
    std::optional<QString> askSaveFile(const QString& title, const QString& suggested) override
    {
        suggestedFiles << suggested;
        return nextFile(title);
    }
    std::optional<QString> askOpenFile(const QString& title, const QString&, const QString&) override
    {
        return nextFile(title);
    }
    std::optional<QColor> askColor(const QColor&) override
    {
        asked << QStringLiteral("colour");
        if (colors.empty())
            return std::nullopt;
        const QColor c = colors.front();
        colors.pop_front();
        return c;
    }
    bool askPageSetup(QPrinter&) override { return nextPrinterAnswer(QStringLiteral("page setup")); }
    bool askPrint(QPrinter&) override { return nextPrinterAnswer(QStringLiteral("print")); }
    void showPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override
    {
        asked << QStringLiteral("print preview");
        paint(&printer);
    }

private:
    std::optional<QString> nextFile(const QString& title)
    {
        asked << title;
        if (files.empty())
            return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
    bool nextPrinterAnswer(const QString& what)
    {
        asked << what;
        if (printerAnswers.empty())
            return false;
        const bool a = printerAnswers.front();
        printerAnswers.pop_front();
        return a;
    }

    ui::PageAnswer nextPageAnswer(const ui::PageQuestion& q)
    {
        if (pageAnswers.empty())
            return ui::PageAnswer{true, q.value, false};
        const ui::PageAnswer a = pageAnswers.front();
        pageAnswers.pop_front();
        return a;
    }

    void pause()
    {
        if (whileAsking)
            whileAsking();
    }

    std::optional<QString> next(const QString& title)
    {
        asked << title;
        pause();
        if (inputs.empty())
            return std::nullopt;
        auto v = inputs.front();
        inputs.pop_front();
        return v;
    }
};
