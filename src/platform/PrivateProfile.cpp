/*
 * Reads one initialisation file into an IniDocument when the object is made, serves reads from
 * that document, applies writes to it in memory, and writes the whole text back at commit().
 * Regular files of at least 64 KiB are parsed once into a process-wide cache keyed by path and
 * file stamp, and profiles of an unchanged file share that parse. changing() copies a shared parse
 * before the first edit, so the cached document and other profiles never see another profile's
 * edits. commit() puts what it wrote into the cache, and edit() runs a whole
 * construct-change-commit under one process-wide mutex.
 */
#include "platform/PrivateProfile.h"

#include "platform/AtomicFile.h"
#include "platform/PlatformTexts.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>

#include <sys/stat.h>

namespace platform {

namespace {

std::string_view sectionName(std::string_view section)
{
    // Every accessor maps its section through here, so "" and "Settings" name the same section.
    return section.empty() ? std::string_view("Settings") : section;
}

// Cuts to at most `limit` bytes without splitting a UTF-8 sequence.
std::string cut(std::string text, size_t limit)
{
    if (text.size() <= limit)
        return text;
    size_t n = limit;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut lands before the lead byte of
    // a sequence that would cross the limit. For example, "aé" is 61 C3 A9; with limit 2, text[2]
    // is A9, so n becomes 1 and the result is "a".
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    text.resize(n);
    return text;
}

std::mutex& editMutex()
{
    // This single mutex is shared by every edit() in the process, whatever the path.
    static std::mutex m;
    return m;
}

// Large files are parsed once while they stay as they are: the program reads its settings
// file at several moments of start-up and after each save, and a parse of a file of many
// megabytes costs seconds. A file counts as unchanged while it is the same file (device and
// inode: every write replaces it by a rename) of the same size and modification time.
constexpr qint64 kCachedFrom = 64 * 1024;

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileStamp& o) const
    {
        // Nanoseconds are compared too, so two same-size writes within one second still differ.
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

std::optional<FileStamp> stampOf(const QString& path)
{
    struct stat st {};
    // A failed stat, a file that is not regular, or a file under 64 KiB gives no stamp. Such files
    // are never cached and are parsed on every construction.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < kCachedFrom)
        return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

struct Parsed {
    FileStamp stamp;
    std::shared_ptr<IniDocument> doc;
    TextEncoding encoding;
};

std::mutex& cacheMutex()
{
    static std::mutex m;
    return m;
}

std::map<QString, Parsed>& parsedFiles()
{
    // Maps a path, spelled exactly as given, to its parse. An entry lives until remember()
    // replaces or erases it.
    static std::map<QString, Parsed> files;
    return files;
}

void remember(const QString& path, const std::shared_ptr<IniDocument>& doc, TextEncoding encoding)
{
    // The stamp is taken before locking. If the file is now small or gone, its entry is erased so
    // an older large parse is not handed out.
    const std::optional<FileStamp> stamp = stampOf(path);
    std::lock_guard<std::mutex> lock(cacheMutex());
    if (stamp)
        parsedFiles()[path] = {*stamp, doc, encoding};
    else
        parsedFiles().erase(path);
}

}  // namespace

PrivateProfile::PrivateProfile(QString path) : path_(std::move(path))
{
    QFileInfo info(path_);
    // A missing file keeps the empty default document with readFailed_ false, so commit() can
    // create it.
    existed_ = info.exists();
    if (!existed_)
        return;
    QFile file(path_);
    // Something other than a regular file is treated as unreadable, so commit() will refuse to
    // replace it.
    if (!info.isFile()) {
        readFailed_ = true;
        error_ = platformText(kNotAFile);
        return;
    }
    const std::optional<FileStamp> stamp = stampOf(path_);
    if (stamp) {
        std::lock_guard<std::mutex> lock(cacheMutex());
        const auto it = parsedFiles().find(path_);
        // The cached parse is used only on an exact stamp match. It is shared rather than copied,
        // which is why changing() must copy before any edit.
        if (it != parsedFiles().end() && it->second.stamp == *stamp) {
            doc_ = it->second.doc;
            encoding_ = it->second.encoding;
            return;
        }
    }
    // On a read failure doc_ stays empty: reads give defaults and commit() returns false instead
    // of overwriting contents it never saw.
    if (!file.open(QIODevice::ReadOnly)) {
        readFailed_ = true;
        error_ = file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        readFailed_ = true;
        error_ = file.errorString();
        return;
    }
    ProfileText text = decodeProfileText(bytes);
    encoding_ = text.encoding;
    doc_ = std::make_shared<IniDocument>(IniDocument::parse(text.utf8));
    // Only files that got a stamp, meaning regular files of at least 64 KiB, enter the cache.
    if (stamp)
        remember(path_, doc_, encoding_);
}

IniDocument& PrivateProfile::changing()
{
    // A count above one means the cache or another profile also holds this document. After the
    // copy this profile is the sole owner, so later edits skip the copy.
    if (doc_.use_count() > 1)
        doc_ = std::make_shared<IniDocument>(*doc_);
    return *doc_;
}

std::string PrivateProfile::readString(std::string_view section, std::string_view key, std::string_view def,
                                       size_t bufferSize) const
{
    // The buffer size counts a terminating byte, so 2100 gives at most 2099 bytes. A size of zero
    // gives an empty string.
    const size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    auto v = doc_->value(sectionName(section), key);
    // The default is cut to the same limit as a stored value.
    return cut(v ? std::move(*v) : std::string(def), limit);
}

int PrivateProfile::readInt(std::string_view section, std::string_view key, int def) const
{
    auto v = doc_->value(sectionName(section), key);
    if (!v || v->empty())
        return def;
    const char* begin = v->c_str();
    char* end = nullptr;
    errno = 0;
    // strtoll skips leading blanks, takes a sign and stops at the first non-digit, so "42abc"
    // gives 42. end == begin means no digits at all. Out of range it returns LLONG_MAX or
    // LLONG_MIN, which the clamps below turn into INT_MAX or INT_MIN; "3000000000", for instance,
    // gives INT_MAX.
    const long long n = std::strtoll(begin, &end, 10);
    if (end == begin)
        return def;
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

std::optional<Bytes> PrivateProfile::readStruct(std::string_view section, std::string_view key, size_t size) const
{
    auto v = doc_->value(sectionName(section), key);
    return v ? decodeStruct(*v, size) : std::nullopt;
}

std::optional<Bytes> PrivateProfile::readByteBlock(std::string_view section, std::string_view key) const
{
    auto v = doc_->value(sectionName(section), key);
    return v ? decodeByteBlock(*v) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> PrivateProfile::readSection(std::string_view section) const
{
    return doc_->entries(sectionName(section));
}

bool PrivateProfile::hasKey(std::string_view section, std::string_view key) const
{
    return doc_->value(sectionName(section), key).has_value();
}

void PrivateProfile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    // A write marks the profile dirty even when the value is unchanged.
    changing().setValue(sectionName(section), key, value);
    dirty_ = true;
}

void PrivateProfile::writeInt(std::string_view section, std::string_view key, int value)
{
    // The value is stored as decimal text, which readInt parses back.
    writeString(section, key, std::to_string(value));
}

void PrivateProfile::writeStruct(std::string_view section, std::string_view key, const Bytes& bytes)
{
    writeString(section, key, encodeStruct(bytes));
}

void PrivateProfile::writeByteBlock(std::string_view section, std::string_view key, const Bytes& bytes)
{
    writeString(section, key, encodeByteBlock(bytes));
}

void PrivateProfile::removeKey(std::string_view section, std::string_view key)
{
    // Dirty only when something was actually removed, so removing a missing key causes no write.
    if (changing().removeKey(sectionName(section), key))
        dirty_ = true;
}

void PrivateProfile::removeSection(std::string_view section)
{
    if (changing().removeSection(sectionName(section)))
        dirty_ = true;
}

bool PrivateProfile::commit()
{
    if (readFailed_)
        return false;
    // Nothing changed means success without touching the disk; a missing file stays missing.
    if (!dirty_)
        return true;
    // The text is written back in the encoding it was read in. A new file gets the default, plain
    // UTF-8.
    const QByteArray bytes = encodeProfileText(doc_->serialize(), encoding_);
    if (!writeFileAtomically(path_, bytes.constData(), static_cast<size_t>(bytes.size()), &error_, FileAccess::OwnerOnly))
        return false;
    // From here the cache holds this same document, so the next change through this profile copies
    // it first.
    remember(path_, doc_, encoding_);  // what was written is what the next reader finds
    existed_ = true;
    dirty_ = false;
    return true;
}

bool PrivateProfile::edit(const QString& path, const std::function<void(PrivateProfile&)>& change, QString* error)
{
    // The lock covers the read as well as the write, so no other edit() can read the file between
    // this one's read and write.
    std::lock_guard<std::mutex> lock(editMutex());
    PrivateProfile profile(path);
    change(profile);
    const bool written = profile.commit();
    // error is only filled in on failure; on success it is left untouched.
    if (!written && error)
        *error = profile.error();
    return written;
}

}  // namespace platform
