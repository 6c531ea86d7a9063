/*
 * Stores form field values in a profile file and reads them back. Values pass through scramble()
 * on the way in and unscramble() on the way out. save() first makes the file owner-only, then
 * applies all its changes in one PrivateProfile::edit. valuesFor() reads a page's section and
 * falls back to General.
 */
#include "tools/FormData.h"

#include "platform/PrivateProfile.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace tools::FormData {

namespace {

// scramble and unscramble share these eight bytes. Changing any of them makes stored values read
// back as other text.
constexpr unsigned char kKey[8] = {0x5a, 0x13, 0xc7, 0x29, 0x8e, 0x61, 0xf4, 0x3b};
constexpr char kGeneral[] = "General";

// The file exists, readable and writable by its owner only, before anything is written into
// it; a replaced file keeps those permissions.
void makePrivate(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_CREAT without O_TRUNC creates an empty file when there is none and leaves an existing
    // file's content as it is. Only the file's existence matters, so the descriptor is closed at
    // once. setPermissions then narrows an existing file too.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

QString scramble(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size() * 2);
    for (int i = 0; i < bytes.size(); ++i) {
        // The key repeats every 8 bytes. Each result byte becomes two letters from 'A' to 'P'; for
        // example 0x3C gives 'D' (3) then 'M' (12).
        const unsigned char b = static_cast<unsigned char>(bytes[i]) ^ kKey[i % 8];
        out += QChar('A' + (b >> 4));
        out += QChar('A' + (b & 0x0f));
    }
    return out;
}

QString unscramble(const QString& letters)
{
    auto half = [](QChar c) { return c < QChar('A') || c > QChar('Q') ? 0 : c.unicode() - 'A'; };
    QByteArray bytes;
    // Letters are read in pairs, and a trailing odd letter is ignored. Using i / 2 keeps the key
    // index in step with scramble's byte index.
    for (int i = 0; i + 1 < letters.size(); i += 2) {
        const int b = ((half(letters[i]) << 4) + half(letters[i + 1])) & 0xff;
        bytes += char(b ^ kKey[(i / 2) % 8]);
    }
    return QString::fromUtf8(bytes);
}

int save(const QString& path, const QString& address, const QList<Field>& fields)
{
    makePrivate(path);
    // With an empty address, General is not cleared, so these fields merge with those already
    // there. A page's section is removed first, so only this save's fields remain in it.
    const std::string section = address.isEmpty() ? std::string(kGeneral) : address.toStdString();
    int written = 0;
    const bool ok = platform::PrivateProfile::edit(path, [&](platform::PrivateProfile& file) {
        if (!address.isEmpty())
            file.removeSection(section);
        for (const Field& field : fields) {
            // Fields with a blank name are skipped and not counted.
            if (field.name.trimmed().isEmpty())
                continue;
            file.writeString(section, field.name.toStdString(), scramble(field.value).toStdString());
            ++written;
        }
    });
    return ok ? written : -1;
}

QMap<QString, QString> valuesFor(const QString& path, const QString& address)
{
    const platform::PrivateProfile file(path);
    auto entries = file.readSection(address.toStdString());
    // Keys are lower-cased to match fillScript's lookup. When two names differ only in case, the
    // later insert replaces the earlier one.
    if (address.isEmpty() || entries.empty())
        entries = file.readSection(kGeneral);
    QMap<QString, QString> values;
    for (const auto& [key, value] : entries)
        values.insert(QString::fromStdString(key).toLower(), unscramble(QString::fromStdString(value)));
    return values;
}

bool clean(const QString& path)
{
    // A file that does not exist counts as cleaned.
    return !QFile::exists(path) || QFile::remove(path);
}

}  // namespace tools::FormData
