#include "platform/Registry.h"

#include "platform/AtomicFile.h"
#include "platform/PlatformTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QVariant>

#include <sys/stat.h>

#include <cmath>
#include <map>
#include <mutex>

namespace platform {

namespace {

struct Value {
    QString name;
    QString type;  // "string", "dword", "binary"
    QString text;
    std::uint32_t dword = 0;
    QByteArray bytes;
};

// A 32-bit value as the file stores it (a JSON number); nothing for anything else.
std::optional<std::uint32_t> dwordFromJson(const QJsonValue& data)
{
    if (!data.isDouble())
        return std::nullopt;
    const double d = data.toDouble();
    if (!(d >= 0.0 && d <= 4294967295.0) || d != std::floor(d))
        return std::nullopt;
    return static_cast<std::uint32_t>(d);
}

struct Node {
    QString name;
    std::map<QString, Node> keys;  // by lower-case name
    std::map<QString, Value> values;

    QJsonObject toJson() const
    {
        QJsonObject subs;
        for (const auto& [lower, child] : keys)
            subs.insert(child.name, child.toJson());
        QJsonObject vals;
        for (const auto& [lower, v] : values) {
            QJsonObject o{{"type", v.type}};
            if (v.type == "string")
                o.insert("data", v.text);
            else if (v.type == "dword")
                o.insert("data", static_cast<double>(v.dword));
            else
                o.insert("data", QString::fromLatin1(v.bytes.toBase64()));
            vals.insert(v.name, o);
        }
        return QJsonObject{{"keys", subs}, {"values", vals}};
    }

    static Node fromJson(const QString& name, const QJsonObject& o)
    {
        Node n;
        n.name = name;
        const QJsonObject subs = o.value("keys").toObject();
        for (auto it = subs.begin(); it != subs.end(); ++it)
            n.keys.emplace(it.key().toLower(), fromJson(it.key(), it.value().toObject()));
        const QJsonObject vals = o.value("values").toObject();
        for (auto it = vals.begin(); it != vals.end(); ++it) {
            const QJsonObject vo = it.value().toObject();
            Value v;
            v.name = it.key();
            v.type = vo.value("type").toString();
            if (v.type == "string")
                v.text = vo.value("data").toString();
            else if (v.type == "dword") {
                const auto dword = dwordFromJson(vo.value("data"));
                if (!dword)
                    continue;  // out of range or not a whole number: absent
                v.dword = *dword;
            } else if (v.type == "binary")
                v.bytes = QByteArray::fromBase64(vo.value("data").toString().toLatin1());
            else
                continue;
            n.values.emplace(it.key().toLower(), v);
        }
        return n;
    }
};

QString rootName(Registry::Root root)
{
    switch (root) {
    case Registry::Root::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case Registry::Root::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Registry::Root::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    }
    return {};
}

QStringList splitKey(const QString& key)
{
    QString k = key;
    k.replace('\\', '/');
    return k.split('/', Qt::SkipEmptyParts);
}

// Serialises the read-change-write of the file within the process.
std::mutex& fileMutex()
{
    static std::mutex m;
    return m;
}

}  // namespace

struct Registry::Tree {
    Node top;
    bool damaged = false;  // the file exists but could not be read: never written over
    QString reason;

    Node* find(Root root, const QString& key, bool create)
    {
        Node* n = &top;
        QStringList parts = splitKey(key);
        parts.prepend(rootName(root));
        for (const QString& part : parts) {
            auto it = n->keys.find(part.toLower());
            if (it == n->keys.end()) {
                if (!create)
                    return nullptr;
                Node child;
                child.name = part;
                it = n->keys.emplace(part.toLower(), std::move(child)).first;
            }
            n = &it->second;
        }
        return n;
    }

    // Looking up never creates anything.
    const Node* lookup(Root root, const QString& key) const { return const_cast<Tree*>(this)->find(root, key, false); }

