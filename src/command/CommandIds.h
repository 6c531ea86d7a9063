#pragma once

// Command identifiers of menus, bars, accelerators and the tab menu. Where the program has
// no fixed number for a command, one from the block 33100 and up is used.
namespace cmd {

// File
constexpr int NewBlank = 32772;
constexpr int NewHome = 32852;
constexpr int NewCurrent = 32773;
constexpr int NewWindowButton = 32980;
constexpr int Open = 32892;
constexpr int FromClipboard = 32873;
constexpr int SaveAs = 32777;
constexpr int SaveHtml = 32798;
constexpr int QuickSave = 32987;
constexpr int AutoSave = 33025;
constexpr int PageByEmail = 32986;
constexpr int LinkByEmail = 32988;
constexpr int PageSetup = 57606;
constexpr int Print = 57607;
constexpr int PrintPreview = 32952;
constexpr int Properties = 33022;
constexpr int Close = 32776;
constexpr int CloseAll = 32775;
constexpr int CloseAllKeepCurrent = 32874;
constexpr int WorkOffline = 32780;
constexpr int Exit = 57665;

// Edit
constexpr int Cut = 57635;
constexpr int Copy = 57634;
constexpr int Paste = 57637;
constexpr int SelectAll = 57642;
constexpr int Find = 57636;
constexpr int FindNext = 33170;
constexpr int FindPrevious = 33171;
constexpr int UndoClose = 32975;
constexpr int UndoCloseFirst = 25088;  // .. 25103
constexpr int EditPage = 32960;
constexpr int ViewSource = 32794;

// View
constexpr int ToolBar = 59392;
constexpr int AddressBar = 32781;
constexpr int LinksBar = 32866;
constexpr int FavoritesBar = 32953;
constexpr int ExternalToolBar = 32959;
constexpr int MenuBand = 32869;
constexpr int SystemButtonsBand = 32870;
constexpr int TabBand = 32792;
constexpr int StatusBar = 59393;
constexpr int CustomizeToolBar = 32925;
constexpr int SystemButtonFirst = 33031;  // .. 33036
constexpr int ExplorerSearch = 32844;
constexpr int ExplorerHistory = 32842;
constexpr int ExplorerFavorites = 32793;
constexpr int ExplorerFolder = 32964;
constexpr int ExplorerResource = 32969;
constexpr int FullScreen = 32845;
constexpr int Hidden = 32963;
constexpr int Back = 32787;
constexpr int Forward = 32788;
constexpr int StartPage = 32789;
constexpr int Stop = 32778;
constexpr int Refresh = 32779;
constexpr int RefreshAll = 32876;
constexpr int StopAll = 32879;
constexpr int FontLargest = 32782;  // .. 32786 Smallest
constexpr int Encoding = 32799;
constexpr int EncodingFirst = 33180;  // .. 33199: the text encodings of the Encoding menu, by row
constexpr int EncodingLast = 33199;
constexpr int DisplayIp = 32881;
constexpr int DisplayMemory = 33000;
constexpr int DisplaySpeed = 33040;
constexpr int NoScrollText = 32936;
constexpr int ZoomIn = 33141;
constexpr int ZoomOut = 33142;
constexpr int ZoomReset = 33143;

// Favorites
constexpr int AddToFavorites = 32803;
constexpr int OrganizeFavorites = 32804;
constexpr int ImportFavorites = 32805;
constexpr int ExportFavorites = 32806;

// The history pane's menus: "HisFolder" (a period or site) and "HisURL" (a page).
constexpr int HistoryFolderDelete = 32994;
constexpr int HistoryUrlDelete = 32995;
constexpr int HistoryAddToFavorites = 32996;
constexpr int HistoryProperties = 32997;

// Shortcuts
constexpr int OrganizeGroups = 32977;
constexpr int SaveWindowsAsGroup = 33023;
constexpr int OpenStartupGroup = 32979;
constexpr int OpenGroupFirst = 24577;   // .. 24831: open group k of the Groups menu
constexpr int AddToGroupFirst = 24833;  // .. 25087: add the page to group k
constexpr int OpenAllLinks = 32872;
constexpr int OpenFavoriteLinks = 32907;
constexpr int OpenStartFolder = 32901;
constexpr int StopOpenWindows = 32962;
constexpr int EditAlias = 32904;
constexpr int EditShortcuts = 32906;
constexpr int EditQuickSearch = 33011;
constexpr int UseAlias = 32903;
constexpr int UseShortcuts = 32905;
constexpr int Use3721 = 32929;

// Options
constexpr int Options = 32807;
constexpr int BrowseModeUser = 32966;
constexpr int BrowseModeNews = 32967;
constexpr int BrowseModeStandard = 32968;
constexpr int NewAddresses = 32877;
constexpr int LinksInPages = 32965;
constexpr int FavoritesLinks = 32982;
constexpr int Histories = 32984;
constexpr int LocalFiles = 32985;
constexpr int NextTab = 32878;
constexpr int ActivateNewWindow = 33100;
constexpr int AskDownloadFolder = 33173;
constexpr int LoadImages = 32808;
constexpr int LoadVideos = 32809;
constexpr int LoadSounds = 32810;
constexpr int AllowScripts = 32812;
constexpr int AllowJava = 32832;
constexpr int AllowActiveX = 32833;
constexpr int AddToPopupFilter = 32818;
constexpr int EnablePopupList = 32820;
constexpr int EditFilterList = 32819;
constexpr int AutoPopupFilter = 33009;
constexpr int ContentFilter = 33038;
constexpr int UseProxy = 32828;
constexpr int QuickProxySetting = 32829;
constexpr int ExportProxies = 32998;
constexpr int ImportProxies = 32999;
constexpr int UseWebProxy = 32830;
constexpr int TranslatorFirst = 4352;  // .. 4607: a translator for the active window, by position
constexpr int TranslatorLast = 4607;
constexpr int WebProxyFirst = 4608;  // .. 4735: a web proxy for the active window, by position
constexpr int WebProxyLast = 4735;
constexpr int ProxyFirst = 25376;  // .. 26368: switch to the proxy of that menu number
constexpr int ProxyLast = 26368;
constexpr int DefaultBrowser = 32846;

// Tools
constexpr int LinksList = 33019;
constexpr int Downloads = 33172;
constexpr int Collector = 33016;
constexpr int FillForm = 33015;
constexpr int SaveFormData = 33013;
constexpr int SaveGeneralForm = 33014;
constexpr int CleanFormData = 33026;
constexpr int AutoScroll = 32974;
constexpr int AutoScrollAfterDownload = 32970;
constexpr int ScrollSlow = 32971;  // .. 32973 Fast
constexpr int AllWindowsAutoScroll = 33043;
constexpr int MouseControlsSpeed = 33037;
constexpr int AutoRefresh = 33004;
constexpr int RefreshFrequency = 33005;
constexpr int ChooseBackgroundColor = 32992;
constexpr int CurrentDefaultColor = 32991;
constexpr int DefaultColorAllWindows = 33010;
constexpr int AutoBackgroundColor = 33020;
constexpr int BackgroundPicNone = 32888;
constexpr int CleanCookies = 33101;
constexpr int CleanCache = 33102;
constexpr int CleanHistory = 33103;
constexpr int CleanAddresses = 33104;
constexpr int CleanAll = 33105;
constexpr int UtilityManager = 33106;
constexpr int Mail = 32821;
constexpr int AddressBook = 32822;
constexpr int Synchronize = 33012;

// Window
constexpr int Cascade = 57650;
constexpr int TileHorizontal = 57651;
constexpr int TileVertical = 57652;
constexpr int LockWindow = 33008;
constexpr int MinimizeWindow = 32884;
constexpr int RestoreWindow = 32882;
constexpr int PreviousWindow = 32934;
constexpr int NextWindow = 32935;
constexpr int WindowListFirst = 3072;  // .. 3327
constexpr int TabFirst = 32939;  // .. 32948, the tabs by position
constexpr int LastTab = 33140;

// Help
constexpr int About = 57664;

// The tab menu: the same jobs as some main-menu commands, for the tab under the mouse.
constexpr int TabAddToPopupFilter = 32816;
constexpr int TabAddToFavorites = 32865;
constexpr int TabAssignShortcut = 33030;
constexpr int TabAssignAlias = 33029;
constexpr int TabStickyName = 32930;
constexpr int TabProtect = 32955;
constexpr int TabLock = 32815;
constexpr int TabRefresh = 32950;
constexpr int TabStop = 32951;
constexpr int TabAutoRefresh = 33006;
constexpr int TabRefreshFrequency = 33007;
constexpr int TabAutoSave = 33028;
constexpr int TabCloseOthers = 32864;
constexpr int TabClose = 32774;

// Tool bar buttons with no menu item of their own.
constexpr int BrowseModeButton = 32800;
constexpr int FontButton = 32795;
constexpr int GroupButton = 33024;
constexpr int CleanHistoriesButton = 32827;
constexpr int Go = 33146;  // the button of the address bar

// Keys with no menu item of their own.
constexpr int NewWindowKey = 33144;  // Ctrl+N: the kind of new window the NewWindow setting chooses
constexpr int FocusAddress = 33145;  // Alt+D, and F6's own job
constexpr int ToggleAddressList = 33161;
constexpr int ReopenClosedKey = 33162;  // Ctrl+Shift+T: the newest closed page, in front at its old tab place  // F4's own job: the address box's list opens, or closes
constexpr int FunctionKeyFirst = 32913;  // .. 32923: F2 .. F12, a stored shortcut or the key's own job (its KeyBinding::job)
constexpr int CtrlFunctionKeyFirst = 33150;  // .. 33160: Ctrl+F2 .. Ctrl+F12, the shortcut in a new window
constexpr int FunctionKeyCount = 11;
constexpr int functionKey(int key) { return FunctionKeyFirst + key - 2; }  // key 2 .. 12

// The item menus of the favorites pane, handled by the pane itself.
constexpr int FavOpenInNewWindow = 32890;
constexpr int FavCopyAddress = 32859;
constexpr int FavDelete = 32860;
constexpr int FavProperties = 32861;
constexpr int FavAddToStartFolder = 32858;
constexpr int FavSetMost = 32908;             // "Set as Most Favorite" / "Unset Most Favorite"
constexpr int FavAddAlias = 32909;
constexpr int FavAddShortcut = 32924;
constexpr int FavOpenAllLinks = 32862;
constexpr int FavOpenMost = 32910;
constexpr int FavSetStartFolder = 32867;      // "Set As Startup Folder" / "Unset Startup Folder"
constexpr int FavSetMostFolder = 32954;       // "Set As Most Favorite Folder" / "Unset Most Favorite Folder"
constexpr int FavFind = 32957;
constexpr int FavResetOrder = 32981;
constexpr int FavRename = 32989;

// The pop-up menus code looks up (to fill them while they open).
enum class MenuId {
    None = 0,
    File,
    Edit,
    View,
    Favorites,
    Shortcuts,
    Options,
    Tools,
    Window,
    Help,
    UndoClose,
    Groups,
    AddToGroup,
    ExternalUtilities,
    Translators,
    WebProxies,
    TabAddToGroup,
    FavoriteAddToGroup,
};

}  // namespace cmd
