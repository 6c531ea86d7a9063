/*
 * Builds the Tools, Window and Help menus as nested MenuEntry values. Each leaf ties a label to a
 * command id from CommandIds and, for some, a key sequence such as "Ctrl+J". Every label goes
 * through QT_TRANSLATE_NOOP, which leaves the literal as it is and only marks it for extraction
 * under the context "Menu", so whatever shows these labels must translate them with that same
 * context. Each function builds a fresh value on every call, and no state is shared between them.
 */
#include "command/MenuTables.h"

#include "command/CommandIds.h"

#include <QCoreApplication>

namespace command::tables {

// The top popup and the nested External Utilities popup get a MenuId as their last argument. Auto
// Scrolling, Background Color, Background Pic and Clean System are built without one.
MenuEntry toolsMenu()
{
    using namespace cmd;
    // The three speed entries use ScrollSlow and the two ids after it, so CommandIds must keep
    // ScrollSlow + 1 and ScrollSlow + 2 for Medium and Fast. Of the Clean System ids, Cleaning
    // registers cookies, cache, history and all. It only runs Clean Addresses and Clean Form Data
    // through the frame, so those commands need handlers of their own.
    return popup(QT_TRANSLATE_NOOP("Menu", "&Tools"),
                 {
                     item(QT_TRANSLATE_NOOP("Menu", "&Downloads"), Downloads, "Ctrl+J"),
                     item(QT_TRANSLATE_NOOP("Menu", "Links List..."), LinksList, "Alt+L"),
                     item(QT_TRANSLATE_NOOP("Menu", "Simple Collector..."), Collector),
                     separator(),
                     item(QT_TRANSLATE_NOOP("Menu", "Fill Current Form"), FillForm, "Alt+Q"),
                     item(QT_TRANSLATE_NOOP("Menu", "Save Current Form Data"), SaveFormData, "Alt+1"),
                     item(QT_TRANSLATE_NOOP("Menu", "Save Current Form Data as General Form"), SaveGeneralForm, "Alt+2"),
                     separator(),
                     popup(QT_TRANSLATE_NOOP("Menu", "&Auto Scrolling"),
                           {check(QT_TRANSLATE_NOOP("Menu", "&Current Window Uses Auto Scrolling"), AutoScroll),
                            check(QT_TRANSLATE_NOOP("Menu", "Auto Scrolling after downloading"), AutoScrollAfterDownload),
                            check(QT_TRANSLATE_NOOP("Menu", "All Windows Use Auto Scrolling"), AllWindowsAutoScroll), separator(),
                            check(QT_TRANSLATE_NOOP("Menu", "&Slow"), ScrollSlow), check(QT_TRANSLATE_NOOP("Menu", "&Medium"), ScrollSlow + 1), check(QT_TRANSLATE_NOOP("Menu", "&Fast"), ScrollSlow + 2),
                            check(QT_TRANSLATE_NOOP("Menu", "Use Mouse to Control Speed"), MouseControlsSpeed)}),
                     check(QT_TRANSLATE_NOOP("Menu", "Use Auto Refresh"), AutoRefresh),
                     item(QT_TRANSLATE_NOOP("Menu", "Set Refresh Frequency"), RefreshFrequency),
                     popup(QT_TRANSLATE_NOOP("Menu", "Set Page &Background Color"),
                           {item(QT_TRANSLATE_NOOP("Menu", "Choose Background Color..."), ChooseBackgroundColor),
                            item(QT_TRANSLATE_NOOP("Menu", "Use Current Default Color"), CurrentDefaultColor),
                            item(QT_TRANSLATE_NOOP("Menu", "Set Default Background Color for All Windows"), DefaultColorAllWindows),
                            check(QT_TRANSLATE_NOOP("Menu", "Auto Set Background Color"), AutoBackgroundColor)}),
                     popup(QT_TRANSLATE_NOOP("Menu", "Set Background Pic"), {check(QT_TRANSLATE_NOOP("Menu", "None"), BackgroundPicNone)}),
                     popup(QT_TRANSLATE_NOOP("Menu", "&Clean System"),
                           {item(QT_TRANSLATE_NOOP("Menu", "&Clean Cookies"), CleanCookies), item(QT_TRANSLATE_NOOP("Menu", "Clean C&ache"), CleanCache),
                            item(QT_TRANSLATE_NOOP("Menu", "Clean &History"), CleanHistory), item(QT_TRANSLATE_NOOP("Menu", "Clean A&ddresses"), CleanAddresses),
                            item(QT_TRANSLATE_NOOP("Menu", "Clean Paravel Form Data"), CleanFormData), separator(), item(QT_TRANSLATE_NOOP("Menu", "Clean A&ll"), CleanAll)}),
                     popup(QT_TRANSLATE_NOOP("Menu", "External &Utilities"), {item(QT_TRANSLATE_NOOP("Menu", "Utility &Manager"), UtilityManager), separator()}, cmd::MenuId::ExternalUtilities),
                     separator(),
                     item(QT_TRANSLATE_NOOP("Menu", "E-&Mail"), Mail),
                     item(QT_TRANSLATE_NOOP("Menu", "Address &Book"), AddressBook),
                     item(QT_TRANSLATE_NOOP("Menu", "&Synchronize..."), Synchronize),
                 }, cmd::MenuId::Tools);
}

// Nine commands with two separators, the second one ending the popup; only Tile Vertical (Ctrl+T)
// and Lock (Alt+X) carry key sequences, and Lock is built with check like the toggles of the Tools
// menu.
MenuEntry windowMenu()
{
    using namespace cmd;
    return popup(QT_TRANSLATE_NOOP("Menu", "&Window"),
                 {
                     item(QT_TRANSLATE_NOOP("Menu", "&Cascade"), Cascade),
                     item(QT_TRANSLATE_NOOP("Menu", "&Tile Horizontal"), TileHorizontal),
                     item(QT_TRANSLATE_NOOP("Menu", "Tile &Vertical"), TileVertical, "Ctrl+T"),
                     separator(),
                     check(QT_TRANSLATE_NOOP("Menu", "&Lock"), LockWindow, "Alt+X"),
                     item(QT_TRANSLATE_NOOP("Menu", "Minimize"), MinimizeWindow),
                     item(QT_TRANSLATE_NOOP("Menu", "Restore"), RestoreWindow),
                     item(QT_TRANSLATE_NOOP("Menu", "Pre Window"), PreviousWindow),
                     item(QT_TRANSLATE_NOOP("Menu", "Next Window"), NextWindow),
                     separator(),
                 }, cmd::MenuId::Window);
}

// A single entry, About, with no key sequence, under the MenuId::Help tag.
MenuEntry helpMenu()
{
    using namespace cmd;
    return popup(QT_TRANSLATE_NOOP("Menu", "&Help"), {item(QT_TRANSLATE_NOOP("Menu", "&About Paravel..."), About)}, cmd::MenuId::Help);
}

}  // namespace command::tables
