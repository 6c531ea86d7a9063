/*
 * Builds and shows the Links List window. show() creates the window and its browser once, then
 * asks the active page for its links. showList() turns the links into script text, writes a filled
 * copy of the template off the user-interface thread, then sends the window's browser there.
 * Navigation inside the window is redirected to page windows. The window's place is stored in the
 * settings when it closes.
 */
#include "tools/LinksList.h"

#include "command/CommandIds.h"
#include "language/SideFiles.h"
#include "page/CWebBrowser2.h"
#include "platform/AtomicFile.h"
#include "settings/SettingsStore.h"
#include "tools/FileWork.h"
#include "tools/LinkListText.h"
#include "tools/ToolTexts.h"
#include "tools/ToolWindow.h"
#include "tools/ToolWindowPlace.h"

#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QUrl>

namespace tools {

LinksList::LinksList(ToolPages& pages, settings::SettingsStore& store, QObject* parent)
    : QObject(parent), pages_(pages), store_(store)
{
    commands_.add({{cmd::LinksList, [this] { show(); },
                    [this] { return command::CommandState{pages_.activePage().has_value(), false}; }}});
}

LinksList::~LinksList()
{
    // window_ is a QPointer, so it reads null if the window is already gone, and deleting null
    // does nothing.
    delete window_;
}

QWidget* LinksList::window() const
{
    return window_;
}

QString LinksList::templatePath() const
{
    // The language in force may bring a template with its own texts.
    return language::sideFilePath(store_.paths().programDir, QStringLiteral("urllist.htm"));
}

QString LinksList::generatedPath() const
{
    // The template's name with "tmp" before its extension, so the engine shows it as a page.
    return QFileInfo(templatePath()).path() + QStringLiteral("/urllisttmp.htm");
}

void LinksList::show()
{
    const auto page = pages_.activePage();
    if (!page || !page->browser)
        return;
    // The window, its browser and the close handler are set up only once. Later calls only rebuild
    // the list.
    if (!window_) {
        window_ = new ToolWindow(pages_.mainWindow());
        window_->setWindowTitle(toolText(kLinksList));
        window_->resize(300, 430);
        // newBrowser may return null. The window then has no browser, but the list file is still
        // written.
        browser_ = pages_.newBrowser();
        if (browser_) {
            browser_->setParent(window_);
            window_->layout()->addWidget(browser_->widget());
            // The list's own page loads; any link chosen in it opens in a page window.
            const QString own = QUrl::fromLocalFile(generatedPath()).toString();
            connect(browser_, &page::CWebBrowser2::beforeNavigate, this,
                    [this, own](const QString& url, bool, bool* cancel) {
                        // Only the list's own page may load here; every other address is cancelled
                        // and opened through openAddress.
                        if (url == own)
                            return;
                        *cancel = true;
                        pages_.openAddress(url);
                    });
            // Requests for a new window are dropped.
            connect(browser_, &page::CWebBrowser2::newWindow, this, [this](page::CWebBrowser2**, bool* cancel) {
                *cancel = true;
            });
        }
        const settings::Settings& v = store_.values();
        ToolWindowPlace::apply(*window_, v.linkListTop, v.linkListLeft, v.linkListWidth, v.linkListHeight);
        window_->onClose = [this] { storePlace(); };
    }
    const QString address = page->address;
    // The address is captured now, so the title names the page whose links were read even if the
    // active page has changed since.
    page->browser->runScript(LinkListText::collectScript(), [this, address](const QVariant& links) {
        showList(address, links);
    });
}

void LinksList::showList(const QString& address, const QVariant& found)
{
    // The window may have been destroyed while the page script ran.
    if (!window_)
        return;
    QList<LinkListText::Link> links;
    for (const QVariant& item : found.toList()) {
        const QVariantList pair = item.toList();
        if (pair.size() == 2)
            links.append({pair[0].toString(), pair[1].toString()});
    }
    const QString text = LinkListText::build(links);
    // Both paths are worked out on the user-interface thread, because templatePath reads the
    // settings store.
    const QString from = templatePath(), to = generatedPath();
    // 0: written, 1: not written, 2: no template.
    offThread<int>(
        this,
        [from, to, text] {
            QFile in(from);
            // Without a template the outcome is 2. The window is still shown, but it is neither
            // sent anywhere nor retitled.
            if (!in.open(QIODevice::ReadOnly))
                return 2;
            const QByteArray page = LinkListText::fill(QString::fromUtf8(in.readAll()), text).toUtf8();
            // Outcome 1 still sends the browser to `to`, whatever that file then holds.
            return platform::writeFileAtomically(to, page.constData(), std::size_t(page.size())) ? 0 : 1;
        },
        [this, address, to](int outcome) {
            if (!window_)
                return;
            if (outcome != 2) {
                if (browser_)
                    browser_->navigate(QUrl::fromLocalFile(to).toString());
                // Only the title's first word is kept, so repeated calls do not pile up addresses.
                // For example, "Links - a" becomes "Links - b".
                const QString word = window_->windowTitle().section(' ', 0, 0);
                window_->setWindowTitle(word + QStringLiteral(" - ") + address);
            }
            if (window_->isMinimized())
                window_->showNormal();
            window_->show();
            window_->raise();
            emit listShown(to);
        });
}

void LinksList::storePlace()
{
    if (!window_)
        return;
    // These are the window's geometry() coordinates, applied on the next show through
    // ToolWindowPlace::apply.
    const QRect r = window_->geometry();
    store_.set(&settings::Settings::linkListTop, r.top());
    store_.set(&settings::Settings::linkListLeft, r.left());
    store_.set(&settings::Settings::linkListWidth, r.width());
    store_.set(&settings::Settings::linkListHeight, r.height());
}

}  // namespace tools