    const Value* value(Root root, const QString& key, const QString& name, const char* type) const
    {
        const Node* n = lookup(root, key);
        if (!n)
            return nullptr;
        auto it = n->values.find(name.toLower());
        return it != n->values.end() && it->second.type == QLatin1String(type) ? &it->second : nullptr;
    }
};

struct Registry::ReadCache {
    std::mutex mutex;
    QByteArray stamp;
    std::shared_ptr<const Tree> tree;
};

namespace {

// What changes whenever the file is written (each write renames a new file over the old).
QByteArray fileStamp(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QByteArray::number(static_cast<qulonglong>(st.st_ino)) + ':' + QByteArray::number(static_cast<qlonglong>(st.st_size)) +
           ':' + QByteArray::number(static_cast<qlonglong>(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qlonglong>(st.st_mtim.tv_nsec));
}

}  // namespace

Registry::Registry(QString filePath) : filePath_(std::move(filePath)), cache_(std::make_shared<ReadCache>()) {}

std::shared_ptr<const Registry::Tree> Registry::reading() const
{
    const QByteArray stamp = fileStamp(filePath_);
    std::lock_guard<std::mutex> lock(cache_->mutex);
    if (!stamp.isEmpty() && stamp == cache_->stamp && cache_->tree)
        return cache_->tree;
    std::shared_ptr<const Tree> tree = load();
    cache_->stamp = stamp;
    cache_->tree = tree;
    return tree;
}

QString Registry::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/paravel/registry.json");
}

std::unique_ptr<Registry::Tree> Registry::load() const
{
    auto tree = std::make_unique<Tree>();
    QFile file(filePath_);
    if (!file.exists())
        return tree;
    if (!file.open(QIODevice::ReadOnly)) {
        tree->damaged = true;
        tree->reason = file.errorString();
        return tree;
    }
    QJsonParseError parsed{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parsed);
    if (parsed.error != QJsonParseError::NoError || !doc.isObject()) {
        tree->damaged = true;
        tree->reason = parsed.error != QJsonParseError::NoError
                           ? platformText(kJsonError).arg(parsed.errorString()).arg(parsed.offset)
                           : platformText(kNoRegistry);
        return tree;
    }
    tree->top = Node::fromJson(QString(), doc.object());
    return tree;
}

bool Registry::store(const Tree& tree) const
{
    if (tree.damaged)
        return false;
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    const QByteArray text = QJsonDocument(tree.top.toJson()).toJson();
    return writeFileAtomically(filePath_, text.constData(), static_cast<size_t>(text.size()));
}

std::optional<QString> Registry::setAsideDamagedFile()
{
    std::lock_guard<std::mutex> lock(fileMutex());
    const auto tree = load();
    if (!tree->damaged)
        return std::nullopt;
    QString aside = filePath_ + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = filePath_ + QStringLiteral(".damaged%1").arg(n);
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
    auto tree = load();
    if (tree->damaged)
        return false;
    if (tree->find(root, key, false))
        return true;
    tree->find(root, key, true);
    return store(*tree);
}

bool Registry::deleteKey(Root root, const QString& key)
{
    std::lock_guard<std::mutex> lock(fileMutex());
    QStringList parts = splitKey(key);
    if (parts.isEmpty())
        return false;
    const QString last = parts.takeLast();
    auto tree = load();
    Node* parent = tree->find(root, parts.join('/'), false);
    if (!parent || parent->keys.erase(last.toLower()) == 0)
        return false;
    return store(*tree);
}

QStringList Registry::subKeys(Root root, const QString& key) const
{
    QStringList out;
    const auto tree = reading();
    if (const Node* n = tree->lookup(root, key)) {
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
    auto tree = load();
    Node* n = tree->find(root, key, false);
    if (!n)
        return false;
    Value v;
    v.name = name;
    v.type = type;
    if (type == QLatin1String("string"))
        v.text = data.toString();
    else if (type == QLatin1String("dword"))
        v.dword = data.toUInt();
    else
        v.bytes = data.toByteArray();
    n->values.insert_or_assign(name.toLower(), v);
    return store(*tree);
}

bool Registry::writeString(Root root, const QString& key, const QString& name, const QString& value)
{
    return putValue(root, key, name, QStringLiteral("string"), value);
}

bool Registry::writeDword(Root root, const QString& key, const QString& name, std::uint32_t value)
{
    return putValue(root, key, name, QStringLiteral("dword"), QVariant::fromValue(value));
}

bool Registry::writeBinary(Root root, const QString& key, const QString& name, const QByteArray& value)
{
    return putValue(root, key, name, QStringLiteral("binary"), value);
}

bool Registry::deleteValue(Root root, const QString& key, const QString& name)
{
    std::lock_guard<std::mutex> lock(fileMutex());
    auto tree = load();
    Node* n = tree->find(root, key, false);
    if (!n || n->values.erase(name.toLower()) == 0)
        return false;
    return store(*tree);
}

}  // namespace platform
