#include "favorites/MenuOrder.h"

#include <QtEndian>

#include <map>

namespace favorites {

namespace {

// Little-endian fields of the record, bounded by `end`: whatever would cross it reads as 0.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : data_(bytes) {}

    quint32 u32(qsizetype at, qsizetype end) const
    {
        if (at < 0 || at + 4 > end)
            return 0;
        return qFromLittleEndian<quint32>(data_.constData() + at);
    }
    quint16 u16(qsizetype at, qsizetype end) const
    {
        if (at < 0 || at + 2 > end)
            return 0;
        return qFromLittleEndian<quint16>(data_.constData() + at);
    }
    // A NUL-terminated 8-bit text from `at`; empty when no NUL comes before `end`. `next`
    // gets the offset after the NUL (or `end`).
    QString text8(qsizetype at, qsizetype end, qsizetype* next) const
    {
        for (qsizetype i = at; i < end; ++i) {
            if (data_[i] == '\0') {
                *next = i + 1;
                return QString::fromUtf8(data_.constData() + at, i - at);
            }
        }
        *next = end;
        return {};
    }
    // A NUL-terminated UTF-16 text from `at`; the zero bytes after it are skipped too.
    QString text16(qsizetype at, qsizetype end, qsizetype* next) const
    {
        for (qsizetype i = at; i + 1 < end; i += 2) {
            if (u16(i, end) == 0) {
                QString s(static_cast<qsizetype>((i - at) / 2), Qt::Uninitialized);
                for (qsizetype k = 0; k < s.size(); ++k)
                    s[k] = QChar(u16(at + 2 * k, end));
                qsizetype j = i + 2;
                while (j < end && data_[j] == '\0')
                    ++j;
                *next = j;
                return s;
            }
        }
        *next = end;
        return {};
    }

private:
    const QByteArray& data_;
};

constexpr qsizetype kHeaderSize = 20;
constexpr qsizetype kNameOffset = 22;

void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void putU16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

QByteArray entry(const OrderItem& item, quint32 position)
{
    const QByteArray name = item.name.toUtf8();
    QByteArray e;
    putU32(e, 0);  // size, set below
    putU32(e, position);
    putU16(e, 0);
    putU16(e, item.folder ? 0x31 : 0x32);
    putU32(e, 0);
    putU16(e, 0);
    putU16(e, 0);
    putU16(e, item.folder ? 0x10 : 0x20);
    e.append(name).append('\0');
    e.append(name).append('\0');  // the second name: the same
    putU16(e, 0);
    putU32(e, 0);
    qToLittleEndian(static_cast<quint32>(e.size()), e.data());
    return e;
}

}  // namespace

std::vector<OrderEntry> readMenuOrder(const QByteArray& record)
{
    const Reader r(record);
    const qsizetype size = record.size();
    const quint32 count = r.u32(16, size);
    std::map<quint32, OrderEntry> byPosition;
    qsizetype at = kHeaderSize;
    for (quint32 i = 0; i < count && at < size; ++i) {
        const quint32 entrySize = r.u32(at, size);
        // An entry too small for its own size field would never move on: the rest is unusable.
        if (entrySize < 4)
            break;
        const qsizetype end = qMin<qsizetype>(size, at + static_cast<qsizetype>(entrySize));
        OrderEntry e;
        e.position = r.u32(at + 4, end);
        const bool wide = (r.u16(at + 10, end) & 0x04) != 0;
        e.attributes = r.u16(at + 20, end);
        qsizetype next = end;
        if (at + kNameOffset < end) {
            e.name = wide ? r.text16(at + kNameOffset, end, &next) : r.text8(at + kNameOffset, end, &next);
            r.text8(next, end, &next);  // the second name is read and not used
        }
        if (e.position < count)
            byPosition[e.position] = std::move(e);
        at += static_cast<qsizetype>(entrySize);
    }
    std::vector<OrderEntry> out;
    out.reserve(byPosition.size());
    for (auto& [position, e] : byPosition)
        out.push_back(std::move(e));
    return out;
}

QByteArray writeMenuOrder(const std::vector<OrderItem>& items)
{
    QByteArray body;
    for (bool folders : {true, false}) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].folder == folders)
                body.append(entry(items[i], static_cast<quint32>(i)));
        }
    }
    QByteArray out;
    putU32(out, 8);
    putU32(out, 2);
    putU32(out, static_cast<quint32>(kHeaderSize + body.size()));
    putU32(out, 1);
    putU32(out, static_cast<quint32>(items.size()));
    out.append(body);
    return out;
}

}  // namespace favorites
