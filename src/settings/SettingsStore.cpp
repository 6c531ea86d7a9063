/*
 * Keeps every setting in one Settings value and moves it between Paravel.ini, the side files and
 * the registry. Start-up runs initialise() (creates the default file and reads the keys start-up
 * needs), then joinUsers(), loadAll() and loadSecond(). The loaded_ and listsLoaded_ flags gate
 * what a save may write. Saves either happen now on this thread (saveAll, saveAtClose, single
 * keys) or go through a background snapshot after set() has marked a change and called the
 * member's watchers. A shared-use lock beside Paravel.ini decides which running copy owns
 * LastVisit and the Running mark. A version token added under the local-machine key is removed
 * again in the destructor.
 */
#include "settings/SettingsStore.h"

#include "platform/AtomicFile.h"
#include "settings/AliasTable.h"
#include "settings/BandList.h"
#include "settings/DefaultIni.h"
#include "settings/DownloadTools.h"
#include "settings/ExternalUtilities.h"
#include "settings/NumberedList.h"
#include "settings/ProxyList.h"
#include "settings/QuickSearchTable.h"
#include "settings/StoredRecords.h"
#include "settings/Text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace settings {

const char* const kBrowserMainKey = "Software\\Microsoft\\Internet Explorer\\Main";
const char* const kUserAgentTokenKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\User Agent\\Post Platform";

namespace {

using platform::PrivateProfile;
using platform::Registry;

// The order matches the switch arrays in readDisplaySwitches() and applyOptions(): index i pairs a
// name with its member.
const char* const kDisplaySwitchNames[] = {"Display Inline Images", "Display Inline Videos",
                                           "Play_Background_Sounds", "Play_Animations"};

bool createDefaultFile(const QString& path, QString* error)
{
    const std::string& text = defaultIniText();
    // The default text is written in one atomic step, readable by the owner only.
    return platform::writeFileAtomically(path, text.data(), text.size(), error, platform::FileAccess::OwnerOnly);
}

QString pathDefault(const KeyDef& def, const QString& settingsDir)
{
    // DefaultDir takes its default from the user's documents folder rather than from the table
    // text.
    if (std::string_view(def.key) == "DefaultDir")
        return documentsFolder();
    // A table default such as "./skins" is normalised as well, so it becomes an absolute folder
    // below the settings folder.
    return normalisePath(QString::fromUtf8(def.textDefault), QString(), settingsDir);
}

}  // namespace

SettingsStore::SettingsStore(const QString& programDir, Registry& registry)
    : SettingsStore(SettingsPaths::forProgramDir(programDir), registry)
{
}

SettingsStore::SettingsStore(const SettingsPaths& paths, Registry& registry)
    : paths_(paths),
      registry_(registry),
      background_(&problems_),
      users_(paths_.ini + QStringLiteral(".lock"))
{
}

void SettingsStore::joinUsers()
{
    // The result of the claim is not used here; keepsSession() asks again whenever it matters.
    if (users_.join())
        users_.keepSession();
}

// Whether this copy keeps the pages to resume and the Running mark now; a copy whose keeper
// ended takes over here.
bool SettingsStore::keepsSession()
{
    // A store that never joined owns the session, as the only user would.
    return !users_.joined() || users_.keepSession();
}

bool SettingsStore::closingLast()
{
    return !users_.joined() || users_.lastUser();
}

bool SettingsStore::edit(const QString& path, const std::function<void(PrivateProfile&)>& change)
{
    // Both outcomes, written or failed, are reported to problems_.
    return editFile(path, change, &problems_);
}

void SettingsStore::checkReadable(const PrivateProfile& file)
{
    if (file.readFailed())
        problems_.readFailed(file.path(), file.error());
}

SettingsStore::~SettingsStore()
{
    // The pending background save finishes before the members it reports to are destroyed. The
    // token is removed only if this store is the one that added it.
    background_.waitForDone();
    if (tokenAdded_)
        registry_.deleteValue(Registry::Root::LocalMachine, kUserAgentTokenKey, kVersionText);
}

