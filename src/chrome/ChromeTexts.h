/*
 * Holds the untranslated source texts of the bar dialogs and menus in the "chrome" translation
 * context. QT_TRANSLATE_NOOP only marks them for the translation tools, and chromeText looks them
 * up when they are shown, so both must name the same context.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the bars' dialogs and menus.
namespace chrome {

// Returns the source text unchanged when no translation is installed for it.
inline QString chromeText(const char* source)
{
    return QCoreApplication::translate("chrome", source);
}

// Each constant is the source text itself and must go through chromeText before it is shown.
inline constexpr const char* kCustomizeTitle = QT_TRANSLATE_NOOP("chrome", "Customize Toolbar");
inline constexpr const char* kAvailableButtons = QT_TRANSLATE_NOOP("chrome", "Available Toolbar Buttons");
inline constexpr const char* kCurrentButtons = QT_TRANSLATE_NOOP("chrome", "Current Toolbar Buttons");
inline constexpr const char* kSeparator = QT_TRANSLATE_NOOP("chrome", "Separator");
inline constexpr const char* kMoveUp = QT_TRANSLATE_NOOP("chrome", "Move Up");
inline constexpr const char* kMoveDown = QT_TRANSLATE_NOOP("chrome", "Move Down");
inline constexpr const char* kUseColorIcons = QT_TRANSLATE_NOOP("chrome", "Use Color Icons");
inline constexpr const char* kTextOptions = QT_TRANSLATE_NOOP("chrome", "Text options:");
inline constexpr const char* kIconOptions = QT_TRANSLATE_NOOP("chrome", "Icon options:");
inline constexpr const char* kNoTextLabels = QT_TRANSLATE_NOOP("chrome", "No text labels");
inline constexpr const char* kShowTextLabels = QT_TRANSLATE_NOOP("chrome", "Show text labels");
inline constexpr const char* kSelectiveText = QT_TRANSLATE_NOOP("chrome", "Selective text on right");
inline constexpr const char* kBigIcons = QT_TRANSLATE_NOOP("chrome", "Big Icons");
inline constexpr const char* kSmallIcons = QT_TRANSLATE_NOOP("chrome", "Small Icons");

}  // namespace chrome
