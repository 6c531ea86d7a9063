/*
 * Implements Registry over a JSON file held as a registry::Tree. Reads go through reading(), which
 * reuses the last parsed tree while the file's stamp is unchanged; the cache sits behind a
 * shared_ptr, so copies of a Registry share it. Every change takes the process-wide file mutex,
 * reads the file afresh with Tree::read, edits that private tree and writes the whole tree back,
 * so the cached tree is never modified. Tree::write refuses a damaged tree, which stops changes to
 * an unreadable file.
 */
#include "platform/Registry.h"

#include "platform/PlatformTexts.h"
#include "platform/RegistryTree.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

#include <sys/stat.h>

#include <mutex>

namespace platform {

using registry::Node;
using registry::Tree;
using registry::Value;

namespace {

// Serialises the read-change-write of the file within the process.
std::mutex& fileMutex()
{
    static std::mutex m;
    return m;
}

// What changes whenever the file is written (each write renames a new file over the old).
QByteArray fileStamp(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // The stamp is formed as "inode:size:seconds.nanoseconds". A failed stat, such as for a
    // missing file, gives an empty stamp.
    return QByteArray::number(static_cast<qulonglong>(st.st_ino)) + ':' + QByteArray::number(static_cast<qlonglong>(st.st_size)) +
           ':' + QByteArray::number(static_cast<qlonglong>(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qlonglong>(st.st_mtim.tv_nsec));
}

}  // namespace

struct Registry::ReadCache {
    // One mutex guards the stamp and the tree together, so a reader always sees a matching pair.
    std::mutex mutex;
    QByteArray stamp;
    // The tree is const, so readers that share it cannot change it.
    std::shared_ptr<const Tree> tree;
};

Registry::Registry(QString filePath) : filePath_(std::move(filePath)), cache_(std::make_shared<ReadCache>()) {}

std::shared_ptr<const Tree> Registry::reading() const
{
    const QByteArray stamp = fileStamp(filePath_);
    std::lock_guard<std::mutex> lock(cache_->mutex);
    // An empty stamp never matches, so a missing file is read again on every call; Tree::read then
    // gives an empty tree.
    if (!stamp.isEmpty() && stamp == cache_->stamp && cache_->tree)
        return cache_->tree;
    // A damaged tree is cached like any other and is read again only once the file's stamp
    // changes.
    std::shared_ptr<const Tree> tree = Tree::read(filePath_);
    cache_->stamp = stamp;
    cache_->tree = tree;
    return tree;
}

QString Registry::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/paravel/registry.json");
}

std::optional<QString> Registry::setAsideDamagedFile()
{
    std::lock_guard<std::mutex> lock(fileMutex());
    // Reads the file directly rather than through the cache, under the file mutex so no write can
    // interleave.
    const auto tree = Tree::read(filePath_);
    if (!tree->damaged)
        return std::nullopt;
    QString aside = filePath_ + QStringLiteral(".damaged");
    // If ".damaged" and ".damaged2" already exist, the file goes to ".damaged3".
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = filePath_ + QStringLiteral(".damaged%1").arg(n);
    // When the rename fails the file stays in place; it keeps reading as empty and writes to it
    // are still refused.
    if (!QFile::rename(filePath_, aside)) {
        return platformText(kRegistryKept).arg(filePath_, tree->reason);
    }
    return platformText(kRegistryMoved).arg(filePath_, tree->reason, aside);
}

bool Registry::keyExists(Root root, const QString& key) const
{
    return reading()->lookup(root, key) != nullptr;
}

bool Registry::createKey(Root root, const QString& key)
{
    std::lock_guard<std::mutex> lock(fileMutex());
    auto tree = Tree::read(filePath_);
    // A damaged file fails here instead of having a key added to an empty tree.
    if (tree->damaged)
        return false;
    // A key that already exists counts as success without a write.
    if (tree->find(root, key, false))
        return true;
    // Creates any missing intermediate keys as well, so "A/B/C" with only A present adds B and C.
    tree->find(root, key, true);
    return tree->write(filePath_);
}

bool Registry::deleteKey(Root root, const QString& key)
{
    std::lock_guard<std::mutex> lock(fileMutex());
    // Both kinds of slash separate parts. A key that is empty or only separators gives false, so a
    // root itself cannot be deleted.
    QStringList parts = registry::splitKey(key);
    if (parts.isEmpty())
        return false;
    const QString last = parts.takeLast();
    auto tree = Tree::read(filePath_);
    // For a key directly under the root, parts is empty, the joined path is "", and find returns
    // the root node. A damaged file reads as empty, so the lookup fails here.
    Node* parent = tree->find(root, parts.join('/'), false);
    // Children are keyed in lower case, so the erase does the same; erasing the node drops
    // everything below it.
    if (!parent || parent->keys.erase(last.toLower()) == 0)
        return false;
    return tree->write(filePath_);
}

QStringList Registry::subKeys(Root root, const QString& key) const
{
    QStringList out;
    const auto tree = reading();
    if (const Node* n = tree->lookup(root, key)) {
        // Returns each child's name as spelled when it was stored, not its lower-cased map key.
        for (const auto& [lower, child] : n->keys)
            out << child.name;
    }
    return out;
}

QStringList Registry::valueNames(Root root, const QString& key) const
{
    QStringList out;
    const auto tree = reading();
    if (const Node* n = tree->lookup(root, key)) {
        for (const auto& [lower, v] : n->values)
            out << v.name;
    }
    return out;
}

std::optional<QString> Registry::readString(Root root, const QString& key, const QString& name) const
{
    const auto tree = reading();
    // The stored type must match exactly; a dword value under this name reads as missing.
    const Value* v = tree->value(root, key, name, "string");
    return v ? std::optional<QString>(v->text) : std::nullopt;
}

std::optional<std::uint32_t> Registry::readDword(Root root, const QString& key, const QString& name) const
{
    const auto tree = reading();
    const Value* v = tree->value(root, key, name, "dword");
    return v ? std::optional<std::uint32_t>(v->dword) : std::nullopt;
}

std::optional<QByteArray> Registry::readBinary(Root root, const QString& key, const QString& name) const
{
    const auto tree = reading();
    const Value* v = tree->value(root, key, name, "binary");
    return v ? std::optional<QByteArray>(v->bytes) : std::nullopt;
}

bool Registry::putValue(Root root, const QString& key, const QString& name, const QString& type,
                        const QVariant& data)
{
    std::lock_guard<std::mutex> lock(fileMutex());
    auto tree = Tree::read(filePath_);
    // The key must already exist. For a damaged file the tree is empty, so this returns false.
    Node* n = tree->find(root, key, false);
    if (!n)
        return false;
    Value v;
    v.name = name;
    v.type = type;
    // Any type other than string or dword is stored as bytes.
    if (type == QLatin1String("string"))
        v.text = data.toString();
    else if (type == QLatin1String("dword"))
        v.dword = data.toUInt();
    else
        v.bytes = data.toByteArray();
    // Replaces a value of the same name in any letter case or type, and keeps the new spelling of
    // the name.
    n->values.insert_or_assign(name.toLower(), v);
    return tree->write(filePath_);
}

bool Registry::writeString(Root root, const QString& key, const QString& name, const QString& value)
{
    return putValue(root, key, name, QStringLiteral("string"), value);
}

bool Registry::writeDword(Root root, const QString& key, const QString& name, std::uint32_t value)
{
    // The value is wrapped as a QVariant holding the unsigned number, which toUInt() in putValue
    // reads back unchanged.
    return putValue(root, key, name, QStringLiteral("dword"), QVariant::fromValue(value));
}

bool Registry::writeBinary(Root root, const QString& key, const QString& name, const QByteArray& value)
{
    return putValue(root, key, name, QStringLiteral("binary"), value);
}

bool Registry::deleteValue(Root root, const QString& key, const QString& name)
{
    std::lock_guard<std::mutex> lock(fileMutex());
    auto tree = Tree::read(filePath_);
    Node* n = tree->find(root, key, false);
    if (!n || n->values.erase(name.toLower()) == 0)
        return false;
    return tree->write(filePath_);
}

}  // namespace platform
