/*
 * Builds the one table of plain settings keys, the lookups over it, and the Settings constructor
 * that takes its defaults from it. Each builder fills one KeyDef with section Settings and stage
 * Load, and `in` and `second` change only the section or only the stage of a row they are given.
 * keyTable makes the vector once, findKey and keyOf scan it from the start, and the constructor
 * walks every row and assigns its default to the member the row points at.
 */
#include "settings/KeyTable.h"

#include <cstring>
#include <stdexcept>
#include <strings.h>

namespace settings {

namespace {

using S = Settings;

// The bool default is kept as intDefault 1 or 0 with an empty textDefault; the constructor turns
// it back into a bool by comparing with 0.
KeyDef flag(const char* key, bool S::*m, bool def, Writer w = Writer::SaveAll)
{
    return {"Settings", key, Kind::Flag, m, def ? 1 : 0, "", Stage::Load, w};
}
// textDefault stays empty, since an Int row reads only intDefault.
KeyDef integer(const char* key, int S::*m, int def, Writer w = Writer::SaveAll)
{
    return {"Settings", key, Kind::Int, m, def, "", Stage::Load, w};
}
// intDefault stays 0; the UTF-8 default is turned into a QString only when a Settings is
// constructed.
KeyDef text(const char* key, QString S::*m, const char* def, Writer w = Writer::SaveAll)
{
    return {"Settings", key, Kind::Text, m, 0, def, Stage::Load, w};
}
// Same fields as text, but Kind::Path, so the value is treated as a path once read.
KeyDef path(const char* key, QString S::*m, const char* def, Writer w = Writer::SaveAll)
{
    return {"Settings", key, Kind::Path, m, 0, def, Stage::Load, w};
}
// Takes a finished row by value and changes only its section, so in("Bands", flag("Status", …,
// true)) is a Flag row in Bands with default 1 and writer SaveAll.
KeyDef in(const char* section, KeyDef d)
{
    d.section = section;
    return d;
}
// Changes only the stage; section, default and writer stay as the inner builder set them.
KeyDef second(KeyDef d)
{
    d.stage = Stage::Second;
    return d;
}

std::vector<KeyDef> makeTable()
{
    // Rows that pass no writer are written by every full save. InAutoFilter is written back as 0
    // whatever it holds, and FilteBlank, SpeedSeed and Secure are only read. The last eight rows
    // are read at the second stage and written by others. findKey and keyOf return the first
    // matching row, so a key or member listed twice would hide its later row.
    return {
        flag("EnablePop", &S::enablePop, true),
        flag("EnableDupFilter", &S::enableDupFilter, false),
        flag("EnableAutoFilter", &S::enableAutoFilter, false),
        flag("InAutoFilter", &S::inAutoFilter, false, Writer::SaveAllAsZero),
        // No stored rectangle (width 0) until the first close: the first start opens the frame
        // at a size of the screen's own.
        integer("top", &S::top, 0, Writer::Close),
        integer("left", &S::left, 0, Writer::Close),
        integer("width", &S::width, 0, Writer::Close),
        integer("height", &S::height, 0, Writer::Close),
        flag("Zoomed", &S::zoomed, false),
        integer("TabSize", &S::tabSize, 20),
        text("DefaultProxy", &S::defaultProxy, ""),
        text("ProxyByPass", &S::proxyByPass, "<local>"),
        integer("ProxyList", &S::proxyList, 1),
        text("DefaultWebProxy", &S::defaultWebProxy, ""),
        flag("ActiveNew", &S::activeNew, false),
        flag("AddressInNewWindow", &S::addressInNewWindow, false),
        flag("LinkInNewWindow", &S::linkInNewWindow, false),
        flag("FavInNewWindow", &S::favInNewWindow, true),
        flag("HisInNewWindow", &S::hisInNewWindow, true),
        flag("FileInNewWindow", &S::fileInNewWindow, true),
        flag("NextTab", &S::nextTab, true),
        integer("AutoSave", &S::autoSave, 0),
        flag("CateWithSite", &S::cateWithSite, false),
        integer("ExpWidth", &S::expWidth, 200, Writer::Other),
        text("ExpBar", &S::expBar, "", Writer::Other),
        flag("AutoTab", &S::autoTab, true),
        integer("MaxTabWidth", &S::maxTabWidth, 82),
        integer("MinTabWidth", &S::minTabWidth, 5),
        flag("ConfirmExit", &S::confirmExit, true),
        flag("UseSC", &S::useSC, false),
        flag("UseAlias", &S::useAlias, true),
        flag("SysTray", &S::sysTray, false),
        flag("Use3721", &S::use3721, true),
        text("SearchUrl", &S::searchUrl, "https://duckduckgo.com/?q=%s"),
        integer("Sequence", &S::sequence, 1),
        flag("Silent", &S::silent, true),
        integer("DefFontSize", &S::defFontSize, 2),
        flag("DisScrollText", &S::disScrollText, false),
        flag("FilteBlank", &S::filteBlank, false, Writer::Never),
        integer("Interval", &S::interval, 0),
        flag("AutoScrollAfterDL", &S::autoScrollAfterDL, false),
        flag("UseAutoScroll", &S::useAutoScroll, false),
        integer("SrSpeed", &S::srSpeed, 1),
        integer("SpeedSeed", &S::speedSeed, 100, Writer::Never),
        flag("ConfirmCloseAll", &S::confirmCloseAll, true),
        text("StartGroup", &S::startGroup, ""),
        integer("NewWindow", &S::newWindow, 0),
        integer("NewWindow2", &S::newWindow2, 0),
        integer("AllowDBC", &S::allowDBC, 1),
        integer("AllowMC", &S::allowMC, 1),
        integer("AllowRC", &S::allowRC, 0),
        text("BGColor", &S::bgColor, "#FFFFFF"),
        integer("AutoRefresh", &S::autoRefresh, 60),
        flag("Secure", &S::secure, false, Writer::Never),
        flag("AutoSetBG", &S::autoSetBG, false),
        flag("AnimateIcon", &S::animateIcon, true),
        flag("MouseGestures", &S::mouseGestures, true),
        flag("LockHomepage", &S::lockHomepage, false),
        flag("MostFavChked", &S::mostFavChked, false),
        flag("MouseCtrlSpeed", &S::mouseCtrlSpeed, false),
        flag("UseUrlFilter", &S::useUrlFilter, false),
        flag("DispSpeed", &S::dispSpeed, true),
        text("FileTypes", &S::fileTypes, "*.htm;*.html;*.shtm;*.shtml;*.mht;*.txt;", Writer::Other),
        flag("NoJava", &S::noJava, false, Writer::Options),
        flag("NoActivex", &S::noActivex, false, Writer::Options),
        flag("NoScript", &S::noScript, false, Writer::Options),
        text("oldshell", &S::oldshell, "", Writer::Other),
        text("Background", &S::background, ""),
        flag("CompactFavBar", &S::compactFavBar, false),
        integer("MenuSize", &S::menuSize, 26),
        flag("DisplayOpenAll", &S::displayOpenAll, true),
        flag("DisplayAddFav", &S::displayAddFav, true),
        flag("SingleMenu", &S::singleMenu, false),
        flag("SmallToolbar", &S::smallToolbar, true),
        flag("LockToolbar", &S::lockToolbar, false),
        integer("TextLabel", &S::textLabel, 0),
        flag("ColorIcon", &S::colorIcon, true),
        flag("DisplayIP", &S::displayIP, false),
        flag("DisplayMem", &S::displayMem, true),
        flag("MultiLineTab", &S::multiLineTab, true),
        flag("FBTab", &S::fbTab, true),
        integer("goHome", &S::goHome, 0),
        integer("MaxWins", &S::maxWins, 100),
        integer("EnableProxy", &S::enableProxy, -1),
        flag("FullScreen", &S::fullScreen, false),
        flag("OneInstance", &S::oneInstance, false),
        flag("Running", &S::running, false, Writer::Other),
        flag("TabPos", &S::tabPos, false),
        path("GroupPath", &S::groupPath, "./groups"),
        path("SkinPath", &S::skinPath, "./skins", Writer::Options),
        path("ImagePath", &S::imagePath, "./bitmaps"),
        path("DefaultDir", &S::defaultDir, "", Writer::Options),
        path("StartFolder", &S::startFolder, ""),

        in("Bands", flag("bandb0", &S::secondRowVisible, true)),
        in("Bands", flag("Status", &S::statusBarVisible, true)),

        in("Domains", text("CE1", &S::ctrlPrefix, "http://www.")),
        in("Domains", text("CE2", &S::ctrlSuffix, ".com")),
        in("Domains", text("SE1", &S::shiftPrefix, "http://www.")),
        in("Domains", text("SE2", &S::shiftSuffix, ".net")),
        in("Domains", text("CSE1", &S::ctrlShiftPrefix, "http://www.")),
        in("Domains", text("CSE2", &S::ctrlShiftSuffix, ".com.cn")),

        in("DownloadTool", text("DefaultTool", &S::defaultTool, "FlashGet")),
        in("DownloadTool", text("FileExt", &S::fileExt,
                                ".ZIP;.EXE;.BIN;.TGZ;.GZ;.Z;.TAR;.ARJ;.LZH;.MP3;.IMP;.COM;.RAR;.ACE;.RM;.A??")),
        in("DownloadTool", flag("AskFolder", &S::askDownloadFolder, false)),

        second(integer("LinkListtop", &S::linkListTop, 100, Writer::Other)),
        second(integer("LinkListleft", &S::linkListLeft, 40, Writer::Other)),
        second(integer("LinkListwidth", &S::linkListWidth, 300, Writer::Other)),
        second(integer("LinkListheight", &S::linkListHeight, 430, Writer::Other)),
        second(integer("collecttop", &S::collectTop, 400, Writer::Other)),
        second(integer("collectleft", &S::collectLeft, 600, Writer::Other)),
        second(integer("collectwidth", &S::collectWidth, 180, Writer::Other)),
        second(integer("collectheight", &S::collectHeight, 140, Writer::Other)),
    };
}

}  // namespace

// A function-local static is initialised once, on the first call, even with several threads
// calling, so the references and pointers handed out by keyTable, findKey and keyOf stay valid to
// the end of the program.
const std::vector<KeyDef>& keyTable()
{
    static const std::vector<KeyDef> table = makeTable();
    return table;
}

// Key and section are both compared ignoring case, so findKey("TOP") finds the top row.
// findKey("bandb0") gives nullptr, because the default section is Settings and that row lives in
// Bands; findKey("bandb0", "Bands") finds it.
const KeyDef* findKey(const char* key, const char* section)
{
    for (const KeyDef& d : keyTable()) {
        if (strcasecmp(d.key, key) == 0 && strcasecmp(d.section, section) == 0)
            return &d;
    }
    return nullptr;
}

// Two variants compare equal only when they hold the same alternative and the same
// pointer-to-member, so &S::top matches its own row and no other int member's.
const KeyDef& keyOf(Member member)
{
    for (const KeyDef& d : keyTable()) {
        if (d.member == member)
            return d;
    }
    // Reached only when the whole table has been scanned without a match.
    throw std::logic_error("a setting with no row in the key table");
}

// The lambda is instantiated for each alternative of Member, and if constexpr picks the assignment
// that fits the member's type. For example integer("TabSize", &S::tabSize, 20) sets tabSize to 20,
// and flag("EnablePop", …, true), stored as 1, sets enablePop to true.
Settings::Settings()
{
    for (const KeyDef& d : keyTable()) {
        std::visit(
            [&](auto m) {
                using T = std::decay_t<decltype(this->*m)>;
                // The row's Kind is not consulted here; the member's type decides. A Path row
                // therefore takes the QString branch and keeps its raw default, so groupPath
                // starts as "./groups" until a load replaces it.
                if constexpr (std::is_same_v<T, bool>)
                    this->*m = d.intDefault != 0;
                else if constexpr (std::is_same_v<T, int>)
                    this->*m = d.intDefault;
                else
                    this->*m = QString::fromUtf8(d.textDefault);
            },
            d.member);
    }
    // These lists have no table rows, so they are set here. All six buttons are on. Of the three
    // modes, the first has every flag off, the second always opens new windows and sends links to
    // them, the third only activates new windows; each has sequence 1.
    winButtons.fill(true);
    browseModes = {BrowseMode{false, false, false, 1}, BrowseMode{true, false, true, 1},
                   BrowseMode{false, true, false, 1}};
}

}  // namespace settings
