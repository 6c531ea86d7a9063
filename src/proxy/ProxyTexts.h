/*
 * Holds the proxy feature's user-visible strings as untranslated sources, marked with
 * QT_TRANSLATE_NOOP in context "proxy" so that the translation tools collect them. proxyText looks
 * each string up at run time in that same context. The constants are inline constexpr, so every
 * file that includes this header shares one definition.
 */
#pragma once

#include <QCoreApplication>
#include <QtGlobal>

namespace proxy {

// QT_TRANSLATE_NOOP only marks the literal; the constant still holds the English source text,
// which must pass through proxyText before it is shown.
inline constexpr const char* kNoProxySet = QT_TRANSLATE_NOOP("proxy", "You haven't set a proxy at all.");
inline constexpr const char* kSetFailed =
    QT_TRANSLATE_NOOP("proxy", "Fail to set proxy server. Please use Internet Option to try again.");
inline constexpr const char* kAdded = QT_TRANSLATE_NOOP("proxy", "The proxy is added successfully.");
inline constexpr const char* kDeleteCategory = QT_TRANSLATE_NOOP("proxy", "Do you really want to delete this category?");
inline constexpr const char* kCannotMove = QT_TRANSLATE_NOOP("proxy", "Can't move this proxy.");
// The '&' marks the menu mnemonic, and useProxyLabel's 35-character cut counts it like any other
// character.
inline constexpr const char* kUseProxyLabel = QT_TRANSLATE_NOOP("proxy", "Use &Proxy Server");
// %1 and %2 are QString::arg placeholders, taking the count of imported lines first and the count
// of skipped lines second.
inline constexpr const char* kImported = QT_TRANSLATE_NOOP("proxy", "%1 lines imported, %2 lines skipped.");
inline constexpr const char* kAskServer =
    QT_TRANSLATE_NOOP("proxy", "This page asks to add a proxy server to your list:\n%1\n%2\nAdd it?");
inline constexpr const char* kAskWebProxy =
    QT_TRANSLATE_NOOP("proxy", "This page asks to add a web proxy to your list:\n%1\n%2\nAdd it?");
inline constexpr const char* kAskTranslator =
    QT_TRANSLATE_NOOP("proxy", "This page asks to add a translator to your list:\n%1\n%2\nAdd it?");
// Qt file-dialog filter syntax: filters are separated by ";;", and the patterns of each filter go
// in parentheses.
inline constexpr const char* kFileFilter = QT_TRANSLATE_NOOP("proxy", "Result Files (*.txt);;All Files (*)");
inline constexpr const char* kExportTitle = QT_TRANSLATE_NOOP("proxy", "Export Proxy List");
inline constexpr const char* kImportTitle = QT_TRANSLATE_NOOP("proxy", "Import Proxy List");
inline constexpr const char* kBypassTip = QT_TRANSLATE_NOOP(
    "proxy",
    "Kept with the category. The page engine does not follow this list: it always connects directly to "
    "this computer (localhost, 127.0.0.1) and to plain host names without a dot, and sends every other "
    "address through the proxy.");

// The dialogs' labels.
inline constexpr const char* kCleanFirst = QT_TRANSLATE_NOOP("proxy", "Clean the proxies in the category first");
// The dialog labels are plain sources too, and each one is shown through proxyText like the
// messages above.
inline constexpr const char* kSelectCategory = QT_TRANSLATE_NOOP("proxy", "Select Proxy Category");
inline constexpr const char* kUseProxyServer = QT_TRANSLATE_NOOP("proxy", "Use Proxy Server");
inline constexpr const char* kUseWebProxy = QT_TRANSLATE_NOOP("proxy", "Use Web Proxy/Translate");
inline constexpr const char* kSetProxyServer = QT_TRANSLATE_NOOP("proxy", "Set Proxy Server");
inline constexpr const char* kNameColumn = QT_TRANSLATE_NOOP("proxy", "Name");
inline constexpr const char* kProxyColumn = QT_TRANSLATE_NOOP("proxy", "Proxy");
inline constexpr const char* kSpeedColumn = QT_TRANSLATE_NOOP("proxy", "Speed");
inline constexpr const char* kNew = QT_TRANSLATE_NOOP("proxy", "New");
inline constexpr const char* kDelete = QT_TRANSLATE_NOOP("proxy", "Delete");
inline constexpr const char* kModify = QT_TRANSLATE_NOOP("proxy", "Modify");
inline constexpr const char* kBypassLabel =
    QT_TRANSLATE_NOOP("proxy", "Do not use proxy server for addresses beginning with: (separate with space)");
inline constexpr const char* kProxyServer = QT_TRANSLATE_NOOP("proxy", "Proxy Server");
inline constexpr const char* kProxyName = QT_TRANSLATE_NOOP("proxy", "Proxy Name");
inline constexpr const char* kProxySpeed = QT_TRANSLATE_NOOP("proxy", "Proxy Speed");

// Speed labels 0 .. 5.
inline constexpr const char* kSpeeds[] = {
    QT_TRANSLATE_NOOP("proxy", "Invalid"), QT_TRANSLATE_NOOP("proxy", "Slower"), QT_TRANSLATE_NOOP("proxy", "Slow"),
    QT_TRANSLATE_NOOP("proxy", "Normal"),  QT_TRANSLATE_NOOP("proxy", "Fast"),   QT_TRANSLATE_NOOP("proxy", "Faster"),
};

// The context "proxy" must match the one in every QT_TRANSLATE_NOOP above; when no translation is
// installed or found, the source text comes back unchanged.
inline QString proxyText(const char* source)
{
    return QCoreApplication::translate("proxy", source);
}

}  // namespace proxy
