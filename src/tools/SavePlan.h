#pragma once

#include "page/CWebBrowser2.h"

#include <QString>

#include <functional>

namespace tools {

// Where and how one page is saved.
struct SavePlan {
    QString folder;  // ends with '/'
    QString path;
    page::CWebBrowser2::SaveForm form = page::CWebBrowser2::SaveForm::Complete;
    bool fetch = false;   // a picture: the engine downloads the address into the file
    bool header = false;  // a quick save: the page starts with the line naming its address
};

// The Auto Save modes, as stored in AutoSave.
enum AutoSaveMode { WholePage = 0, WebArchive = 1, OriginalHtml = 2, QuickSaveMode = 3, PageHtml = 4 };

// Auto Save of `address` into `saveFolder` (ending with '/'), or its site's folder inside it
// when `bySite`; the name is one `taken` does not know. Makes no folder.
SavePlan planAutoSave(const QString& address, int mode, const QString& saveFolder, bool bySite,
                      const std::function<bool(const QString&)>& taken);
// Quick Save of `address` into `folder` under a name of its own.
SavePlan planQuickSave(const QString& address, const QString& folder, const std::function<bool(const QString&)>& taken);

}  // namespace tools
