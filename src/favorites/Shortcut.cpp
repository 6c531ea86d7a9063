/*
 * Reads and edits the shortcut files that favorites are made of. A ".url" file is read as an INI
 * document for its URL and its most-favorite mark, and a ".lnk" as a symlink whose target is the
 * address. A folder keeps its mark in a marker file inside it. Writes go through PrivateProfile
 * edits or one atomic file write. The name helpers shape what menus show and which file names are
 * used.
 */
#include "favorites/Shortcut.h"

#include "platform/AtomicFile.h"
#include "platform/FileNames.h"
#include "platform/IniDocument.h"
#include "platform/PrivateProfile.h"
#include "platform/ProfileText.h"

#include <QFile>
#include <QFileInfo>

namespace favorites {

namespace {

platform::IniDocument readIni(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return platform::IniDocument::parse({});
    // A shortcut is a few lines, in UTF-8 (with or without its mark) or in UTF-16 as some
    // programs write them: read as Paravel.ini is.
    const platform::ProfileText text = platform::decodeProfileText(file.read(64 * 1024));
    return platform::IniDocument::parse(text.utf8);
}

bool markedMost(const platform::IniDocument& ini)
{
    // Only the exact value "1" marks an item; "0", any other text or a missing key do not.
    const auto mark = ini.value("Paravel", "MostFav");
    return mark && *mark == "1";
}

}  // namespace

Shortcut readShortcut(const QString& path)
{
    Shortcut s;
    if (path.endsWith(QLatin1String(".url"), Qt::CaseInsensitive)) {
        const platform::IniDocument ini = readIni(path);
        const std::string url = ini.value("InternetShortcut", "URL").value_or(std::string());
        s.url = QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size()));
        s.most = markedMost(ini);
        return s;
    }
    const QFileInfo link(path);
    if (!link.isSymLink())
        return s;
    const QFileInfo target(link.symLinkTarget());
    if (!target.exists())
        return s;  // a link to nothing cannot be opened
    s.url = target.absoluteFilePath();
    // A ".desktop" target or an executable regular file counts as a program, which
    // readFavoritesTree and shortcutPages leave out.
    s.program = target.suffix() == QLatin1String("desktop") || (target.isFile() && target.isExecutable());
    return s;
}

bool isMostFavoriteFolder(const QString& folder)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += QLatin1String("paravelfolder.mic");
    return QFileInfo::exists(path) && markedMost(readIni(path));
}

namespace {

bool isUrlFile(const QString& path)
{
    const QFileInfo info(path);
    // Refusing symlinks keeps edits on the ".url" file itself, not on whatever a link points to.
    return isUrlName(path) && info.isFile() && !info.isSymLink();
}

bool writeKey(const QString& path, const char* section, const char* key, const std::string& value)
{
    return platform::PrivateProfile::edit(path, [&](platform::PrivateProfile& p) { p.writeString(section, key, value); });
}

}  // namespace

bool setMostFavorite(const QString& path, bool most)
{
    return isUrlFile(path) && writeKey(path, "Paravel", "MostFav", most ? "1" : "0");
}

bool setMostFavoriteFolder(const QString& folder, bool most)
{
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    if (!QFileInfo(dir).isDir())
        return false;
    return writeKey(dir + QLatin1String("paravelfolder.mic"), "Paravel", "MostFav", most ? "1" : "0");
}

bool setShortcutUrl(const QString& path, const QString& url)
{
    QString clean = url;
    // CR and LF are removed so the value stays on one line and cannot start a new key.
    clean.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return isUrlFile(path) && writeKey(path, "InternetShortcut", "URL", clean.toStdString());
}

bool isUrlName(const QString& path)
{
    return path.endsWith(QLatin1String(".url"), Qt::CaseInsensitive);
}

QString itemText(const QString& name, bool shortcut, int menuSize)
{
    QString text = shortcut ? name.left(name.size() - 4) : name;
    // A name longer than menuSize is cut to menuSize-3 characters plus "...": with menuSize 10,
    // "abcdefghijkl" becomes "abcdefg...". A menuSize of 3 or less never cuts.
    if (menuSize > 3 && text.size() > menuSize)
        text = text.left(menuSize - 3) + QStringLiteral("...");
    return text;
}

QString menuEscaped(QString text)
{
    // A single '&' would mark a menu shortcut key; doubling it shows it as text.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString safeShortcutName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('/'))
            out += QLatin1Char('-');
        else if (c == QLatin1Char(':'))
            out += QLatin1Char('_');
        else if (c.category() != QChar::Other_Control)
            out += c;
    }
    qsizetype lead = 0;
    // Leading dots and spaces are dropped, so "  ..a/b:c" ends as "a-b_c"; a name left empty
    // becomes "Favorite".
    while (lead < out.size() && (out[lead] == QLatin1Char('.') || out[lead].isSpace()))
        ++lead;
    out = out.mid(lead).trimmed();
    // Room in the file system's 255 bytes for ".url" and a number that keeps it apart.
    return out.isEmpty() ? QStringLiteral("Favorite") : platform::cutToBytes(out, 200).trimmed();
}

bool writeUrlFile(const QString& path, const QString& url)
{
    QString clean = url;
    clean.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));  // one line: the URL cannot add keys
    const QByteArray text = "[InternetShortcut]\r\nURL=" + clean.toUtf8() + "\r\n";
    return platform::writeFileAtomically(path, text.constData(), static_cast<std::size_t>(text.size()));
}

}  // namespace favorites
