/*
 * Carries out Quick Save and Auto Save and the QuickSave, AutoSave and TabAutoSave commands. Quick
 * Save asks for a name, while Auto Save works one out from the settings on a worker thread. Both
 * produce a SavePlan and put its path in reserved_, so two saves under way never pick the same
 * file. save() hands the plan to the page's browser and, for a quick save, adds the address line
 * on a worker thread. finish() then releases the path, updates the status and emits saved.
 */
#include "tools/PageSaver.h"

#include "command/CommandIds.h"
#include "settings/SettingsStore.h"
#include "tools/FileWork.h"
#include "tools/SaveNames.h"
#include "tools/SavedPageHeader.h"
#include "tools/ToolTexts.h"
#include "ui/Prompter.h"

#include <QDir>
#include <QFileInfo>

namespace tools {

PageSaver::PageSaver(ToolPages& pages, settings::SettingsStore& store, ui::Prompter& prompter, QObject* parent)
    : QObject(parent), pages_(pages), store_(store), prompter_(prompter)
{
    // QuickSave and AutoSave are enabled only while there is an active page; TabAutoSave saves the
    // tab the tab menu was opened on and has no state function.
    commands_.add({
        {cmd::QuickSave, [this] { quickSave(); }, [this] { return command::CommandState{pages_.activePage().has_value(), false}; }},
        {cmd::AutoSave, [this] { autoSave(pages_.activePage()); },
         [this] { return command::CommandState{pages_.activePage().has_value(), false}; }},
        {cmd::TabAutoSave, [this] { autoSave(pages_.menuTabPage()); }, {}},
    });
}

void PageSaver::quickSave()
{
    const auto page = pages_.activePage();
    if (!page)
        return;
    // A page on this computer is a file already: it is saved as the user says.
    if (page->address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        // A local page is not quick-saved: the SaveAs command runs instead.
        pages_.runCommand(cmd::SaveAs);
        return;
    }
    // The question opens in the save folder (made first when it is not there yet).
    askQuickSave(*page, store_.saveDirectory());
}

void PageSaver::askQuickSave(const ToolPages::Page& page, const QString& folder)
{
    const auto chosen = prompter_.askSaveFile(toolText(kQuickSave), folder + SaveNames::fromAddress(page.address));
    // A cancelled dialog or an empty name saves nothing.
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    // The chosen folder is remembered before the extension is adjusted, so the next question opens
    // there.
    store_.rememberSaveDirectory(QFileInfo(path).absolutePath());
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Any other extension gets ".htm" added: "page.php" becomes "page.php.htm".
    if (suffix != QLatin1String("htm") && suffix != QLatin1String("html"))
        path += QStringLiteral(".htm");
    // A new page never shares the picture folder of a page saved before ("index.htm" and then
    // "index.html" would both use "index_files"): it gets a name of its own beside it.
    if (!QFileInfo::exists(path) && SaveNames::occupied(path)) {
        const QFileInfo file(path);
        const QString folder = file.absolutePath() + '/';
        path = folder + SaveNames::unique(file.completeBaseName(), '.' + file.suffix(),
                                          [&](const QString& name) { return SaveNames::occupied(folder + name); });
    }
    SavePlan plan;
    plan.folder = QFileInfo(path).absolutePath() + '/';
    plan.path = path;
    // The header flag makes save() write the complete page and then add the address line.
    plan.header = true;
    {
        // The path is reserved until finish(), so an Auto Save that starts meanwhile picks another
        // name.
        QMutexLocker hold(&reserved_->lock);
        reserved_->paths.insert(path);
    }
    save(page, plan);
}

void PageSaver::autoSave(const std::optional<ToolPages::Page>& page)
{
    // Without a page or an address there is nothing to save.
    if (!page || page->address.isEmpty())
        return;
    const settings::Settings& v = store_.values();
    const QString address = page->address;
    const int mode = v.autoSave;
    const QString saveFolder = v.defaultDir;
    const bool bySite = v.cateWithSite;
    // The settings are copied into locals, and the reservation set is shared by pointer, so the
    // worker needs nothing from this object or the store.
    std::shared_ptr<Reserved> reserved = reserved_;
    offThread<SavePlan>(
        this,
        [address, mode, saveFolder, bySite, reserved] {
            QDir().mkpath(saveFolder);
            // The lock is held from the name check to the insert, so two Auto Saves cannot both
            // find the same name free.
            QMutexLocker hold(&reserved->lock);
            auto taken = [&](const QString& path) { return reserved->paths.contains(path) || QFileInfo::exists(path); };
            SavePlan plan = planAutoSave(address, mode, saveFolder, bySite, taken);
            // A site folder that cannot be made leaves the page in the save folder itself.
            if (plan.folder != saveFolder && !QDir().mkpath(plan.folder))
                plan = planAutoSave(address, mode, saveFolder, false, taken);
            reserved->paths.insert(plan.path);
            return plan;
        },
        [this, page = *page](SavePlan plan) { save(page, plan); });
}

void PageSaver::save(const ToolPages::Page& page, const SavePlan& plan)
{
    // The page window closed: the save fails, and finish still releases the reserved path.
    if (!page.browser) {
        finish(page, plan, false);
        return;
    }
    auto done = [this, page, plan](bool written) {
        // Only a written quick save gets the address line; every other outcome finishes at once.
        if (!written || !plan.header) {
            finish(page, plan, written);
            return;
        }
        const QString path = plan.path, address = page.address;
        offThread<bool>(this, [path, address] { return SavedPageHeader::addTo(path, address); },
                        [this, page, plan](bool ok) { finish(page, plan, ok); });
    };
    // A picture address is downloaded into the file; anything else is saved by the engine, always
    // complete for a quick save.
    if (plan.fetch)
        page.browser->fetchTo(page.address, plan.path, done);
    else
        page.browser->savePage(plan.path, plan.header ? page::CWebBrowser2::SaveForm::Complete : plan.form, done);
}

void PageSaver::finish(const ToolPages::Page& page, const SavePlan& plan, bool written)
{
    {
        // Every save, written or not, releases its path so that later saves may use the name.
        QMutexLocker hold(&reserved_->lock);
        reserved_->paths.remove(plan.path);
    }
    if (written) {
        pages_.markSaved(page.window);
        // Success shows the folder; failure shows the file's full path.
        pages_.showStatus(toolText(kSavedTo).arg(QDir::toNativeSeparators(plan.folder)));
    } else {
        pages_.showStatus(toolText(kSaveFailed).arg(QDir::toNativeSeparators(plan.path)));
    }
    emit saved(plan.path, written);
}

}  // namespace tools
