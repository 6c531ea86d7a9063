#pragma once

#include "platform/IniDocument.h"
#include "platform/ProfileCodec.h"
#include "platform/ProfileText.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The private-profile functions over one initialisation file.
//
// The file is read when the object is made; a missing file reads as empty. Writes change the
// text in memory and reach the disk in one piece at commit(): the new text goes to a
// temporary file that is renamed over the old one, so a crash or a full disk never leaves a
// half-written file. A whole save is therefore one write of the file, however many keys it
// changes. An empty section name means section "Settings". A file is written back in the
// encoding it was read in (UTF-8, with or without a byte-order mark, or UTF-16).
class PrivateProfile {
public:
    // Strings are read into a buffer of this many bytes, so at most one less arrives.
    static constexpr size_t kStringBuffer = 2100;

    explicit PrivateProfile(QString path);

    const QString& path() const { return path_; }
    bool existed() const { return existed_; }
    // The file exists but could not be read: it reads as empty and is never written.
    bool readFailed() const { return readFailed_; }
    // Why the file could not be read, or why the last commit failed; empty otherwise.
    const QString& error() const { return error_; }

    std::string readString(std::string_view section, std::string_view key, std::string_view def,
                           size_t bufferSize = kStringBuffer) const;
    // A missing, empty or non-numeric value gives the default.
    int readInt(std::string_view section, std::string_view key, int def) const;
    std::optional<Bytes> readStruct(std::string_view section, std::string_view key, size_t size) const;
    std::optional<Bytes> readByteBlock(std::string_view section, std::string_view key) const;
    std::vector<std::pair<std::string, std::string>> readSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInt(std::string_view section, std::string_view key, int value);
    void writeStruct(std::string_view section, std::string_view key, const Bytes& bytes);
    void writeByteBlock(std::string_view section, std::string_view key, const Bytes& bytes);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

    // Writes the file when anything changed. False when it could not be written (the old
    // file is then left as it was) or when the old file existed but could not be read
    // (writing would have thrown its contents away). error() then says why.
    bool commit();

    // One read-change-write of a file, serialised with every other edit made through this
    // function in the process, so that a background save and a single-key write cannot
    // undo each other. Returns what commit() returns; `error` (when given) gets the reason.
    static bool edit(const QString& path, const std::function<void(PrivateProfile&)>& change,
                     QString* error = nullptr);

private:
    // The document for a change: a parse shared with the cache of parsed files is copied first.
    IniDocument& changing();

    QString path_;
    // Shared, read-only, with other profiles of the same unchanged file (see the .cpp).
    std::shared_ptr<IniDocument> doc_ = std::make_shared<IniDocument>();
    TextEncoding encoding_ = TextEncoding::Utf8;
    QString error_;
    bool existed_ = false;
    bool readFailed_ = false;
    bool dirty_ = false;
};

}  // namespace platform
