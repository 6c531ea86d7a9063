/*
 * Checks that a content filter's list only takes effect after compile(). Until then stale() is
 * true and refuses() passes every address. A compiled list replaces the previous one whole,
 * matches regardless of letter case, and compares the escaped form of an address. The last test
 * counts the filter sheet's notes that mention the escaped form.
 */
#include "filter/ContentFilter.h"
#include "filter/FilterSheet.h"

#include <QLabel>
#include <QUrl>

#include <gtest/gtest.h>

using namespace filter;

TEST(ContentFilter, OnlyWebRequestsAndAlwaysTheWholeNewList)
{
    ContentFilter filter;
    EXPECT_FALSE(filter.refuses(QUrl("http://ads.example/banner.gif")));
    // The pattern's upper-case host still matches the lower-case request once compiled, and the
    // request's case does not matter either, as the next lines expect.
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
    // Compiling the "*tracker*" list drops the ads pattern completely: nothing of the earlier list
    // lingers alongside the new one.
    EXPECT_FALSE(filter.refuses(QUrl("http://ads.example/banner.gif"))) << "the old list is gone at once";
    EXPECT_TRUE(filter.refuses(QUrl("https://x.example/tracker.js")));

    filter.setList({"*/ad%20banner.png"});
    filter.compile();
    // The pattern holds "%20" and so does the request, so the address is compared in its escaped
    // form, not decoded to a space.
    EXPECT_TRUE(filter.refuses(QUrl("http://x.example/ad%20banner.png"))) << "compared as requested, escaped";
}

TEST(FilterSheet, BothNotesSayWhichFormTheEntriesUse)
{
    FilterSheet sheet({true, false, false, false, {}, {}});
    int notes = 0;
    // Counts labels whose text mentions "%20", the escaped form; exactly two notes on the sheet
    // are expected to carry it.
    for (const QLabel* label : sheet.findChildren<QLabel*>())
        notes += label->text().contains("%20") ? 1 : 0;
    EXPECT_EQ(notes, 2);
}
