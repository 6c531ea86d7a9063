#pragma once

#include "history/HistoryStore.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

// A history file in a fresh folder, on a clock the test sets (local time).
struct HistoryFixture : ::testing::Test {
    QTemporaryDir dir;
    qint64 clockMs = at(QDate(2026, 12, 9), 12);  // a Wednesday, noon
    std::unique_ptr<history::HistoryStore> store;

    QString path() const { return dir.filePath(QStringLiteral("History.db")); }
    static qint64 at(QDate day, int hour, int minute = 0)
    {
        return QDateTime(day, QTime(hour, minute)).toMSecsSinceEpoch();
    }
    history::HistoryStore& open()
    {
        store.reset();
        store = std::make_unique<history::HistoryStore>(path(), [this] { return clockMs; });
        return *store;
    }
    QDate today() const { return QDateTime::fromMSecsSinceEpoch(clockMs).date(); }
};
