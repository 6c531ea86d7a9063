/*
 * Builds a script that fills the search page's list. The entries are serialised as JSON and passed
 * as the function's argument, so names and addresses reach the page as data and never as script
 * text.
 */
#include "explorer/SearchList.h"

#include "explorer/ExplorerTexts.h"
#include "settings/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace explorer {

QString searchListScript(const settings::Settings& values)
{
    QJsonArray list;
    // The keyword search always comes first, under its translated name.
    list.append(QJsonArray{explorerText(kWebSearch), values.searchUrl});
    for (const auto& [name, address] : values.quickSearch)
        list.append(QJsonArray{name, address});
    // Compact JSON forms the array literal the script takes. Example: two quick searches give
    // three entries, and the script returns 3, or 0 when the page has no searches element.
    const QString data = QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
    return QStringLiteral(
               "(function (list) {"
               "  var box = document.getElementById('searches');"
               "  if (!box) return 0;"
               "  box.textContent = '';"
               "  list.forEach(function (entry) {"
               "    var option = document.createElement('option');"
               "    option.textContent = entry[0];"
               "    option.value = entry[1];"
               "    box.appendChild(option);"
               "  });"
               "  return list.length;"
               "})(%1);")
        .arg(data);
}

}  // namespace explorer
