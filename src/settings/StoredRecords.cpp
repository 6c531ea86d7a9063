/*
 * Reads and writes the parts of the main settings file that span more than one key. The record
 * table pairs each section with a reader and a writer over Settings, so a load and a full save use
 * the same key names. toolBarRecord and lastVisitRecord are called on their own with a
 * PrivateProfile the caller opens. Numbered keys come from numbered(), so array index i maps to a
 * key such as W0 or F2.
 */
#include "settings/StoredRecords.h"

#include "settings/Text.h"

namespace settings {

namespace {

using platform::PrivateProfile;

constexpr const char* kBrowseModes = "BModes";
constexpr const char* kWinButtons = "WinButtons";
constexpr const char* kShortcuts = "Shortcuts";

// The user's browse mode; a missing key takes the value of the setting it mirrors.
void readBrowseMode(Settings& v, const PrivateProfile& ini)
{
    // Only entry 0 of browseModes is stored. Each key's default is whatever the mirrored field
    // holds when this runs, so a file without a BModes section copies those fields into the browse
    // mode.
    BrowseMode& mode = v.browseModes[0];
    mode.alwaysNewWindow = ini.readInt(kBrowseModes, "AlwaysNewWindow", v.addressInNewWindow) != 0;
    mode.activateNewWindow = ini.readInt(kBrowseModes, "ActiveNewWindow", v.activeNew) != 0;
    mode.linksInNewWindow = ini.readInt(kBrowseModes, "LinkInNewWin", v.linkInNewWindow) != 0;
    mode.sequence = ini.readInt(kBrowseModes, "Seq", v.sequence);
}

void writeBrowseMode(const Settings& v, PrivateProfile& ini)
{
    const BrowseMode& mode = v.browseModes[0];
    // Booleans go out as 1 or 0 and come back as "not 0", so a hand-edited 2 reads as true and is
    // written back as 1.
    ini.writeInt(kBrowseModes, "AlwaysNewWindow", mode.alwaysNewWindow ? 1 : 0);
    ini.writeInt(kBrowseModes, "ActiveNewWindow", mode.activateNewWindow ? 1 : 0);
    ini.writeInt(kBrowseModes, "LinkInNewWin", mode.linksInNewWindow ? 1 : 0);
    ini.writeInt(kBrowseModes, "Seq", mode.sequence);
}

void readWinButtons(Settings& v, const PrivateProfile& ini)
{
    // The number of W keys follows the array's size. A missing key reads as 1, so a button is off
    // only where the file says 0.
    for (size_t i = 0; i < v.winButtons.size(); ++i)
        v.winButtons[i] = ini.readInt(kWinButtons, numbered("W", static_cast<int>(i)), 1) != 0;
}

void writeWinButtons(const Settings& v, PrivateProfile& ini)
{
    for (size_t i = 0; i < v.winButtons.size(); ++i)
        ini.writeInt(kWinButtons, numbered("W", static_cast<int>(i)), v.winButtons[i] ? 1 : 0);
}

// F2 .. F12.
void readShortcuts(Settings& v, const PrivateProfile& ini)
{
    // Key numbers start at 2: shortcuts[0] is F2 and shortcuts[1] is F3. A missing key reads as an
    // empty text.
    for (size_t i = 0; i < v.shortcuts.size(); ++i)
        v.shortcuts[i] = fromProfile(ini.readString(kShortcuts, numbered("F", static_cast<int>(i) + 2), ""));
}

void writeShortcuts(const Settings& v, PrivateProfile& ini)
{
    for (size_t i = 0; i < v.shortcuts.size(); ++i)
        ini.writeString(kShortcuts, numbered("F", static_cast<int>(i) + 2), toProfile(v.shortcuts[i]));
}

}  // namespace

const std::vector<RecordDef>& recordTable()
{
    // A function-local static is built once, on the first call. Its order is the order the records
    // are written in.
    static const std::vector<RecordDef> table = {
        {kBrowseModes, readBrowseMode, writeBrowseMode},
        {kWinButtons, readWinButtons, writeWinButtons},
        {kShortcuts, readShortcuts, writeShortcuts},
    };
    return table;
}

namespace toolBarRecord {

int readButton(const PrivateProfile& ini, int n)
{
    // kAbsent is negative, so a file without B0 makes read() stop at once with that single value.
    return ini.readInt(kSection, numbered("B", n), kAbsent);
}

std::vector<int> read(const PrivateProfile& ini)
{
    // Without B0 there is no stored order. Otherwise at most 50 keys, an absent key N
    // standing for button N, up to the first negative value.
    std::vector<int> values{readButton(ini, 0)};
    // Worked case: with B0=3, B1 absent and B2=-1, the loop reads 1 (the default for n=1), then
    // -1, then stops, giving {3, 1, -1}. The bound n < 50 keeps the list to at most 50 values.
    for (int n = 1; n < 50 && values.back() >= 0; ++n)
        values.push_back(ini.readInt(kSection, numbered("B", n), n));
    return values;
}

void writeButton(PrivateProfile& ini, int n, int index)
{
    ini.writeInt(kSection, numbered("B", n), index);
}

}  // namespace toolBarRecord

namespace lastVisitRecord {

QStringList read(const PrivateProfile& ini)
{
    QStringList addresses;
    const auto bytes = ini.readByteBlock(kSection, kKey);
    if (!bytes)
        return addresses;
    QByteArray text(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
    // Only the text before the first NUL counts; write() ends the block with one.
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    // Empty pieces are dropped, so the final line feed and any blank lines add no address.
    for (const QByteArray& piece : text.split('\n')) {
        if (!piece.isEmpty())
            addresses << QString::fromUtf8(piece);
    }
    return addresses;
}

void write(PrivateProfile& ini, const QStringList& addresses)
{
    QByteArray text;
    for (const QString& address : addresses)
        text += address.toUtf8() + '\n';
    // The block is the UTF-8 text plus a closing 0 byte. An empty list writes that single byte.
    platform::Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    ini.writeByteBlock(kSection, kKey, bytes);
}

}  // namespace lastVisitRecord

}  // namespace settings