// The dispatch goes by the member's type. A bool is stored as an int, so any non-zero value reads
// true. A Path row with an empty stored value takes pathDefault() and is then made absolute. Other
// text uses the table's text default.
void SettingsStore::readRow(const KeyDef& def, const PrivateProfile& ini)
{
    std::visit(
        [&](auto m) {
            using T = std::decay_t<decltype(values_.*m)>;
            if constexpr (std::is_same_v<T, bool>) {
                values_.*m = ini.readInt(def.section, def.key, def.intDefault) != 0;
            } else if constexpr (std::is_same_v<T, int>) {
                values_.*m = ini.readInt(def.section, def.key, def.intDefault);
            } else if (def.kind == Kind::Path) {
                const QString stored = fromProfile(ini.readString(def.section, def.key, ""));
                values_.*m = normalisePath(stored, pathDefault(def, paths_.settingsDir), paths_.settingsDir);
            } else {
                values_.*m = fromProfile(ini.readString(def.section, def.key, def.textDefault));
            }
        },
        def.member);
}

SettingsStore::InitResult SettingsStore::initialise()
{
    InitResult result = InitResult::Existing;
    // A missing file gives Created or NotCreated. Reading then goes on either way; the failure has
    // already been reported.
    if (!QFileInfo::exists(paths_.ini)) {
        QString reason;
        result = createDefaultFile(paths_.ini, &reason) ? InitResult::Created : InitResult::NotCreated;
        if (result == InitResult::NotCreated)
            problems_.writeFailed(paths_.ini, reason);
    }

    const PrivateProfile ini(paths_.ini);
    checkReadable(ini);
    using S = Settings;
    // These twelve members are what start-up decides with, read before anything else is loaded.
    for (const Member m : {Member(&S::groupPath), Member(&S::skinPath), Member(&S::imagePath), Member(&S::defaultDir),
                           Member(&S::startFolder), Member(&S::oneInstance), Member(&S::tabPos), Member(&S::running),
                           Member(&S::fullScreen), Member(&S::enableProxy), Member(&S::goHome), Member(&S::maxWins)})
        readRow(keyOf(m), ini);
    // These lists stay empty until loadAll() reads them.
    values_.bands.clear();
    values_.utilities.clear();
    values_.downloadTools.clear();

    // tokenAdded_ is set only when the value was actually written, and it is what lets the
    // destructor delete it.
    if (registry_.createKey(Registry::Root::LocalMachine, kUserAgentTokenKey))
        tokenAdded_ = registry_.writeString(Registry::Root::LocalMachine, kUserAgentTokenKey, kVersionText,
                                            QStringLiteral("IEAK"));
    return result;
}

void SettingsStore::loadAll()
{
    const PrivateProfile ini(paths_.ini);
    // Only the Load-stage rows are read here; the Second-stage rows wait for loadSecond().
    for (const KeyDef& def : keyTable()) {
        if (def.stage == Stage::Load)
            readRow(def, ini);
    }
    // A run that ended inside an automatic pop-up decision starts without the automatic filter.
    if (values_.inAutoFilter)
        values_.enableAutoFilter = false;

    for (const RecordDef& record : recordTable())
        record.read(values_, ini);

    values_.downloadTools = loadDownloadTools(ini);
    // This must follow loadDownloadTools(), because the chosen tool is checked against the list
    // just read.
    values_.defaultTool = validDownloadTool(values_.defaultTool, values_.downloadTools);
    values_.bands = loadBands(ini);
    values_.utilities = loadUtilities(ini);
    readDisplaySwitches();
    values_.proxies = loadProxies(ini);
    // From here on, saveAll(), startBackgroundSave() and saveAtClose() may write.
    loaded_ = true;
}

void SettingsStore::readDisplaySwitches()
{
    bool* switches[] = {&values_.showImages, &values_.playVideos, &values_.playSounds, &values_.playAnimations};
    // With no key at all, every switch reads as on.
    const bool keyOpened = registry_.keyExists(Registry::Root::CurrentUser, kBrowserMainKey);
    for (size_t i = 0; i < 4; ++i) {
        const auto v = keyOpened ? registry_.readString(Registry::Root::CurrentUser, kBrowserMainKey,
                                                        kDisplaySwitchNames[i])
                                 : std::nullopt;
        // A value that was never written leaves the switch on, as a missing key does.
        *switches[i] = !v || *v == QLatin1String("yes");
    }
}

