/*
 * Writes settings into profile files. writeKey() turns one key-table row into a profile value.
 * writeIni() writes the SaveAll rows, forced zeros, records, bands, utilities and proxies, plus
 * the pop-up and alias lists only once they were loaded. writeAll() runs that inside one
 * editFile() of Paravel.ini, with an optional extra edit in the same pass, and then rewrites the
 * URL-filter file when the lists are loaded. Each edit reports its outcome to the optional
 * FileProblems.
 */
#include "settings/SettingsWriter.h"

#include "settings/AliasTable.h"
#include "settings/BandList.h"
#include "settings/ExternalUtilities.h"
#include "settings/NumberedList.h"
#include "settings/ProxyList.h"
#include "settings/StoredRecords.h"
#include "settings/Text.h"

namespace settings {

void writeKey(const KeyDef& def, const Settings& values, const QString& settingsDir, platform::PrivateProfile& ini)
{
    std::visit(
        [&](auto m) {
            using T = std::decay_t<decltype(values.*m)>;
            if constexpr (std::is_same_v<T, bool>) {
                // Bools are stored as 1 or 0, which readRow() reads back as non-zero.
                ini.writeInt(def.section, def.key, values.*m ? 1 : 0);
            } else if constexpr (std::is_same_v<T, int>) {
                ini.writeInt(def.section, def.key, values.*m);
            } else {
                const QString& text = values.*m;
                // Path values are written in their stored form, so a folder below the settings
                // folder goes out as "./…".
                ini.writeString(def.section, def.key,
                                toProfile(def.kind == Kind::Path ? storedPath(text, settingsDir) : text));
            }
        },
        def.member);
}

namespace {

void writeIni(const SaveJob& job, platform::PrivateProfile& ini)
{
    const Settings& v = job.values;
    for (const KeyDef& def : keyTable()) {
        if (def.writer == Writer::SaveAll)
            writeKey(def, v, job.paths.settingsDir, ini);
        else if (def.writer == Writer::SaveAllAsZero)
            ini.writeInt(def.section, def.key, 0);
    }
    for (const RecordDef& record : recordTable())
        record.write(v, ini);
    saveBands(v.bands, ini);
    saveUtilities(v.utilities, ini);
    saveProxies(v.proxies, ini);
    // Lists not yet read are skipped, so the save leaves their file content as it was.
    if (job.listsLoaded) {
        kPopupList.save(v.popups, ini);
        saveAliases(v.aliases, ini);
    }
}

}  // namespace

bool editFile(const QString& path, const std::function<void(platform::PrivateProfile&)>& change,
              FileProblems* problems)
{
    QString reason;
    const bool written = platform::PrivateProfile::edit(path, change, &reason);
    // problems may be null, in which case the outcome is only returned.
    if (problems) {
        if (written)
            problems->written(path);
        else
            problems->writeFailed(path, reason);
    }
    return written;
}

bool writeAll(const SaveJob& job, const std::function<void(platform::PrivateProfile&)>& more,
              FileProblems* problems)
{
    const bool iniWritten = editFile(
        job.paths.ini,
        [&](platform::PrivateProfile& ini) {
            writeIni(job, ini);
            // `more` runs after the full write within the same edit, so any key it writes ends
            // with its value.
            if (more)
                more(ini);
        },
        problems);
    // A skipped filter file counts as written.
    bool filterWritten = true;
    if (job.listsLoaded) {
        filterWritten = editFile(
            job.paths.urlFilter,
            [&](platform::PrivateProfile& file) { kUrlFilterList.save(job.values.urlFilter, file); }, problems);
    }
    // True only when every file that was attempted was written.
    return iniWritten && filterWritten;
}

}  // namespace settings
