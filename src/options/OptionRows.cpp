/*
 * Lists every option of the options pages as a static table of rows. Each row ties a page, a
 * control kind, an untranslated label and a member pointer into settings::Settings, with optional
 * choice texts and a shared caption. The texts are only marked with QT_TRANSLATE_NOOP in the
 * "Options" context, so whatever shows them must translate them in that context. optionRows builds
 * the table once and returns the same vector afterwards; pageTitle gives each page's untranslated
 * name.
 */
#include "options/OptionRows.h"

#include <QCoreApplication>

namespace options {

namespace {

using S = settings::Settings;
using P = Page;
using C = Control;

// Shared by the Ctrl+N and Mouse Down rows, so both offer the same three choices in the same
// order.
const std::vector<const char*> kOpenChoices = {QT_TRANSLATE_NOOP("Options", "Blank"), QT_TRANSLATE_NOOP("Options", "Home"), QT_TRANSLATE_NOOP("Options", "Current Window")};
// The same six tab-click actions back the left, middle and Ctrl+right click rows, keeping their
// order alike.
const std::vector<const char*> kClickChoices = {QT_TRANSLATE_NOOP("Options", "None"),      QT_TRANSLATE_NOOP("Options", "Close Window"), QT_TRANSLATE_NOOP("Options", "Save As"),
                                                QT_TRANSLATE_NOOP("Options", "Save HTML"), QT_TRANSLATE_NOOP("Options", "Auto Save"),    QT_TRANSLATE_NOOP("Options", "Lock Window")};

// Builds the rows positionally: page, control, label and the Settings member, then the choice list
// and the caption shared by a group. The last two are optional, and the choice list is left {}
// when a row needs a caption but has no choices.
std::vector<OptionRow> makeRows()
{
    // One caption pointer serves the five Window rows that choose what opens in a new window.
    const char* openNew = QT_TRANSLATE_NOOP("Options", "Open New Window");
    // Caption of the General rows that set the tool and status bars.
    const char* bars = QT_TRANSLATE_NOOP("Options", "Tool Bar and Status Bar");
    // Caption of the six Others rows for the Ctrl, Shift and Ctrl+Shift texts, each with a prefix
    // member and a suffix member.
    const char* domains = QT_TRANSLATE_NOOP("Options", "Domain Completion");
    // Each page's rows sit together, in the same order as pageTitle's pages. InverseCheck rows
    // pair an "Allow" label with a member named for the opposite, such as noScript. "&&" in
    // "Favorites&&Links" is Qt's escape for a literal ampersand in widget text, since a single "&"
    // would mark a shortcut letter.
    return {
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Only run one instance"), &S::oneInstance},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Minimize to System Tray"), &S::sysTray},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Disable Script Error"), &S::silent},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Lock HomePage"), &S::lockHomepage},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Need Confirm when Exit"), &S::confirmExit},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Need Confirm When Close All"), &S::confirmCloseAll},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Use Mouse Gestures"), &S::mouseGestures},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Display Animation Icon"), &S::animateIcon},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Use Single Column Favorite Menu"), &S::singleMenu},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Display Open All Favorites Menu"), &S::displayOpenAll},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Display Add Favorite Menu"), &S::displayAddFav},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Use Compacted Favorite Bar"), &S::compactFavBar},
        {P::General, C::Number, QT_TRANSLATE_NOOP("Options", "Max Menu Width"), &S::menuSize},
        {P::General, C::Text, QT_TRANSLATE_NOOP("Options", "Default Skin Path"), &S::skinPath},
        {P::General, C::Text, QT_TRANSLATE_NOOP("Options", "Group Path"), &S::groupPath},
        // The bars' own switches, also on their menus, gathered here so that one place sets
        // them all.
        {P::General, C::List, QT_TRANSLATE_NOOP("Options", "Text options:"), &S::textLabel,
         {QT_TRANSLATE_NOOP("Options", "No text labels"), QT_TRANSLATE_NOOP("Options", "Show text labels"), QT_TRANSLATE_NOOP("Options", "Selective text on right")}, bars},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Small Icons"), &S::smallToolbar, {}, bars},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Use Color Icons"), &S::colorIcon, {}, bars},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Display Local IP Address"), &S::displayIP, {}, bars},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Display Available Memory Resource"), &S::displayMem, {}, bars},
        {P::General, C::Check, QT_TRANSLATE_NOOP("Options", "Display Modem Speed"), &S::dispSpeed, {}, bars},

        {P::Window, C::Check, QT_TRANSLATE_NOOP("Options", "New Address"), &S::addressInNewWindow, {}, openNew},
        {P::Window, C::Check, QT_TRANSLATE_NOOP("Options", "Favorites&&Links"), &S::favInNewWindow, {}, openNew},
        {P::Window, C::Check, QT_TRANSLATE_NOOP("Options", "History"), &S::hisInNewWindow, {}, openNew},
        {P::Window, C::Check, QT_TRANSLATE_NOOP("Options", "Local Files"), &S::fileInNewWindow, {}, openNew},
        {P::Window, C::Check, QT_TRANSLATE_NOOP("Options", "Links in Page"), &S::linkInNewWindow, {}, openNew},
        {P::Window, C::Check, QT_TRANSLATE_NOOP("Options", "Activate New Window"), &S::activeNew},
        {P::Window, C::Radio, QT_TRANSLATE_NOOP("Options", "Activate Sequence:"), &S::sequence, {QT_TRANSLATE_NOOP("Options", "Default"), QT_TRANSLATE_NOOP("Options", "Next"), QT_TRANSLATE_NOOP("Options", "Previous")}},
        {P::Window, C::Radio, QT_TRANSLATE_NOOP("Options", "Ctrl+N:"), &S::newWindow, kOpenChoices},
        {P::Window, C::Radio, QT_TRANSLATE_NOOP("Options", "Mouse Down:"), &S::newWindow2, kOpenChoices},
        {P::Window, C::Number, QT_TRANSLATE_NOOP("Options", "Max Windows Open once"), &S::maxWins},
        {P::Window, C::Number, QT_TRANSLATE_NOOP("Options", "Interval between Windows open (Seconds)"), &S::interval},

        {P::Tab, C::Radio, QT_TRANSLATE_NOOP("Options", "Tab position:"), &S::tabPos, {QT_TRANSLATE_NOOP("Options", "Tab at Bottom"), QT_TRANSLATE_NOOP("Options", "Tab at Top")}},
        {P::Tab, C::Check, QT_TRANSLATE_NOOP("Options", "Multiple line"), &S::multiLineTab},
        {P::Tab, C::Check, QT_TRANSLATE_NOOP("Options", "Auto Adjusting Tab"), &S::autoTab},
        {P::Tab, C::Check, QT_TRANSLATE_NOOP("Options", "Display New Tab Next to Current"), &S::nextTab},
        {P::Tab, C::Check, QT_TRANSLATE_NOOP("Options", "Use Flat Button Tab"), &S::fbTab},
        {P::Tab, C::Number, QT_TRANSLATE_NOOP("Options", "Max Characters"), &S::tabSize},
        {P::Tab, C::Number, QT_TRANSLATE_NOOP("Options", "Max Width"), &S::maxTabWidth},
        {P::Tab, C::Number, QT_TRANSLATE_NOOP("Options", "Min Width"), &S::minTabWidth},
        {P::Tab, C::List, QT_TRANSLATE_NOOP("Options", "Left Click Tab"), &S::allowDBC, kClickChoices},
        {P::Tab, C::List, QT_TRANSLATE_NOOP("Options", "Middle Click Tab"), &S::allowMC, kClickChoices},
        {P::Tab, C::List, QT_TRANSLATE_NOOP("Options", "Right Click and hold Ctrl"), &S::allowRC, kClickChoices},

        {P::Download, C::Check, QT_TRANSLATE_NOOP("Options", "Load Images"), &S::showImages},
        {P::Download, C::Check, QT_TRANSLATE_NOOP("Options", "Load Video"), &S::playVideos},
        {P::Download, C::Check, QT_TRANSLATE_NOOP("Options", "Load Sounds"), &S::playSounds},
        {P::Download, C::Check, QT_TRANSLATE_NOOP("Options", "Play Animation"), &S::playAnimations},
        {P::Download, C::InverseCheck, QT_TRANSLATE_NOOP("Options", "Allow Scripts"), &S::noScript},
        {P::Download, C::InverseCheck, QT_TRANSLATE_NOOP("Options", "Allow Java Applet"), &S::noJava},
        {P::Download, C::InverseCheck, QT_TRANSLATE_NOOP("Options", "Allow ActiveX"), &S::noActivex},

        {P::Save, C::Text, QT_TRANSLATE_NOOP("Options", "Default Save Path"), &S::defaultDir},
        {P::Save, C::Text, QT_TRANSLATE_NOOP("Options", "Image Store Path"), &S::imagePath},
        {P::Save, C::List, QT_TRANSLATE_NOOP("Options", "Auto Save As:"), &S::autoSave,
         {QT_TRANSLATE_NOOP("Options", "Whole Web Page(.htm, .html)"), QT_TRANSLATE_NOOP("Options", "Whole Web Page(.mht)"), QT_TRANSLATE_NOOP("Options", "Original Page HTML"), QT_TRANSLATE_NOOP("Options", "Quick Save"),
          QT_TRANSLATE_NOOP("Options", "Web Page HTML")}},
        {P::Save, C::Check, QT_TRANSLATE_NOOP("Options", "Categorize pages by Site"), &S::cateWithSite},

        {P::Others, C::Radio, QT_TRANSLATE_NOOP("Options", "Startup"), &S::goHome,
         {QT_TRANSLATE_NOOP("Options", "Open Blank Window"), QT_TRANSLATE_NOOP("Options", "Open Homepage"), QT_TRANSLATE_NOOP("Options", "Resume Last visited pages"), QT_TRANSLATE_NOOP("Options", "Open Startup Folder in Favorites"),
          QT_TRANSLATE_NOOP("Options", "Open Most Favorites in Startup Folder"), QT_TRANSLATE_NOOP("Options", "Open Startup Group"), QT_TRANSLATE_NOOP("Options", "Don't Open any Window")}},
        {P::Others, C::Text, QT_TRANSLATE_NOOP("Options", "Ctrl"), &S::ctrlPrefix, {}, domains},
        {P::Others, C::Text, QT_TRANSLATE_NOOP("Options", "Ctrl (end)"), &S::ctrlSuffix, {}, domains},
        {P::Others, C::Text, QT_TRANSLATE_NOOP("Options", "Shift"), &S::shiftPrefix, {}, domains},
        {P::Others, C::Text, QT_TRANSLATE_NOOP("Options", "Shift (end)"), &S::shiftSuffix, {}, domains},
        {P::Others, C::Text, QT_TRANSLATE_NOOP("Options", "Ctrl+Shift"), &S::ctrlShiftPrefix, {}, domains},
        {P::Others, C::Text, QT_TRANSLATE_NOOP("Options", "Ctrl+Shift (end)"), &S::ctrlShiftSuffix, {}, domains},
    };
}

}  // namespace

// The first call builds the table; every later call returns the same vector, which lives until the
// program exits.
const std::vector<OptionRow>& optionRows()
{
    // A function-local static is initialised once even when several threads call at the same time,
    // as C++ guarantees.
    static const std::vector<OptionRow> rows = makeRows();
    return rows;
}

// Returns the untranslated source text; the caller translates it in the "Options" context.
const char* pageTitle(Page page)
{
    // Indexed by the Page value, so this order must follow the enum's order: General is entry 0
    // here and Others entry 5.
    static const char* const titles[kPageCount] = {QT_TRANSLATE_NOOP("Options", "General"), QT_TRANSLATE_NOOP("Options", "Window"), QT_TRANSLATE_NOOP("Options", "Tab"),
                                                   QT_TRANSLATE_NOOP("Options", "Download"), QT_TRANSLATE_NOOP("Options", "Save"), QT_TRANSLATE_NOOP("Options", "Others")};
    // page must be one of the kPageCount pages; the cast turns it into the array index.
    return titles[static_cast<int>(page)];
}

}  // namespace options
