#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <ostream>
#include <string>

// Test failures print texts (addresses, titles, names) as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Small file helpers for tests that work in a fresh temporary folder.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline QString fixture(const char* name)
{
    return QStringLiteral(PARAVEL_FIXTURES "/") + QString::fromUtf8(name);
}

// The program folder of a test: a temporary folder with a trailing "/".
inline QString folderOf(const QTemporaryDir& dir)
{
    return dir.path() + QLatin1Char('/');
}