void SettingsStore::loadSecond()
{
    const PrivateProfile ini(paths_.ini);
    const PrivateProfile urlFilter(paths_.urlFilter);
    const PrivateProfile quickSearch(paths_.quickSearch);
    for (const PrivateProfile* file : {&ini, &urlFilter, &quickSearch})
        checkReadable(*file);
    // The pop-up list lives in Paravel.ini, while the URL filter has its own file.
    values_.popups = kPopupList.load(ini);
    values_.urlFilter = kUrlFilterList.load(urlFilter);
    // Without the file (a new program folder) the shipped quick searches apply; a file the
    // user emptied stays empty.
    values_.quickSearch = QFileInfo::exists(paths_.quickSearch) ? loadQuickSearch(quickSearch) : defaultQuickSearch();
    values_.aliases = loadAliases(ini);
    for (const KeyDef& def : keyTable()) {
        if (def.stage == Stage::Second)
            readRow(def, ini);
    }
    // Until this is set, the snapshot tells writeAll() to leave the pop-up, alias and URL-filter
    // lists in their files untouched.
    listsLoaded_ = true;
}

SaveJob SettingsStore::snapshot() const
{
    // The flag travels with the snapshot, so a background save keeps to the same rule.
    return SaveJob{values_, paths_, listsLoaded_};
}

bool SettingsStore::saveAll()
{
    // Before loadAll() the values are only defaults, and writing them would replace the user's
    // file.
    if (!loaded_)
        return false;
    // Any background save finishes first, so the two writes of Paravel.ini come one after the
    // other.
    background_.waitForDone();
    return writeAll(snapshot(), {}, &problems_);
}

QFuture<bool> SettingsStore::startBackgroundSave()
{
    // The mark is cleared even when nothing can be saved yet.
    saveRequested_ = false;
    if (!loaded_)
        return QtFuture::makeReadyFuture(false);
    return background_.start(snapshot());
}

bool SettingsStore::saveAtClose(const CloseState& state)
{
    if (!loaded_)
        return false;
    background_.waitForDone();
    // Maximised sets Zoomed and keeps the last normal rectangle; Minimised changes neither.
    if (state.show == CloseState::Maximised)
        values_.zoomed = true;
    if (state.show == CloseState::Normal) {
        values_.zoomed = false;
        values_.top = state.top;
        values_.left = state.left;
        values_.width = state.width;
        values_.height = state.height;
    }
    values_.enableProxy = state.proxyInForce ? 1 : 0;
    values_.bands = state.bands;
    values_.statusBarVisible = state.statusBarVisible;
    values_.secondRowVisible = state.tabBandVisible;

    const SaveJob job = snapshot();
    // The callback runs inside the same edit as the full save, after writeIni(). The rectangle
    // keys are written there only for a Normal window.
    return writeAll(
        job,
        [&](PrivateProfile& ini) {
            if (state.show == CloseState::Normal) {
                for (const KeyDef* def : {&keyOf(&Settings::top), &keyOf(&Settings::left), &keyOf(&Settings::width),
                                          &keyOf(&Settings::height)})
                    settings::writeKey(*def, job.values, paths_.settingsDir, ini);
            }
            // While another copy runs, its pages stay: the copy that closes last writes its own.
            if (!keepPreviousRun_ && closingLast())
                lastVisitRecord::write(ini, state.openPages);
        },
        &problems_);
}

bool SettingsStore::writeRunning(bool running)
{
    // While the previous run is being kept, the mark is left as it was and the call reports
    // success.
    if (keepPreviousRun_)
        return true;
    values_.running = running;
    // The mark is set by the copy that keeps the session and cleared by the last to close.
    if (running ? !keepsSession() : !closingLast())
        return true;
    // For example, running=true in a copy that does not keep the session returns above without
    // writing anything.
    const bool written = writeKey(&Settings::running);
    if (!running)
        users_.release();  // copies starting now may read what this one wrote
    return written;
}

