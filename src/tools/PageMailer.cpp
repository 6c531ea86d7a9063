/*
 * Hands the active page to a mail program through launcher_, which starts xdg-email when none is
 * given. mailLink puts the address in the body. mailPage attaches a file: a local page's own file,
 * or else a copy saved into a private temporary folder with a BASE line added off the
 * user-interface thread. Each hand-over that gets as far as the launcher is reported through
 * handedOver.
 */
#include "tools/PageMailer.h"

#include "command/CommandIds.h"
#include "page/CWebBrowser2.h"
#include "platform/AtomicFile.h"
#include "tools/FileWork.h"
#include "tools/SaveNames.h"
#include "tools/ToolTexts.h"
#include "ui/Prompter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tools {

namespace {

bool startMailProgram(const QStringList& arguments)
{
    // When xdg-email is not found, this returns false, and the caller shows the same message as
    // for a start that fails.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

}  // namespace

PageMailer::PageMailer(ToolPages& pages, ui::Prompter& prompter, Launcher launcher, QObject* parent)
    : QObject(parent), pages_(pages), prompter_(prompter), launcher_(launcher ? std::move(launcher) : startMailProgram)
{
    auto withPage = [this] { return command::CommandState{pages_.activePage().has_value(), false}; };
    commands_.add({
        {cmd::PageByEmail, [this] { mailPage(); }, withPage},
        {cmd::LinkByEmail, [this] { mailLink(); }, withPage},
    });
}

PageMailer::~PageMailer() = default;

QString PageMailer::temporaryFolder() const
{
    // The result is empty until a non-local page has been mailed.
    return temporary_ ? temporary_->path() : QString();
}

QByteArray PageMailer::baseLine(const QString& address)
{
    // The BASE line lets relative links in the attachment resolve against the page's address.
    // Escaping stops a quote in the address from closing the attribute.
    return "<BASE HREF=\"" + address.toHtmlEscaped().toUtf8() + "\">\n";
}

void PageMailer::mailLink()
{
    const auto page = pages_.activePage();
    if (!page)
        return;
    // The title is used as the subject, or the address when the page has no title.
    const QString subject = page->title.isEmpty() ? page->address : page->title;
    const bool started = launcher_({QStringLiteral("--subject"), subject, QStringLiteral("--body"), page->address});
    if (!started)
        prompter_.inform(toolText(kNoMailClient));
    // There is no file for a link, so an empty path is reported.
    emit handedOver(QString(), started);
}

void PageMailer::mailPage()
{
    const auto page = pages_.activePage();
    if (!page || !page->browser)
        return;
    const QString subject = page->title.isEmpty() ? page->address : page->title;
    auto send = [this, subject](const QString& file) {
        const bool started = launcher_({QStringLiteral("--subject"), subject, QStringLiteral("--attach"), file});
        if (!started)
            prompter_.inform(toolText(kNoMailProgram));
        emit handedOver(file, started);
    };
    // A page on this computer goes as its own file.
    const QUrl url(page->address);
    // A local page is attached as it is: no copy is made and no temporary folder is created.
    if (url.isLocalFile()) {
        send(url.toLocalFile());
        return;
    }
    // The folder is created once and kept for the object's lifetime, so earlier attachments stay
    // while the mail program reads them. QTemporaryDir removes it when it is destroyed.
    if (!temporary_)
        temporary_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/paravel-mail-XXXXXX"));
    // When the folder cannot be made, nothing is sent or reported.
    if (!temporary_->isValid())
        return;
    const auto name = SaveNames::withExtension(SaveNames::fromAddress(page->address), SaveNames::quickSaveExtensions());
    // The page is first saved under a second name, so it can be read back and rewritten with the
    // BASE line as the .html file.
    const QString saved = temporary_->filePath(name.stem + QStringLiteral(".htm0"));
    const QString mailed = temporary_->filePath(name.stem + QStringLiteral(".html"));
    const QString address = page->address;
    // When the page cannot be saved, nothing is sent or reported.
    page->browser->savePage(saved, page::CWebBrowser2::SaveForm::HtmlOnly, [this, saved, mailed, address, send](bool written) {
        if (!written)
            return;
        offThread<bool>(
            this,
            [saved, mailed, address] {
                QFile in(saved);
                if (!in.open(QIODevice::ReadOnly))
                    return false;
                const QByteArray page = baseLine(address) + in.readAll();
                in.close();
                // The saved copy is removed once it has been read. If it cannot be opened, it
                // stays, and nothing is sent.
                QFile::remove(saved);
                return platform::writeFileAtomically(mailed, page.constData(), std::size_t(page.size()));
            },
            [send, mailed](bool ok) {
                // Through offThread, send runs on the user-interface thread, and only after the
                // attachment is written.
                if (ok)
                    send(mailed);
            });
    });
}

}  // namespace tools
