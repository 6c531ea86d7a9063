/*
 * Turns text from the address box, its list or a drop into an address to open. The rules applied
 * are the local-file refusal, aliases, quick-search names, the keyword service and completion with
 * a prefix and suffix. Each resolver depends only on its text, the settings, the modifier keys and
 * whether a window is active, and it reports refusal in the result it returns. Enter applies all
 * the rules, a pick only the keyword service, and a drop aliases and the keyword service.
 */
#include "address/AddressResolver.h"

#include "address/LeftTrimmed.h"
#include "page/DropRules.h"

#include <QUrl>

namespace address {

QString searchAddress(const QString& queryTemplate, const QString& query)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(query));
    QString address = queryTemplate;
    if (!address.contains(QLatin1String("%s")))
        return address + encoded;
    return address.replace(QLatin1String("%s"), encoded);
}

QString keywordSearch(const QString& keyword, const settings::Settings& s)
{
    return searchAddress(s.searchUrl, keyword);
}

namespace {

// A word for the keyword service: no scheme, no dot, and not an absolute path ("/data/report"
// is a file, dotless or not).
bool isBareWord(const QString& text)
{
    // Example: "weather" is bare; "a.com", "mailto:x" and "/tmp" are not.
    return !text.contains(':') && !text.contains('.') && !text.startsWith('/');
}

}  // namespace

bool refusedAsLocalFile(const QString& text, bool secure)
{
    return secure && page::isLocalFileAddress(text);
}

EnterResult resolveEnter(const QString& typed, const settings::Settings& s, Modifiers keys, bool hasActiveWindow)
{
    EnterResult r;
    QString text = typed.trimmed();
    // A blank box has nothing to open: no keyword query with an empty name, no "http://" in
    // the list.
    if (text.isEmpty() || refusedAsLocalFile(text, s.secure)) {
        r.refused = true;
        return r;
    }
    bool ruleApplied = false;
    // Ctrl or Shift skip the alias and quick-search rules, so the text reaches the prefix and
    // suffix completion below unchanged.
    if (!keys.ctrl && !keys.shift) {
        if (s.useAlias && s.aliases.count(text)) {
            text = s.aliases.at(text);
            ruleApplied = true;
        } else if (text.indexOf(' ') >= 1) {
            const qsizetype space = text.indexOf(' ');
            const QString name = text.left(space).trimmed();
            auto it = s.quickSearch.find(name);
            if (it != s.quickSearch.end()) {
                text = searchAddress(it->second, leftTrimmed(text.mid(space + 1)));
                ruleApplied = true;
            }
        }
    }
    QString keyword;
    // The keyword service sees only text that no earlier rule changed. The bare word, not the
    // search address, is what the list keeps.
    if (s.use3721 && !keys.ctrl && !keys.shift && !ruleApplied && isBareWord(text)) {
        keyword = text;
        text = keywordSearch(keyword, s);
    }
    r.target = text;

    // A colon at index 2 or later marks a scheme such as "http:". Backslashes then become slashes
    // in the list text only, since the target was already copied. A colon at 0 or 1 leaves the
    // text as it is.
    const qsizetype colon = text.indexOf(':');
    if (colon >= 2) {
        text.replace('\\', '/');  // the list entry only
    } else if (colon < 0 && !text.startsWith('/')) {  // a path is neither completed nor a host
        QString completed;
        if (keys.alt || (!keys.ctrl && !keys.shift))
            completed = QLatin1String("http://") + text;
        else if (keys.ctrl && keys.shift)
            completed = s.ctrlShiftPrefix + text + s.ctrlShiftSuffix;
        else if (keys.ctrl)
            completed = s.ctrlPrefix + text + s.ctrlSuffix;
        else
            completed = s.shiftPrefix + text + s.shiftSuffix;
        if (keys.ctrl || keys.shift || keys.alt) {
            r.target = completed;
            r.writeBack = completed;
        }
        text = completed;
    }
    // An alias or a quick search may lead to a local file too.
    if (refusedAsLocalFile(r.target, s.secure))
        return EnterResult{true, {}, {}, {}, false};
    r.listEntry = keyword.isEmpty() ? text : keyword;
    // Any one of Alt, the setting or no active window sends the address to a new window.
    r.newWindow = !hasActiveWindow || s.addressInNewWindow || keys.alt;
    return r;
}

PickResult resolvePick(const QString& item, const settings::Settings& s, Modifiers keys, bool hasActiveWindow)
{
    PickResult r;
    QString text = item;
    // The item is checked as listed, before the keyword service. Alt does not affect the window
    // choice here.
    if (refusedAsLocalFile(text, s.secure)) {
        r.refused = true;
        return r;
    }
    if (s.use3721 && !keys.ctrl && !keys.shift && isBareWord(text))
        text = keywordSearch(text, s);
    r.target = text;
    r.newWindow = !hasActiveWindow || s.addressInNewWindow;
    return r;
}

DropResult resolveDrop(const QString& text, const settings::Settings& s, const QString& targetPage)
{
    DropResult r;
    // The check runs on the dropped text and again on the address it resolves to, so an alias or
    // keyword search cannot lead to a refused address.
    if (page::dropRefused(text, targetPage)) {
        r.refused = true;
        return r;
    }
    if (s.useAlias && s.aliases.count(text))
        r.target = s.aliases.at(text);
    else if (s.use3721 && isBareWord(text))
        r.target = keywordSearch(text, s);
    else
        r.target = text;
    if (page::dropRefused(r.target, targetPage) || refusedAsLocalFile(r.target, s.secure))
        r = DropResult{true, {}};
    return r;
}

bool listHasEntry(const QStringList& items, const QString& entry)
{
    // Example: "a.com/" has twin "a.com", and "a.com" has twin "a.com/". The whole list is
    // searched for the entry itself before any twin is looked for.
    const QString twin = entry.endsWith('/') ? entry.left(entry.size() - 1) : entry + '/';
    for (const QString& item : items) {
        if (item.compare(entry, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const QString& item : items) {
        if (item.compare(twin, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace address
