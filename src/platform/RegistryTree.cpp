/*
 * Converts the registry between its JSON form and an in-memory tree of Nodes, and finds keys in
 * that tree. Each root is a child of the unnamed top node under its HKEY_ name. Every map in a
 * Node is keyed by the lower-cased name, while the node or value keeps the spelling it was given,
 * which is what lets lookups ignore case. Tree::read marks a file that cannot be opened or parsed
 * as damaged, and Tree::write refuses a damaged tree.
 */
#include "platform/RegistryTree.h"

#include "platform/AtomicFile.h"
#include "platform/PlatformTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cmath>
#include <optional>

namespace platform::registry {

namespace {

// A 32-bit value as the file stores it (a JSON number); nothing for anything else.
std::optional<std::uint32_t> dwordFromJson(const QJsonValue& data)
{
    if (!data.isDouble())
        return std::nullopt;
    const double d = data.toDouble();
    // NaN fails the range test, and so do -1, 1.5 and 4294967296.
    if (!(d >= 0.0 && d <= 4294967295.0) || d != std::floor(d))
        return std::nullopt;
    return static_cast<std::uint32_t>(d);
}

QString rootName(Registry::Root root)
{
    switch (root) {
    case Registry::Root::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case Registry::Root::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Registry::Root::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    }
    return {};
}

}  // namespace

QJsonObject Node::toJson() const
{
    QJsonObject subs;
    // The JSON object is keyed by each child's original spelling.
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

Node Node::fromJson(const QString& name, const QJsonObject& o)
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

QStringList splitKey(const QString& key)
{
    QString k = key;
    // Backslashes become slashes and empty parts are skipped, so "\A//B\" gives [A, B].
    k.replace('\\', '/');
    return k.split('/', Qt::SkipEmptyParts);
}

Node* Tree::find(Registry::Root root, const QString& key, bool create)
{
    Node* n = &top;
    QStringList parts = splitKey(key);
    // The root's name comes first, so the walk starts from the unnamed top node.
    parts.prepend(rootName(root));
    for (const QString& part : parts) {
        auto it = n->keys.find(part.toLower());
        if (it == n->keys.end()) {
            if (!create)
                return nullptr;
            Node child;
            child.name = part;
            // A created node keeps the spelling given in the key.
            it = n->keys.emplace(part.toLower(), std::move(child)).first;
        }
        n = &it->second;
    }
    return n;
}

const Value* Tree::value(Registry::Root root, const QString& key, const QString& name, const char* type) const
{
    const Node* n = lookup(root, key);
    if (!n)
        return nullptr;
    auto it = n->values.find(name.toLower());
    return it != n->values.end() && it->second.type == QLatin1String(type) ? &it->second : nullptr;
}

std::unique_ptr<Tree> Tree::read(const QString& path)
{
    auto tree = std::make_unique<Tree>();
    QFile file(path);
    // A missing file is an empty tree that is not damaged, so it can be written.
    if (!file.exists())
        return tree;
    if (!file.open(QIODevice::ReadOnly)) {
        tree->damaged = true;
        tree->reason = file.errorString();
        return tree;
    }
    QJsonParseError parsed{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parsed);
    // Valid JSON that is not an object, such as an array, is also treated as damaged.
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

bool Tree::write(const QString& path) const
{
    if (damaged)
        return false;
    // The parent folder is made first, since the folder of a new file may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray text = QJsonDocument(top.toJson()).toJson();
    // No error text is requested, so the caller learns only success or failure.
    return writeFileAtomically(path, text.constData(), static_cast<size_t>(text.size()), nullptr, FileAccess::OwnerOnly);
}

}  // namespace platform::registry