bool SettingsStore::applyOptions()
{
    const bool written = edit(paths_.ini, [&](PrivateProfile& ini) {
        for (const KeyDef& def : keyTable()) {
            // All Path rows are written together with the rows whose writer is Options.
            if (def.kind == Kind::Path || def.writer == Writer::Options)
                settings::writeKey(def, values_, paths_.settingsDir, ini);
        }
    });

    // The key is made when missing, or the switches could never be turned off for good.
    bool mirrored = registry_.createKey(Registry::Root::CurrentUser, kBrowserMainKey);
    const bool switches[] = {values_.showImages, values_.playVideos, values_.playSounds, values_.playAnimations};
    // The loop stops at the first failed write, so the switches after it are not written.
    for (size_t i = 0; mirrored && i < 4; ++i) {
        mirrored = registry_.writeString(Registry::Root::CurrentUser, kBrowserMainKey, kDisplaySwitchNames[i],
                                         switches[i] ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    if (mirrored && values_.silent) {
        mirrored = registry_.writeString(Registry::Root::CurrentUser, kBrowserMainKey,
                                         QStringLiteral("Disable Script Debugger"), QStringLiteral("yes"));
    }
    // The other settings reach the file through the background save.
    requestSave();
    return written && mirrored;
}

bool SettingsStore::mirrorSaveDirectory()
{
    return registry_.createKey(Registry::Root::CurrentUser, kBrowserMainKey) &&
           registry_.writeString(Registry::Root::CurrentUser, kBrowserMainKey, QStringLiteral("Save Directory"),
                                 values_.defaultDir);
}

QString SettingsStore::saveDirectory() const
{
    const QString remembered = registry_.readString(Registry::Root::CurrentUser, kBrowserMainKey,
                                                    QStringLiteral("Save Directory")).value_or(QString());
    // The remembered folder is tried first, then DefaultDir. A folder that cannot be created falls
    // through to the next one.
    for (const QString& folder : {remembered, values_.defaultDir}) {
        if (!folder.isEmpty() && QDir().mkpath(folder))
            return folder.endsWith('/') ? folder : folder + '/';
    }
    return QDir::homePath() + '/';
}

void SettingsStore::rememberSaveDirectory(const QString& folder)
{
    // Both results are ignored; a failure only means the next question opens elsewhere.
    registry_.createKey(Registry::Root::CurrentUser, kBrowserMainKey);
    registry_.writeString(Registry::Root::CurrentUser, kBrowserMainKey, QStringLiteral("Save Directory"), folder);
}

bool SettingsStore::readKey(const KeyDef& def)
{
    // The value is read fresh from the file on every call.
    readRow(def, PrivateProfile(paths_.ini));
    return true;
}

bool SettingsStore::writeKey(const KeyDef& def)
{
    return edit(paths_.ini, [&](PrivateProfile& ini) { settings::writeKey(def, values_, paths_.settingsDir, ini); });
}

int SettingsStore::readToolBarButton(int n) const
{
    return toolBarRecord::readButton(PrivateProfile(paths_.ini), n);
}

std::vector<int> SettingsStore::readToolBarButtons() const
{
    return toolBarRecord::read(PrivateProfile(paths_.ini));
}

bool SettingsStore::writeToolBarButton(int n, int index)
{
    return edit(paths_.ini, [&](PrivateProfile& ini) { toolBarRecord::writeButton(ini, n, index); });
}

QStringList SettingsStore::readLastVisit() const
{
    return lastVisitRecord::read(PrivateProfile(paths_.ini));
}

bool SettingsStore::writeLastVisit(const QStringList& addresses)
{
    if (!keepsSession())
        return true;  // another copy's pages are the ones to resume
    return edit(paths_.ini, [&](PrivateProfile& ini) { lastVisitRecord::write(ini, addresses); });
}

void SettingsStore::changed(size_t slot)
{
    requestSave();
    // A watcher may add or drop watchers: walk a copy, skipping those whose object is gone.
    const std::vector<Watcher> watchers = watchers_;
    for (const Watcher& w : watchers) {
        if (w.slot == slot && w.context)
            w.react();
    }
    // QPointer becomes null when its object is destroyed, so those watchers are dropped here,
    // after the walk.
    watchers_.erase(std::remove_if(watchers_.begin(), watchers_.end(), [](const Watcher& w) { return !w.context; }),
                    watchers_.end());
}

bool SettingsStore::saveQuickSearch(const std::vector<std::pair<QString, QString>>& rows)
{
    StringTable table;
    for (const auto& [name, url] : rows)
        table[name.trimmed()] = url;
    values_.quickSearch = table;
    if (!QFileInfo::exists(paths_.quickSearch)) {
        // The file is made even for an empty list: without it the shipped searches would
        // come back at the next start.
        QString reason;
        // The empty file is written in one atomic step, owner-only, before the rows are edited
        // into it.
        if (!platform::writeFileAtomically(paths_.quickSearch, "", 0, &reason, platform::FileAccess::OwnerOnly)) {
            problems_.writeFailed(paths_.quickSearch, reason);
            return false;
        }
    }
    return edit(paths_.quickSearch, [&](PrivateProfile& file) { settings::saveQuickSearch(rows, file); });
}

}  // namespace settings
