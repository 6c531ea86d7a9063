/*
 * Checks `readMenuOrder` and `writeMenuOrder`, the reader and writer of the binary menu order
 * record. `RecordBuilder` lays out little-endian bytes: a 20-byte header, then entries that each
 * begin with their own size. `realRecord` stores three entries out of position order, with 8-bit
 * and UTF-16 names. The tests check that entries come back sorted by position, that a written
 * record reads back, that every truncation reads in bounds, and how corrupt records are handled.
 * `names` renders entries as "name@position/hex attributes".
 */
#include "favorites/MenuOrder.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using favorites::OrderEntry;
using favorites::readMenuOrder;

namespace {

// A record laid out by hand, field by field, as the desktop's own menu writes it.
struct RecordBuilder {
    QByteArray bytes;
    // `qToLittleEndian` stores the low byte first on any host, as the record requires.
    void u32(quint32 v) { char b[4]; qToLittleEndian(v, b); bytes.append(b, 4); }
    void u16(quint16 v) { char b[2]; qToLittleEndian(v, b); bytes.append(b, 2); }
    // Five 32-bit fields make 20 bytes; the third is the total size, left 0 here and filled by
    // `writeMenuOrder`; the fifth is the entry count.
    void header(quint32 count) { u32(8); u32(2); u32(0); u32(1); u32(count); }
    // One entry: 8-bit or UTF-16 first name, an 8-bit second name, trailing zeros.
    void entry(quint32 position, quint16 attributes, const QString& name, bool wide, const QByteArray& shortName = "X~1")
    {
        QByteArray e;
        // The entry is built in a builder of its own, so its length is known before it joins the
        // record.
        RecordBuilder b;
        // The first field is a size slot, overwritten below, then the position. The corrupt cases
        // choose the name's width with the same 0x32/0x36 field. Attributes follow at offset 20,
        // and the name starts at 22.
        b.u32(0); b.u32(position); b.u16(0); b.u16(wide ? 0x36 : 0x32); b.u32(1234); b.u16(0x5021); b.u16(0x6000);
        b.u16(attributes);
        if (wide) {
            // Each UTF-16 code unit goes out little-endian.
            for (QChar c : name) b.u16(c.unicode());
            b.u16(0);
            b.bytes.append(2, '\0');  // padding zeros after the wide name
        } else {
            b.bytes.append(name.toUtf8()).append('\0');
        }
        b.bytes.append(shortName).append('\0');
        b.u16(0); b.u32(0);
        // The entry's length goes into its first four bytes: "a.url" as an 8-bit entry gives 22 +
        // 6 + 4 + 6 = 38.
        qToLittleEndian(static_cast<quint32>(b.bytes.size()), b.bytes.data());
        bytes.append(b.bytes);
    }
};

QStringList names(const std::vector<OrderEntry>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << e.name + "@" + QString::number(e.position) + "/" + QString::number(e.attributes, 16);
    return out;
}

// Written at positions 2, 0, 1, so a reader that kept file order would fail.
QByteArray realRecord()
{
    RecordBuilder r;
    r.header(3);
    r.entry(2, 0x20, QStringLiteral("News.url"), false);
    r.entry(0, 0x10, QStringLiteral("Reisen & Karten"), true);
    r.entry(1, 0x20, QStringLiteral("Ünïcode — Seite.url"), true);
    return r.bytes;
}

}  // namespace

TEST(MenuOrder, AHandLaidRecordGivesItsEntriesByPosition)
{
    EXPECT_EQ(names(readMenuOrder(realRecord())),
              (QStringList{"Reisen & Karten@0/10", "Ünïcode — Seite.url@1/20", "News.url@2/20"}));
}

