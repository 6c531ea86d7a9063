#pragma once

#include "platform/Registry.h"
#include "platform/instance/SharedFileUse.h"
#include "settings/BackgroundSave.h"
#include "settings/KeyTable.h"
#include "settings/SettingsPaths.h"

#include <QFuture>
#include <QObject>
#include <QPointer>

#include <functional>

namespace settings {

// What the main frame knows at close and the store writes: the window, the proxy in force,
// the bars and the open pages.
struct CloseState {
    // Maximised: `Zoomed` = 1 and the last normal rectangle stays. Minimised: neither is
    // touched. Normal: `Zoomed` = 0 and the rectangle below is written.
    enum Show { Normal, Maximised, Minimised };
    Show show = Normal;
    int top = 0, left = 0, width = 0, height = 0;
    bool proxyInForce = false;
    std::vector<BandRecord> bands;
    bool statusBarVisible = true;
    bool tabBandVisible = true;  // the second bar row (`bandb0`)
    QStringList openPages;  // in tab order
};

// The one object that holds every setting of Paravel.ini and its side files, reads them,
// writes them back and mirrors a few into the registry.
class SettingsStore {
public:
    enum class InitResult { Existing, Created, NotCreated };

    SettingsStore(const QString& programDir, platform::Registry& registry);  // a portable copy
    SettingsStore(const SettingsPaths& paths, platform::Registry& registry);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Computes the paths, creates Paravel.ini with its default text when it is missing, and
    // reads the keys start-up decides with (paths, OneInstance, TabPos, Running, FullScreen,
    // EnableProxy, goHome, MaxWins). Adds the version token to the user-agent key.
    InitResult initialise();
    // Counts this copy of the program among those that use Paravel.ini. Several copies may
    // (OneInstance off): the pages to resume and the `Running` mark belong to one of them at a
    // time, the first to start (or the one that took over when it ended), and the copy that
    // closes last writes them at its close. A store that never joined acts as the only user.
    void joinUsers();
    // Everything read before the main frame exists.
    void loadAll();
    // The pop-up, URL-filter, quick-search and alias lists and the two tool-window rectangles.
    void loadSecond();

    // The full save, now, on this thread. False when a file could not be written (the old
    // file is then intact) or before loadAll (there is nothing real to write yet).
    bool saveAll();
    // The close save: window, proxy state, bands, status bar, LastVisit and the full save in
    // one write. `Running` = 0 is the caller's last step (writeRunning) after the external
    // utilities were asked to close.
    bool saveAtClose(const CloseState& state);
    bool writeRunning(bool running);
    // While set (start-up has not opened its first windows yet), the close save leaves
    // LastVisit and Running as the previous run left them: a run ended before it showed
    // any page must not throw away the pages it was about to offer to resume.
    void keepPreviousRun(bool keep) { keepPreviousRun_ = keep; }
    // After the options dialog: the five folders, NoJava/NoActivex/NoScript and the registry
    // values now; the full save follows in the background (requestSave).
    bool applyOptions();
    // Start-up writes the save folder where the system's browser keeps it.
    bool mirrorSaveDirectory();
    // The folder the save questions open in, made when it is missing: the folder the last
    // save of this run went to ("Save Directory"), else DefaultDir, else the home folder.
    // Ends with "/".
    QString saveDirectory() const;
    // A save went to `folder`: the next save question opens there.
    void rememberSaveDirectory(const QString& folder);

    // Every change of a setting: writes the member, marks the store changed (the idle pass then
    // saves it in the background) and calls whoever watches that member.
    template <class T, class V>
    void set(T Settings::*member, V&& value)
    {
        T& slot = values_.*member;
        const bool differs = !(slot == value);
        slot = std::forward<V>(value);
        requestSave();
        if (differs)
            changed(slotOf(member));
    }
    void toggle(bool Settings::*member) { set(member, !(values_.*member)); }
    // Calls `react` after each change of `member` through set(), while `context` lives.
    template <class T>
    void watch(T Settings::*member, QObject* context, std::function<void()> react)
    {
        watchers_.push_back({slotOf(member), context, std::move(react)});
    }

    // Marks the settings as changed; the idle pass then saves them in the background.
    void requestSave() { saveRequested_ = true; }
    bool saveRequested() const { return saveRequested_; }
    // Clears the mark and writes a snapshot of the settings on a worker thread.
    QFuture<bool> startBackgroundSave();
    void waitForBackgroundSave() { background_.waitForDone(); }

    // Single keys of the key table, read from or written to the file at once.
    bool readKey(const KeyDef& def);
    bool writeKey(const KeyDef& def);
    template <class T>
    bool readKey(T Settings::*member) { return readKey(keyOf(member)); }
    template <class T>
    bool writeKey(T Settings::*member) { return writeKey(keyOf(member)); }

    // Section ToolBar: the N-th button's index into the button table; -5 when absent.
    int readToolBarButton(int n) const;
    // B0, B1, … (at most 50; an absent key N reads as N) up to the first negative value (that
    // one included), in one read of the file; B0 absent: just -5.
    std::vector<int> readToolBarButtons() const;
    bool writeToolBarButton(int n, int index);

    QStringList readLastVisit() const;
    bool writeLastVisit(const QStringList& addresses);

    // The "Quick Search List" dialog's OK: the table and LTQuickSearch.ini, rewritten whole.
    bool saveQuickSearch(const std::vector<std::pair<QString, QString>>& rows);

    Settings& values() { return values_; }
    const Settings& values() const { return values_; }
    const SettingsPaths& paths() const { return paths_; }
    platform::Registry& registry() const { return registry_; }
    // Where unreadable files and failed saves are told; the application sets its sink.
    FileProblems& problems() { return problems_; }
    bool listsLoaded() const { return listsLoaded_; }

private:
    struct Watcher {
        size_t slot;
        QPointer<QObject> context;
        std::function<void()> react;
    };
    // Where a member lies in the settings: one number for members of any type.
    template <class T>
    size_t slotOf(T Settings::*member) const
    {
        return static_cast<size_t>(reinterpret_cast<const char*>(&(values_.*member)) -
                                   reinterpret_cast<const char*>(&values_));
    }
    void changed(size_t slot);
    void readRow(const KeyDef& def, const platform::PrivateProfile& ini);
    bool keepsSession();
    bool closingLast();
    void readDisplaySwitches();
    SaveJob snapshot() const;
    bool edit(const QString& path, const std::function<void(platform::PrivateProfile&)>& change);
    void checkReadable(const platform::PrivateProfile& file);

    SettingsPaths paths_;
    platform::Registry& registry_;
    Settings values_;
    FileProblems problems_;  // before background_, which reports to it
    BackgroundSave background_;
    bool loaded_ = false;
    bool listsLoaded_ = false;
    bool saveRequested_ = false;
    bool keepPreviousRun_ = false;
    bool tokenAdded_ = false;
    std::vector<Watcher> watchers_;
    platform::SharedFileUse users_;
};

// Registry places the store reads and writes.
extern const char* const kBrowserMainKey;      // current user: display switches, save folder
extern const char* const kUserAgentTokenKey;   // local machine: the version token

}  // namespace settings
