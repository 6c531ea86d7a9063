#include "filter/BlockedContent.h"
#include "filter/ContentFilter.h"
#include "filter/FilterSheet.h"

#include <QLabel>
#include <QUrl>

#include <gtest/gtest.h>

using namespace filter;

TEST(BlockedContent, TheImageAndItsReads)
{
    const QByteArray& gif = BlockedContent::image();
    ASSERT_EQ(gif.size(), 42);
    EXPECT_TRUE(gif.startsWith("GIF89a"));
    EXPECT_EQ(static_cast<unsigned char>(gif.back()), 0x3B);

    BlockedImageDevice small;
    char buffer[64];
    EXPECT_EQ(small.read(buffer, 41), 0) << "a buffer under 42 bytes gets nothing";
    BlockedImageDevice device;
    EXPECT_EQ(device.read(buffer, 64), 42);
    EXPECT_EQ(QByteArray(buffer, 42), gif);
    EXPECT_EQ(device.read(buffer, 64), -1) << "then the data is complete";
}

TEST(ContentFilter, OnlyWebRequestsAndAlwaysTheWholeNewList)
{
    ContentFilter filter;
    EXPECT_FALSE(filter.refuses(QUrl("http://ads.example/banner.gif")));
    filter.setList({"http://ADS.example/*"});
    EXPECT_TRUE(filter.stale());
    EXPECT_FALSE(filter.refuses(QUrl("http://ads.example/banner.gif"))) << "a stale filter lets everything through";
    filter.compile();
    EXPECT_FALSE(filter.stale());
    EXPECT_TRUE(filter.refuses(QUrl("http://ads.example/banner.gif")));
    EXPECT_TRUE(filter.refuses(QUrl("HTTP://ADS.EXAMPLE/Banner.gif")));
    EXPECT_FALSE(filter.refuses(QUrl("ftp://ads.example/banner.gif")));
    EXPECT_FALSE(filter.refuses(QUrl("http://content.example/page.html")));

    filter.setList({"*tracker*"});
    filter.compile();
    EXPECT_FALSE(filter.refuses(QUrl("http://ads.example/banner.gif"))) << "the old list is gone at once";
    EXPECT_TRUE(filter.refuses(QUrl("https://x.example/tracker.js")));
    EXPECT_FALSE(filter.registered());

    filter.setList({"*/ad%20banner.png"});
    filter.compile();
    EXPECT_TRUE(filter.refuses(QUrl("http://x.example/ad%20banner.png"))) << "compared as requested, escaped";
}

TEST(FilterSheet, BothNotesSayWhichFormTheEntriesUse)
{
    FilterSheet sheet({true, false, false, false, {}, {}});
    int notes = 0;
    for (const QLabel* label : sheet.findChildren<QLabel*>())
        notes += label->text().contains("%20") ? 1 : 0;
    EXPECT_EQ(notes, 2);
}
