#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace favorites {

// One entry of a folder's menu-order record: the item at menu position `position`.
struct OrderEntry {
    quint32 position = 0;
    QString name;             // the file or folder name as stored (with its extension)
    quint16 attributes = 0;   // 0x10 folder, 0x14 system folder, 0x20 file, 0 unknown

    bool mayBeFile() const { return attributes == 0x20 || attributes == 0; }
    bool mayBeFolder() const { return attributes == 0x10 || attributes == 0x14 || attributes == 0; }
};

// The entries of a menu-order record in menu order, one per position from 0 to the record's
// count less one (a later entry for the same position replaces an earlier one; positions
// outside that range are dropped). Reading never goes past the end of the record or of an
// entry: a field that would cross it reads as 0, a name that would cross it as empty. A
// record too short for its header, or without entries, gives none.
std::vector<OrderEntry> readMenuOrder(const QByteArray& record);

// An item of a folder in the order the user gave it.
struct OrderItem {
    QString name;
    bool folder = false;
};

// A menu-order record that puts the items at the positions of their list order: header 8, 2,
// total size, 1, count; folder entries (item type 0x31) before file entries (0x32), each in the
// entry layout above followed by a 16-bit 0 and a 32-bit 0. readMenuOrder gives the list back.
QByteArray writeMenuOrder(const std::vector<OrderItem>& items);

}  // namespace favorites
