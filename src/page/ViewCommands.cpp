#include "page/ViewCommands.h"

#include "platform/FileNames.h"

#include "command/CommandIds.h"
#include "command/EncodingTable.h"
#include "page/PageTexts.h"
#include "page/CParavelView.h"
#include "page/FindBar.h"
#include "page/PageControls.h"
#include "page/StatusSink.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>

namespace page {

namespace {

// One printer for the whole program, so that the page setup holds for later prints.
QPrinter& sharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// A file name made of a page title: no path separators or characters shells dislike.
QString fileNameFor(const QString& title)
{
    QString name = title.trimmed();
    for (QChar& c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
            c = '_';
    }
    return name.isEmpty() ? QStringLiteral("page") : platform::cutToBytes(name, 200);  // room for "[n].htm" in 255 bytes
}

}  // namespace

command::CommandTable viewCommands(CParavelView& view, const ViewHosts& hosts)
{
    CParavelView* v = &view;
    const ViewHosts h = hosts;
    using command::Command;
    using command::CommandState;
    auto edit = [v](int id, CWebBrowser2::Edit e) -> Command { return {id, [v, e] { v->browser()->edit(e); }, {}}; };
    std::vector<Command> table = {
        edit(cmd::Copy, CWebBrowser2::Edit::Copy),
        edit(cmd::Cut, CWebBrowser2::Edit::Cut),
        edit(cmd::Paste, CWebBrowser2::Edit::Paste),
        edit(cmd::SelectAll, CWebBrowser2::Edit::SelectAll),
        {cmd::Find, [v] { v->findBar()->open(); }, {}},
        {cmd::FindNext, [v] { v->findBar()->step(false); }, {}},
        {cmd::FindPrevious, [v] { v->findBar()->step(true); }, {}},
        {cmd::Back, [v, h] { v->browser()->goBack(); }, [v, h] { return CommandState{v->backEnabled(), false}; }},
        {cmd::Forward, [v, h] { v->browser()->goForward(); }, [v, h] { return CommandState{v->forwardEnabled(), false}; }},
        {cmd::StartPage, [v, h] { v->browser()->navigate(QString::fromUtf8(CParavelView::kStartPage)); }, {}},
        {cmd::Stop, [v, h] { v->browser()->stop(); }, [v, h] { return CommandState{v->browser()->busy(), false}; }},
        {cmd::Refresh, [v, h] { v->browser()->refresh(CWebBrowser2::Refresh::Normal); }, {}},
        {cmd::SaveHtml,
         [v, h] {
             // Without asking: into the save folder, named after the page, beside (never over)
             // a page saved there before.
             const QString folder = h.store.values().defaultDir;
             QDir().mkpath(folder);
             auto taken = [&](const QString& name) { return QFileInfo::exists(folder + name); };
             const QString path =
                 folder + platform::uniqueName(fileNameFor(v->pageWindow()->pageTitle()), QStringLiteral(".htm"), taken);
             v->browser()->saveAs(path);
             h.status.showMessage(pageText(kSavingTo).arg(path));  // the engine saves on its own time
         },
         {}},
        {cmd::PageSetup, [v, h] { h.prompter.askPageSetup(sharedPrinter()); }, {}},
        {cmd::Print,
         [v, h] {
             const QPointer<CParavelView> self(v);  // the dialog may outlive the window
             if (h.prompter.askPrint(sharedPrinter()) && self)
                 v->browser()->print(&sharedPrinter());
         },
         {}},
        {cmd::PrintPreview,
         [v, h] {
             // The preview asks for the pages as it opens and after each change of its page
             // settings, and waits for them: the engine prints them to the preview's printer.
             const QPointer<CParavelView> self(v);
             h.prompter.showPrintPreview(sharedPrinter(), [self](QPrinter* printer) {
                 if (!self)
                     return;
                 QEventLoop wait;
                 bool finished = false;
                 self->browser()->print(printer, [&](bool) {
                     finished = true;
                     wait.quit();
                 });
                 if (!finished)
                     wait.exec();
             });
         },
         {}},
        {cmd::Properties,
         [v, h] {
             h.prompter.inform(pageText(kProperties).arg(v->pageWindow()->pageTitle(), v->currentAddress(),
                                                   pageText(v->secure() ? kEncrypted : kNotEncrypted)));
         },
         {}},
        {cmd::SaveAs,
         [v, h] {
             // The engine's three forms of a saved page, starting in the save folder.
             const QPointer<CParavelView> self(v);  // the dialog may outlive the window
             const QStringList types = {pageText(kSaveComplete), pageText(kSaveHtmlOnly), pageText(kSaveArchive)};
             const auto chosen = h.prompter.askSaveFileOfType(
                 pageText(kSaveAs), h.store.saveDirectory() + fileNameFor(v->pageWindow()->pageTitle()) + ".htm", types);
             if (!chosen || !self)
                 return;
             h.store.rememberSaveDirectory(QFileInfo(chosen->path).absolutePath());
             const auto form = chosen->type == 2   ? CWebBrowser2::SaveForm::Archive
                               : chosen->type == 1 ? CWebBrowser2::SaveForm::HtmlOnly
                                                   : CWebBrowser2::SaveForm::Complete;
             const QString path = chosen->path;
             h.status.showMessage(pageText(kSavingTo).arg(path));
             StatusSink* status = &h.status;
             v->browser()->savePage(path, form, [status, path](bool written) {
                 status->showMessage(pageText(written ? kSavedFile : kSaveFailed).arg(path));
             });
         },
         {}},
    };
    auto flag = [v](int id, unsigned bit, bool checkedWhenSet) -> command::Command {
        return {id, [v, bit] { v->controls()->toggle(bit); },
                [v, bit, checkedWhenSet] {
                    return command::CommandState{true, bool(v->controls()->flags() & bit) == checkedWhenSet};
                }};
    };
    table.push_back(flag(cmd::LoadImages, DlImages, true));
    table.push_back(flag(cmd::LoadVideos, DlVideos, true));
    table.push_back(flag(cmd::LoadSounds, DlSounds, true));
    table.push_back(flag(cmd::AllowScripts, DlNoScripts, false));
    table.push_back(flag(cmd::AllowJava, DlNoJava, false));
    table.push_back(flag(cmd::AllowActiveX, DlNoActiveX, false));
    table.push_back({cmd::AutoRefresh, [v, h] { v->controls()->toggleAutoRefresh(); },
                     [v, h] { return command::CommandState{true, v->controls()->autoRefresh()}; }});
    table.push_back({cmd::RefreshFrequency,
                     [v, h] {
                         const QPointer<CParavelView> self(v);  // the question may outlive the window
                         const auto seconds = askRefreshInterval(h.prompter, h.store, v->controls()->refreshInterval());
                         if (seconds && self)
                             v->controls()->setRefreshInterval(*seconds);
                     },
                     {}});
    table.push_back({cmd::AutoScroll,
                     [v, h] {
                         v->controls()->setAutoScroll(!v->controls()->autoScroll());
                         v->storeScrollChoice();
                     },
                     [v, h] { return command::CommandState{true, v->controls()->autoScroll()}; }});
    table.push_back({cmd::AutoScrollAfterDownload,
                     [v, h] {
                         v->controls()->setAfterDownload(!v->controls()->afterDownload());
                         v->storeScrollChoice();
                     },
                     [v, h] { return command::CommandState{true, v->controls()->afterDownload()}; }});
    table.push_back({cmd::AutoPopupFilter, [v] { v->setAutoFilter(!v->autoFilter()); },
                     [v] {
                         v->markSeen();  // the idle update of this command counts as looking at the page
                         return command::CommandState{true, v->autoFilter()};
                     }});
    // The text sizes show the zoom in force, however it was reached (Ctrl+wheel included).
    for (int i = 0; i < 5; ++i) {
        table.push_back({cmd::FontLargest + i,
                         [v, h, i] {
                             v->browser()->setZoom(zoomForFontIndex(i));
                             h.store.values().defFontSize = i;  // the size of new pages
                         },
                         [v, h, i] { return CommandState{true, fontIndexForZoom(v->browser()->zoomFactor()) == i}; }});
    }
    table.push_back({cmd::ZoomIn, [v, h] { v->browser()->setZoom(steppedZoom(v->browser()->zoomFactor(), 1)); }, {}});
    table.push_back({cmd::ZoomOut, [v, h] { v->browser()->setZoom(steppedZoom(v->browser()->zoomFactor(), -1)); }, {}});
    // Back to the text size new windows open with.
    table.push_back({cmd::ZoomReset, [v, h] { v->browser()->setZoom(zoomForFontIndex(h.store.values().defFontSize)); }, {}});
    // The text encodings: the one the page is read in is checked.
    const auto& encodings = command::encodingTable();
    for (size_t i = 0; i < encodings.size(); ++i) {
        const QString name = QString::fromLatin1(encodings[i].name);
        table.push_back({cmd::EncodingFirst + static_cast<int>(i), [v, name] { v->browser()->setTextEncoding(name); },
                         [v, name] { return CommandState{true, v->browser()->textEncoding() == name}; }});
    }
    command::CommandTable commands;
    commands.add(std::move(table));
    return commands;
}

}  // namespace page
