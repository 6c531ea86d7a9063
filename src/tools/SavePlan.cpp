#include "tools/SavePlan.h"

#include "tools/SaveNames.h"

#include <QDir>

namespace tools {

namespace {

using Form = page::CWebBrowser2::SaveForm;

SavePlan named(const QString& folder, const SaveNames::Split& name, const std::function<bool(const QString&)>& taken)
{
    SavePlan plan;
    plan.folder = folder;
    // A name whose picture folder ("name_files") another saved page has is taken as well: the
    // engine puts a whole page's pictures there, whatever the extension.
    plan.path = folder + SaveNames::unique(name.stem, name.extension, [&](const QString& file) {
        return taken(folder + file) || SaveNames::occupied(folder + file);
    });
    return plan;
}

}  // namespace

SavePlan planAutoSave(const QString& address, int mode, const QString& saveFolder, bool bySite,
                      const std::function<bool(const QString&)>& taken)
{
    QString folder = saveFolder;
    if (bySite) {
        const QString site = SaveNames::siteFolder(address);
        const QString inside = QDir::cleanPath(saveFolder + site);
        // Only a folder right inside the save folder: a page never leads a save out of it.
        if (!site.isEmpty() && QDir::cleanPath(inside + QStringLiteral("/..")) == QDir::cleanPath(saveFolder))
            folder = inside + '/';
    }
    const QString file = SaveNames::fromAddress(address);
    const bool local = address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
    if (mode == QuickSaveMode && local)
        mode = WholePage;
    switch (mode) {
    case WebArchive: {
        SavePlan plan = named(folder, {SaveNames::withExtension(file, {}).stem, QStringLiteral(".mht")}, taken);
        plan.form = Form::Archive;
        return plan;
    }
    case OriginalHtml: {
        const SaveNames::Split name = SaveNames::withExtension(file, SaveNames::autoSaveExtensions());
        SavePlan plan = named(folder, name, taken);
        plan.form = Form::HtmlOnly;
        plan.fetch = SaveNames::isPicture(name.extension);
        return plan;
    }
    case QuickSaveMode:
        return planQuickSave(address, folder, taken);
    case PageHtml: {
        SavePlan plan = named(folder, SaveNames::withExtension(file, SaveNames::quickSaveExtensions()), taken);
        plan.form = Form::HtmlOnly;
        return plan;
    }
    default:  // WholePage, and a mode no choice has
        return named(folder, SaveNames::withExtension(file, SaveNames::quickSaveExtensions()), taken);
    }
}

SavePlan planQuickSave(const QString& address, const QString& folder, const std::function<bool(const QString&)>& taken)
{
    SavePlan plan = named(folder, SaveNames::withExtension(SaveNames::fromAddress(address), SaveNames::quickSaveExtensions()), taken);
    plan.header = true;
    return plan;
}

}  // namespace tools
