#pragma once

#include "settings/Settings.h"

#include <QString>
#include <QStringList>

namespace address {

// A search address with the query in place of every "%s", percent-encoded so that each
// character arrives as typed ('&', '+', '#' and '%' included, a space as "%20"); an address
// without "%s" gets the encoded query at its end.
QString searchAddress(const QString& queryTemplate, const QString& query);

// Where a bare word goes: the keyword service (the `SearchUrl` setting) asked for it.
QString keywordSearch(const QString& keyword, const settings::Settings& s);

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// With Secure on, no local file opens: a drive letter and colon, a "file" address in any
// letter case, a path from the root, the home folder or the current folder, and any of these
// inside "view-source:".
bool refusedAsLocalFile(const QString& text, bool secure);

// What Enter in the address box does with its text.
struct EnterResult {
    bool refused = false;   // nothing opens, the list is unchanged (blank text, a refused local file)
    QString target;         // the address to navigate to
    QString writeBack;      // text to put back into the address box; empty: leave it
    QString listEntry;      // what the drop-down list keeps
    bool newWindow = false; // a new page window rather than the active one
};
EnterResult resolveEnter(const QString& typed, const settings::Settings& s, Modifiers keys, bool hasActiveWindow);

// A pick from the drop-down list: only the keyword service applies.
struct PickResult {
    bool refused = false;
    QString target;
    bool newWindow = false;
};
PickResult resolvePick(const QString& item, const settings::Settings& s, Modifiers keys, bool hasActiveWindow);

// A drop of text on the address box or a tab: a script address in any letter case, with
// blanks around it or not, is refused, and so is a "data:" address onto a tab that shows a
// site (`targetPage`: the address of the tab's page, empty for a new window); an alias or
// the keyword service may apply; nothing is trimmed. With Secure on, local files are refused.
struct DropResult {
    bool refused = false;
    QString target;
};
DropResult resolveDrop(const QString& text, const settings::Settings& s, const QString& targetPage = QString());

// The list keeps an entry once: an item equal to it without regard to case, or equal to its
// twin (the entry without its final "/", or with one added), counts as present.
bool listHasEntry(const QStringList& items, const QString& entry);

}  // namespace address
