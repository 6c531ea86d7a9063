#include "options/OptionRows.h"

#include <QCoreApplication>

namespace options {

namespace {

using S = settings::Settings;
using P = Page;
using C = Control;

#define TR(text) QT_TRANSLATE_NOOP("Options", text)

const std::vector<const char*> kOpenChoices = {TR("Blank"), TR("Home"), TR("Current Window")};
const std::vector<const char*> kClickChoices = {TR("None"),      TR("Close Window"), TR("Save As"),
                                                TR("Save HTML"), TR("Auto Save"),    TR("Lock Window")};

std::vector<OptionRow> makeRows()
{
    const char* openNew = TR("Open New Window");
    const char* bars = TR("Tool Bar and Status Bar");
    const char* domains = TR("Domain Completion");
    return {
        {P::General, C::Check, TR("Only run one instance"), &S::oneInstance},
        {P::General, C::Check, TR("Minimize to System Tray"), &S::sysTray},
        {P::General, C::Check, TR("Disable Script Error"), &S::silent},
        {P::General, C::Check, TR("Lock HomePage"), &S::lockHomepage},
        {P::General, C::Check, TR("Need Confirm when Exit"), &S::confirmExit},
        {P::General, C::Check, TR("Need Confirm When Close All"), &S::confirmCloseAll},
        {P::General, C::Check, TR("Use Mouse Gestures"), &S::mouseGestures},
        {P::General, C::Check, TR("Display Animation Icon"), &S::animateIcon},
        {P::General, C::Check, TR("Use Single Column Favorite Menu"), &S::singleMenu},
        {P::General, C::Check, TR("Display Open All Favoriates Menu"), &S::displayOpenAll},
        {P::General, C::Check, TR("Display Add Favorite Menu"), &S::displayAddFav},
        {P::General, C::Check, TR("Use Compacted Favorite Bar"), &S::compactFavBar},
        {P::General, C::Number, TR("Max Menu Width"), &S::menuSize},
        {P::General, C::Text, TR("Default Skin Path"), &S::skinPath},
        {P::General, C::Text, TR("Group Path"), &S::groupPath},
        // The bars' own switches, also on their menus, gathered here so that one place sets
        // them all.
        {P::General, C::List, TR("Text options:"), &S::textLabel,
         {TR("No text labels"), TR("Show text labels"), TR("Selective text on right")}, bars},
        {P::General, C::Check, TR("Small Icons"), &S::smallToolbar, {}, bars},
        {P::General, C::Check, TR("Use Color Icons"), &S::colorIcon, {}, bars},
        {P::General, C::Check, TR("Display Local IP Address"), &S::displayIP, {}, bars},
        {P::General, C::Check, TR("Display Available Memory Resource"), &S::displayMem, {}, bars},
        {P::General, C::Check, TR("Display Modem Speed"), &S::dispSpeed, {}, bars},

        {P::Window, C::Check, TR("New Address"), &S::addressInNewWindow, {}, openNew},
        {P::Window, C::Check, TR("Favorites&&Links"), &S::favInNewWindow, {}, openNew},
        {P::Window, C::Check, TR("History"), &S::hisInNewWindow, {}, openNew},
        {P::Window, C::Check, TR("Local Files"), &S::fileInNewWindow, {}, openNew},
        {P::Window, C::Check, TR("Links in Page"), &S::linkInNewWindow, {}, openNew},
        {P::Window, C::Check, TR("Activate New Window"), &S::activeNew},
        {P::Window, C::Radio, TR("Activate Sequence:"), &S::sequence, {TR("Default"), TR("Next"), TR("Previous")}},
        {P::Window, C::Radio, TR("Ctrl+N:"), &S::newWindow, kOpenChoices},
        {P::Window, C::Radio, TR("Mouse Down:"), &S::newWindow2, kOpenChoices},
        {P::Window, C::Number, TR("Max Windows Open once"), &S::maxWins},
        {P::Window, C::Number, TR("Interval between Windows open (Seconds)"), &S::interval},

        {P::Tab, C::Radio, TR("Tab position:"), &S::tabPos, {TR("Tab at Bottom"), TR("Tab at Top")}},
        {P::Tab, C::Check, TR("Multiple line"), &S::multiLineTab},
        {P::Tab, C::Check, TR("Auto Adjusting Tab"), &S::autoTab},
        {P::Tab, C::Check, TR("Display New Tab Next to Current"), &S::nextTab},
        {P::Tab, C::Check, TR("Use Flat Button Tab"), &S::fbTab},
        {P::Tab, C::Number, TR("Max Characters"), &S::tabSize},
        {P::Tab, C::Number, TR("Max Width"), &S::maxTabWidth},
        {P::Tab, C::Number, TR("Min Width"), &S::minTabWidth},
        {P::Tab, C::List, TR("Left Click Tab"), &S::allowDBC, kClickChoices},
        {P::Tab, C::List, TR("Middle Click Tab"), &S::allowMC, kClickChoices},
        {P::Tab, C::List, TR("Right Click and hold Ctrl"), &S::allowRC, kClickChoices},

        {P::Download, C::Check, TR("Load Images"), &S::showImages},
        {P::Download, C::Check, TR("Load Video"), &S::playVideos},
        {P::Download, C::Check, TR("Load Sounds"), &S::playSounds},
        {P::Download, C::Check, TR("Play Animation"), &S::playAnimations},
        {P::Download, C::InverseCheck, TR("Allow Scripts"), &S::noScript},
        {P::Download, C::InverseCheck, TR("Allow Java Applet"), &S::noJava},
        {P::Download, C::InverseCheck, TR("Allow ActiveX"), &S::noActivex},

        {P::Save, C::Text, TR("Default Save Path"), &S::defaultDir},
        {P::Save, C::Text, TR("Image Store Path"), &S::imagePath},
        {P::Save, C::List, TR("Auto Save As:"), &S::autoSave,
         {TR("Whole Web Page(.htm, .html)"), TR("Whole Web Page(.mht)"), TR("Original Page HTML"), TR("Quick Save"),
          TR("Web Page HTML")}},
        {P::Save, C::Check, TR("Categorize pages by Site"), &S::cateWithSite},

        {P::Others, C::Radio, TR("Startup"), &S::goHome,
         {TR("Open Blank Window"), TR("Open Homepage"), TR("Resume Last visited pages"), TR("Open Startup Folder in Favorites"),
          TR("Open Most Favorites in Startup Folder"), TR("Open Startup Group"), TR("Don't Open any Window")}},
        {P::Others, C::Text, TR("Ctrl"), &S::ctrlPrefix, {}, domains},
        {P::Others, C::Text, TR("Ctrl (end)"), &S::ctrlSuffix, {}, domains},
        {P::Others, C::Text, TR("Shift"), &S::shiftPrefix, {}, domains},
        {P::Others, C::Text, TR("Shift (end)"), &S::shiftSuffix, {}, domains},
        {P::Others, C::Text, TR("Ctrl+Shift"), &S::ctrlShiftPrefix, {}, domains},
        {P::Others, C::Text, TR("Ctrl+Shift (end)"), &S::ctrlShiftSuffix, {}, domains},
    };
}

}  // namespace

const std::vector<OptionRow>& optionRows()
{
    static const std::vector<OptionRow> rows = makeRows();
    return rows;
}

const char* pageTitle(Page page)
{
    static const char* const titles[kPageCount] = {TR("General"), TR("Window"), TR("Tab"),
                                                   TR("Download"), TR("Save"), TR("Others")};
    return titles[static_cast<int>(page)];
}

}  // namespace options
