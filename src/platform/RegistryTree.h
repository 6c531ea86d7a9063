#pragma once

#include "platform/Registry.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>

// The registry file in memory: keys found without regard to letter case, their values, and
// the file's JSON form.
namespace platform::registry {

struct Value {
    QString name;
    QString type;  // "string", "dword", "binary"
    QString text;
    std::uint32_t dword = 0;
    QByteArray bytes;
};

struct Node {
    QString name;
    std::map<QString, Node> keys;  // by lower-case name
    std::map<QString, Value> values;

    QJsonObject toJson() const;
    static Node fromJson(const QString& name, const QJsonObject& o);
};

// A key's path as its parts: '\\' and '/' both separate, empty parts go.
QStringList splitKey(const QString& key);

struct Tree {
    Node top;
    bool damaged = false;  // the file exists but could not be read: never written over
    QString reason;

    // The file at `path`: empty when it is missing, damaged (with the reason) when it cannot
    // be read or parsed.
    static std::unique_ptr<Tree> read(const QString& path);
    // Writes the tree in one piece (a temporary file renamed over the old); false for a
    // damaged tree or when the file could not be written.
    bool write(const QString& path) const;

    Node* find(Registry::Root root, const QString& key, bool create);
    // Looking up never creates anything.
    const Node* lookup(Registry::Root root, const QString& key) const
    {
        return const_cast<Tree*>(this)->find(root, key, false);
    }
    // The value, when it exists and holds `type`.
    const Value* value(Registry::Root root, const QString& key, const QString& name, const char* type) const;
};

}  // namespace platform::registry
