#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

namespace registry {
struct Tree;
}

// The program's own registry: keys under three roots, found without regard to letter case,
// each holding string, 32-bit and binary values. It lives in one file, by default
// $XDG_CONFIG_HOME/paravel/registry.json. Every call reads the file afresh and every change
// rewrites it in one piece (temporary file renamed over the old), so two running copies of
// the program see each other's changes. A file that cannot be read or parsed reads as an
// empty registry and is never written over; start-up moves it aside (setAsideDamagedFile).
class Registry {
public:
    enum class Root { CurrentUser, LocalMachine, ClassesRoot };

    explicit Registry(QString filePath);
    static QString defaultPath();
    const QString& filePath() const { return filePath_; }

    // When the file exists but cannot be read, renames it to "<file>.damaged" (or
    // ".damaged2", …) so that an empty registry can be used and written, and returns the
    // text that tells the user, naming the file and the reason. Nothing when the file is
    // fine or missing.
    std::optional<QString> setAsideDamagedFile();

    bool keyExists(Root root, const QString& key) const;
    bool createKey(Root root, const QString& key);
    // Deletes the key with everything below it. False when there was no such key.
    bool deleteKey(Root root, const QString& key);
    QStringList subKeys(Root root, const QString& key) const;
    QStringList valueNames(Root root, const QString& key) const;

    // Reads give nothing when the key or value is missing or holds another type.
    std::optional<QString> readString(Root root, const QString& key, const QString& name) const;
    std::optional<std::uint32_t> readDword(Root root, const QString& key, const QString& name) const;
    std::optional<QByteArray> readBinary(Root root, const QString& key, const QString& name) const;

    // Writes go into an existing key only, as with a key that was opened; false otherwise or
    // when the file could not be written.
    bool writeString(Root root, const QString& key, const QString& name, const QString& value);
    bool writeDword(Root root, const QString& key, const QString& name, std::uint32_t value);
    bool writeBinary(Root root, const QString& key, const QString& name, const QByteArray& value);
    bool deleteValue(Root root, const QString& key, const QString& name);

private:
    struct ReadCache;
    // The file as last parsed, parsed again only when it changed on disk (another inode,
    // size or modification time): reads of a large file stay cheap.
    std::shared_ptr<const registry::Tree> reading() const;
    bool putValue(Root root, const QString& key, const QString& name, const QString& type, const QVariant& data);

    QString filePath_;
    std::shared_ptr<ReadCache> cache_;
};

}  // namespace platform
