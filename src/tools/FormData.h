#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace tools {

// The stored form data, "LTFormData.ini": one section per page address and one "General",
// a key per field name, each value scrambled so that it is not readable at a glance (it is
// no protection: no password is ever stored). The file is readable by its owner only.
namespace FormData {

struct Field {
    QString name;
    QString value;
};

// Each byte of the text XORed with the program's 8-byte key and written as two letters
// 'A'+high half, 'A'+low half.
QString scramble(const QString& text);
// The reverse; a letter outside 'A'..'Q' counts as 0.
QString unscramble(const QString& letters);

// File work (call off the user-interface thread). Saves under the page's address (the
// section emptied first) or, with an empty address, merged into "General". Returns how many
// fields were written, or -1 when the file could not be written.
int save(const QString& path, const QString& address, const QList<Field>& fields);
// The values to fill a page with: the page's own section when it holds a key, else
// "General"; names lower-cased, values plain.
QMap<QString, QString> valuesFor(const QString& path, const QString& address);
// Deletes the file.
bool clean(const QString& path);

}  // namespace FormData

}  // namespace tools
