#pragma once

#include "command/CommandRouter.h"

#include "tools/ToolWindow.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>

class QWidget;

namespace settings {
class SettingsStore;
}

namespace tools {

// The Simple Text Collector: a text pad (text may be dropped on it) whose text is kept in
// "SaveText.txt" from one run to the next. An empty pad leaves the file as it was.
class TextCollector : public QObject {
    Q_OBJECT
public:
    TextCollector(QWidget* mainWindow, settings::SettingsStore& store, QObject* parent = nullptr);
    ~TextCollector() override;

    command::CommandTable& commands() { return commands_; }
    // Opens, shows or closes the window.
    void toggle();
    // The program closes: the text and the place are kept now.
    void closingDown();

    QWidget* window() const;
    QPlainTextEdit* editor() const { return edit_; }
    QString filePath() const;

signals:
    void loaded();
    void written(bool ok);

private:
    void keep(bool wait);

    QWidget* mainWindow_;
    settings::SettingsStore& store_;
    command::CommandTable commands_;
    QPointer<ToolWindow> window_;
    QPointer<QPlainTextEdit> edit_;
};

}  // namespace tools
