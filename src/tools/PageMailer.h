#pragma once

#include "command/CommandRouter.h"
#include "tools/ToolPages.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace ui {
class Prompter;
}

namespace tools {

// Page by Email and Link by Email through the desktop's mail program (xdg-email): the page
// goes as an attachment, the link as a new mail with the page's title as its subject. The
// copies made for attaching live in a private temporary folder, removed when the program
// closes.
class PageMailer : public QObject {
    Q_OBJECT
public:
    // Starts the mail program with its arguments; false when there is none.
    using Launcher = std::function<bool(const QStringList& arguments)>;

    PageMailer(ToolPages& pages, ui::Prompter& prompter, Launcher launcher = {}, QObject* parent = nullptr);
    ~PageMailer() override;

    command::CommandTable& commands() { return commands_; }

    void mailPage();
    void mailLink();
    // The first line of a mailed copy, so that its links and pictures resolve against the page.
    static QByteArray baseLine(const QString& address);
    QString temporaryFolder() const;

signals:
    // The mail program was asked (or there was none), with the attachment if any.
    void handedOver(const QString& attachment, bool started);

private:
    ToolPages& pages_;
    ui::Prompter& prompter_;
    Launcher launcher_;
    command::CommandTable commands_;
    std::unique_ptr<QTemporaryDir> temporary_;
};

}  // namespace tools
