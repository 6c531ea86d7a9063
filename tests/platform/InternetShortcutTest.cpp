/*
 * Checks resolveShortcut, which replaces a shortcut file's path with its URL value and passes
 * other text through unchanged. The flag sets whether any case of ".url" is accepted or only the
 * exact suffix. Section and key ignore case, and one pair of quotes is dropped.
 */
#include "platform/InternetShortcut.h"

#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CommandLine, ShortcutsAreResolvedByTheirUrlValue)
{
    QTemporaryDir dir;
    const QString upper = dir.filePath("Site.URL");
    writeFile(upper, "[InternetShortcut]\r\nURL=http://site.example/\r\n");
    EXPECT_EQ(platform::resolveShortcut(upper, true), "http://site.example/") << "start-up: any case";
    EXPECT_EQ(platform::resolveShortcut(upper, false), upper) << "hand-over: only \".url\" exactly";
    const QString lower = dir.filePath("site.url");
    writeFile(lower, "[internetshortcut]\nurl=\"http://quoted.example/\"\n");
    EXPECT_EQ(platform::resolveShortcut(lower, false), "http://quoted.example/");
    EXPECT_EQ(platform::resolveShortcut("http://a.example/page", true), "http://a.example/page");
}
