#pragma once

#include "command/CommandRouter.h"
#include "tools/ToolPages.h"

#include "page/CWebBrowser2.h"
#include "tools/ToolWindow.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace settings {
class SettingsStore;
}

namespace tools {

// The Links List: every link of the active page, written into the links-list template and
// shown in a window of its own. A link chosen there opens in a page window.
class LinksList : public QObject {
    Q_OBJECT
public:
    LinksList(ToolPages& pages, settings::SettingsStore& store, QObject* parent = nullptr);
    ~LinksList() override;

    command::CommandTable& commands() { return commands_; }
    // (Re)builds the list for the active page and shows the window.
    void show();
    QWidget* window() const;

    QString templatePath() const;
    QString generatedPath() const;

signals:
    // The list page was written (or could not be) and the window's browser sent to it.
    void listShown(const QString& generatedPath);

private:
    void showList(const QString& address, const QVariant& links);
    void storePlace();

    ToolPages& pages_;
    settings::SettingsStore& store_;
    command::CommandTable commands_;
    QPointer<ToolWindow> window_;
    QPointer<page::CWebBrowser2> browser_;
};

}  // namespace tools
