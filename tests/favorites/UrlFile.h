#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace favorites_test {

// Writes a ".url" file (and the folders to it) with its URL and, when `most`, the
// most-favorite mark.
inline void writeUrl(const QString& path, const QString& url, bool most = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[InternetShortcut]\r\nURL=" + url.toUtf8() + "\r\n");
    if (most)
        f.write("[Paravel]\r\nMostFav=1\r\n");
}

}  // namespace favorites_test