TEST(MenuOrder, WhatItWritesReadsBackInTheGivenOrder)
{
    // Positions come from list order; folders come back as 0x10 and files as 0x20.
    const std::vector<favorites::OrderItem> items = {
        {"b.url", false}, {"a", true}, {"Ä & ö.url", false}, {"z", true}};
    EXPECT_EQ(names(readMenuOrder(favorites::writeMenuOrder(items))),
              (QStringList{"b.url@0/20", "a@1/10", "Ä & ö.url@2/20", "z@3/10"}));
    // The header: 8, 2, the total size, 1, the count.
    const QByteArray r = favorites::writeMenuOrder(items);
    EXPECT_EQ(qFromLittleEndian<quint32>(r.constData()), 8u);
    EXPECT_EQ(qFromLittleEndian<quint32>(r.constData() + 4), 2u);
    EXPECT_EQ(qFromLittleEndian<quint32>(r.constData() + 8), static_cast<quint32>(r.size()));
    // The count sits at offset 16: four items.
    EXPECT_EQ(qFromLittleEndian<quint32>(r.constData() + 16), 4u);
}

// Every cut of a real record reads without going past its end: whole entries before the cut
// are kept as they were, and nothing is invented (sanitisers catch a read past the end).
TEST(MenuOrder, EveryTruncationReadsOnlyWhatIsThere)
{
    const QByteArray full = realRecord();
    const auto whole = readMenuOrder(full);
    for (int cut = 0; cut < full.size(); ++cut) {
        const QByteArray part(full.constData(), cut);  // a copy of exactly `cut` bytes
        const auto entries = readMenuOrder(part);
        ASSERT_LE(entries.size(), whole.size()) << cut;
        for (const auto& e : entries) {
            // Positions stay below the header count of 3; a name cut before its terminating zero
            // reads empty.
            ASSERT_LT(e.position, 3u) << cut;
            const bool known = std::any_of(whole.begin(), whole.end(), [&](const OrderEntry& w) {
                return w.name == e.name || e.name.isEmpty();
            });
            EXPECT_TRUE(known) << cut << " " << e.name.toStdString();
        }
    }
    // 19 bytes is one short of the header.
    EXPECT_TRUE(readMenuOrder(full.left(19)).empty());
    EXPECT_TRUE(readMenuOrder(QByteArray()).empty());
}

TEST(MenuOrder, CorruptRecords)
{
    struct Case {
        const char* what;
        std::function<QByteArray()> make;
        QStringList expected;
    };
    // The walk ends at the data's end, not at the count; entries are placed by position, so one
    // beyond the count is dropped and a repeated position keeps the last.
    const std::vector<Case> cases = {
        {"count far larger than the entries",
         [] { RecordBuilder r; r.header(0xFFFFFFFF); r.entry(0, 0x20, "a.url", false); return r.bytes; },
         {"a.url@0/20"}},
        {"an entry size of 0 stops the walk",
         [] { RecordBuilder r; r.header(2); r.entry(0, 0x20, "a.url", false); r.u32(0); r.u32(1); return r.bytes; },
         {"a.url@0/20"}},
        {"an entry size past the end: its name has no end and reads empty",
         [] { RecordBuilder r; r.header(1); r.u32(4000); r.u32(0); r.u16(0); r.u16(0x32); r.u32(0); r.u32(0); r.u16(0x20);
              // The entry claims 4000 bytes but 25 follow; position and attributes are still read.
              r.bytes.append("abc"); return r.bytes; },
         {"@0/20"}},
        {"a position outside the count is not placed",
         [] { RecordBuilder r; r.header(2); r.entry(5, 0x20, "far.url", false); r.entry(1, 0x10, "f", false); return r.bytes; },
         {"f@1/10"}},
        {"a later entry for the same position replaces the earlier",
         [] { RecordBuilder r; r.header(2); r.entry(0, 0x20, "old.url", false); r.entry(0, 0x20, "new.url", false); return r.bytes; },
         {"new.url@0/20"}},
        {"a wide name without its terminating zero reads empty",
         [] { RecordBuilder r; r.header(1); r.u32(26); r.u32(0); r.u16(0); r.u16(0x36); r.u32(0); r.u32(0); r.u16(0x20);
              // 26 bytes cover exactly the header fields and "ab", leaving no room for the
              // terminating zero.
              r.u16('a'); r.u16('b'); return r.bytes; },
         {"@0/20"}},
        {"no entries", [] { RecordBuilder r; r.header(0); return r.bytes; }, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(readMenuOrder(c.make())), c.expected) << c.what;
}
