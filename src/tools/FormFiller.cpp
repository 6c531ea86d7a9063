/*
 * Connects the form commands to the active page. Saving runs readScript in the page, then stores
 * the pairs off the user-interface thread. Filling loads the values off that thread, then runs
 * fillScript in the page. Cleaning deletes the file off-thread. The saved and filled signals tell
 * when each step is over.
 */
#include "tools/FormFiller.h"

#include "command/CommandIds.h"
#include "page/CWebBrowser2.h"
#include "settings/SettingsStore.h"
#include "tools/FileWork.h"
#include "tools/FormData.h"
#include "tools/ToolTexts.h"
#include "ui/Prompter.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tools {

namespace {

// The single-line text fields: what an input of no (or an unknown) type is, and its kin.
// Passwords, hidden fields and the rest are left alone.
const char kTextFields[] =
    "var kinds=['text','search','email','tel','url'];"
    "var fields=Array.prototype.filter.call(document.querySelectorAll('input'),function(e){"
    "return kinds.indexOf((e.type||'text').toLowerCase())>=0;});";

}  // namespace

QString FormFiller::readScript()
{
    return QStringLiteral("(function(){%1return fields.map(function(e){return [String(e.name),String(e.value)];});})()")
        .arg(QLatin1String(kTextFields));
}

QString FormFiller::fillScript(const QMap<QString, QString>& values)
{
    QJsonObject object;
    for (auto it = values.begin(); it != values.end(); ++it)
        object.insert(it.key(), it.value());
    // The values go in as a compact JSON object, passed straight to the called function. The page
    // therefore receives them as an object literal with no hand-written escaping.
    const QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // hasOwnProperty keeps names such as "constructor" from matching Object.prototype members. The
    // input and change events let the page's own scripts see each new value. The script returns
    // how many fields it touched.
    return QStringLiteral(
               "(function(v){%1fields.forEach(function(e){var k=String(e.name).toLowerCase();"
               "e.value=Object.prototype.hasOwnProperty.call(v,k)?v[k]:'';"
               "e.dispatchEvent(new Event('input',{bubbles:true}));"
               "e.dispatchEvent(new Event('change',{bubbles:true}));});return fields.length;})(%2)")
        .arg(QLatin1String(kTextFields), json);
}

FormFiller::FormFiller(ToolPages& pages, settings::SettingsStore& store, ui::Prompter& prompter, QObject* parent)
    : QObject(parent), pages_(pages), store_(store), prompter_(prompter)
{
    // These commands are enabled only while there is an active page.
    auto withPage = [this] { return command::CommandState{pages_.activePage().has_value(), false}; };
    commands_.add({
        {cmd::FillForm, [this] { fill(); }, withPage},
        {cmd::SaveFormData, [this] { save(false); }, withPage},
        {cmd::SaveGeneralForm, [this] { save(true); }, withPage},
        {cmd::CleanFormData, [this] { clean(); }, {}},
    });
}

void FormFiller::save(bool general)
{
    const auto page = pages_.activePage();
    // A page save needs the page's address; a general save works even when the address is empty.
    if (!page || !page->browser || (!general && page->address.isEmpty()))
        return;
    const QString path = store_.paths().formData;
    // An empty section makes FormData::save merge into General.
    const QString section = general ? QString() : page->address;
    // path and section are captured by value. The callback runs later, and the active page may
    // have changed by then.
    page->browser->runScript(readScript(), [this, path, section](const QVariant& found) {
        QList<FormData::Field> fields;
        for (const QVariant& item : found.toList()) {
            const QVariantList pair = item.toList();
            // Items that are not two-element lists are dropped.
            if (pair.size() == 2)
                fields.append({pair[0].toString(), pair[1].toString()});
        }
        // With no fields the file is not touched, not even created, and the result is 0. A failed
        // write gives -1, which shows no message but is still emitted through saved.
        offThread<int>(this, [path, section, fields] { return fields.isEmpty() ? 0 : FormData::save(path, section, fields); },
                       [this](int written) {
                           if (written > 0)
                               prompter_.inform(toolText(kFormSaved));
                           emit saved(written);
                       });
    });
}

void FormFiller::fill()
{
    const auto page = pages_.activePage();
    if (!page || !page->browser || page->address.isEmpty())
        return;
    const QString path = store_.paths().formData;
    const QString address = page->address;
    // The browser may be destroyed while the values load. A QPointer then reads null, and the
    // callback stops.
    const QPointer<page::CWebBrowser2> browser = page->browser;
    offThread<QMap<QString, QString>>(
        this, [path, address] { return FormData::valuesFor(path, address); },
        [this, browser](const QMap<QString, QString>& values) {
            if (!browser)
                return;
            browser->runScript(fillScript(values), [this](const QVariant&) { emit filled(); });
        });
}

void FormFiller::clean()
{
    const QString path = store_.paths().formData;
    // The result is ignored; there is no message either way.
    offThread<bool>(this, [path] { return FormData::clean(path); }, {});
}

}  // namespace tools
