#pragma once

#include "platform/Shell.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace settings {

// A rectangle as the band records keep it: left, top, right, bottom.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// One band of the bar area, in bar order.
struct BandRecord {
    int id = 0;           // the bar's control id
    bool visible = true;
    bool rectValid = false;  // a stored rectangle was read
    Rect rect;
    bool operator==(const BandRecord& o) const
    {
        return id == o.id && visible == o.visible && rectValid == o.rectValid && rect == o.rect;
    }
};

// How new windows open in one browse mode. Record 0 is the user's, 1 and 2 are fixed.
struct BrowseMode {
    bool alwaysNewWindow = false;
    bool activateNewWindow = false;
    bool linksInNewWindow = false;
    int sequence = 1;
    bool operator==(const BrowseMode& o) const
    {
        return alwaysNewWindow == o.alwaysNewWindow && activateNewWindow == o.activateNewWindow &&
               linksInNewWindow == o.linksInNewWindow && sequence == o.sequence;
    }
};

struct ExternalUtility {
    QString name;
    QString command;  // a command line: a program (in double quotes when its path has blanks) and its arguments
    bool startWithProgram = false;
    bool closeWithProgram = false;
    platform::StartedProcess process;  // the copy started with the program; never stored
    bool operator==(const ExternalUtility& o) const
    {
        return name == o.name && command == o.command && startWithProgram == o.startWithProgram &&
               closeWithProgram == o.closeWithProgram;
    }
};

struct DownloadTool {
    QString name;
    QString programId;
    bool operator==(const DownloadTool& o) const { return name == o.name && programId == o.programId; }
};

struct ProxyRecord {
    QString name;
    QString address;
    int speed = 3;       // 0 "Invalid" .. 5 "Faster"
    int menuIndex = -1;  // set when the proxy menu is built; never stored
    bool operator==(const ProxyRecord& o) const
    {
        return name == o.name && address == o.address && speed == o.speed;
    }
};

struct ProxyCategory {
    QString name;
    QString byPass = QStringLiteral("<local>");
    int type = 0;         // 0 proxy servers, otherwise web proxies
    int translation = 0;  // non-zero: translators (type is then non-zero too)
    std::vector<ProxyRecord> proxies;
    bool operator==(const ProxyCategory& o) const
    {
        return name == o.name && byPass == o.byPass && type == o.type && translation == o.translation &&
               proxies == o.proxies;
    }
};

// Every setting and list of Paravel.ini and its side files, as plain values. Defaults come
// from the key table (KeyTable.cpp) and the list readers; features read the members directly.
struct Settings {
    Settings();

    // Section Settings.
    bool enablePop, enableDupFilter, enableAutoFilter, inAutoFilter;
    int top, left, width, height;
    bool zoomed;
    int tabSize;
    QString defaultProxy, proxyByPass;
    int proxyList;
    QString defaultWebProxy;
    bool activeNew, addressInNewWindow, linkInNewWindow, favInNewWindow, hisInNewWindow, fileInNewWindow, nextTab;
    int autoSave;
    bool cateWithSite;
    int expWidth;
    QString expBar;
    bool autoTab;
    int maxTabWidth, minTabWidth;
    bool confirmExit, useSC, useAlias, sysTray, use3721;
    QString searchUrl;  // where bare words are searched: "%s" stands for the word
    int sequence;
    bool silent;
    int defFontSize;
    bool disScrollText, filteBlank;
    int interval;
    bool autoScrollAfterDL, useAutoScroll;
    int srSpeed, speedSeed;
    bool confirmCloseAll;
    QString startGroup;
    int newWindow, newWindow2, allowDBC, allowMC, allowRC;
    QString bgColor;
    int autoRefresh;
    bool secure, autoSetBG, animateIcon, mouseGestures, lockHomepage, mostFavChked, mouseCtrlSpeed, useUrlFilter,
        dispSpeed;
    QString fileTypes;
    bool noJava, noActivex, noScript;
    QString oldshell, background;
    bool compactFavBar;
    int menuSize;
    bool displayOpenAll, displayAddFav, singleMenu, smallToolbar, lockToolbar;
    int textLabel;
    bool colorIcon, displayIP, displayMem, multiLineTab, fbTab;
    int goHome, maxWins, enableProxy;
    bool fullScreen, oneInstance, running, tabPos;
    QString groupPath, skinPath, imagePath, defaultDir, startFolder;  // absolute, ending in "/"

    // Mirrored from the registry key the system's browser keeps them in (read at load,
    // written by the options).
    bool showImages = true, playVideos = true, playSounds = true, playAnimations = true;

    // Section Bands: the second bar row and the status bar.
    bool secondRowVisible, statusBarVisible;

    // Section Domains: what domain completion adds with Ctrl, Shift and Ctrl+Shift.
    QString ctrlPrefix, ctrlSuffix, shiftPrefix, shiftSuffix, ctrlShiftPrefix, ctrlShiftSuffix;

    // Section DownloadTool.
    QString defaultTool, fileExt;
    bool askDownloadFolder;  // ask where to save each download

    // Link list and collector windows (second load; written by their own windows).
    int linkListTop, linkListLeft, linkListWidth, linkListHeight;
    int collectTop, collectLeft, collectWidth, collectHeight;

    // Lists.
    std::array<bool, 6> winButtons;        // Pre, Next, Close All, Minimize, Restore, Close
    std::array<QString, 11> shortcuts;      // F2 .. F12
    std::array<BrowseMode, 3> browseModes;
    std::vector<BandRecord> bands;
    std::vector<ExternalUtility> utilities;
    std::vector<DownloadTool> downloadTools;
    std::vector<ProxyCategory> proxies;
    QStringList popups;
    QStringList urlFilter;
    std::map<QString, QString> aliases;
    std::map<QString, QString> quickSearch;
};

}  // namespace settings
