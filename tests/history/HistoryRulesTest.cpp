#include "history/HistoryRules.h"

#include <gtest/gtest.h>

using namespace history;

namespace {

// Days before today that fall in one period.
struct Span {
    int fromAgo, toAgo;
    const char* name;
    int key;
};
struct Week {
    QDate today;
    std::vector<Span> spans;  // together: every day of the last five weeks and more
};

// The week of Monday 7 December 2026, each day in turn as today.
const std::vector<Week> kWeeks = {
    {{2026, 12, 7}, {{0, 0, "Today", -7}, {1, 7, "Last Week", -8}, {8, 14, "2 Weeks ago", -9},
                     {15, 21, "3 Weeks ago", -10}, {22, 28, "4 Weeks ago", -11}, {29, 35, "5 Weeks ago", -12},
                     {36, 36, "6 Weeks ago", -13}}},
    {{2026, 12, 8}, {{0, 0, "Today", -6}, {1, 1, "Monday", -7}, {2, 8, "Last Week", -8},
                     {9, 15, "2 Weeks ago", -9}, {16, 22, "3 Weeks ago", -10}, {23, 29, "4 Weeks ago", -11},
                     {30, 36, "5 Weeks ago", -12}}},
    {{2026, 12, 9}, {{0, 0, "Today", -5}, {1, 1, "Tuesday", -6}, {2, 2, "Monday", -7},
                     {3, 9, "Last Week", -8}, {10, 16, "2 Weeks ago", -9}, {17, 23, "3 Weeks ago", -10},
                     {24, 30, "4 Weeks ago", -11}, {31, 36, "5 Weeks ago", -12}}},
    {{2026, 12, 10}, {{0, 0, "Today", -4}, {1, 1, "Wednesday", -5}, {2, 2, "Tuesday", -6},
                      {3, 3, "Monday", -7}, {4, 10, "Last Week", -8}, {11, 17, "2 Weeks ago", -9},
                      {18, 24, "3 Weeks ago", -10}, {25, 31, "4 Weeks ago", -11}, {32, 36, "5 Weeks ago", -12}}},
    {{2026, 12, 11}, {{0, 0, "Today", -3}, {1, 1, "Thursday", -4}, {2, 2, "Wednesday", -5},
                      {3, 3, "Tuesday", -6}, {4, 4, "Monday", -7}, {5, 11, "Last Week", -8},
                      {12, 18, "2 Weeks ago", -9}, {19, 25, "3 Weeks ago", -10}, {26, 32, "4 Weeks ago", -11},
                      {33, 36, "5 Weeks ago", -12}}},
    {{2026, 12, 12}, {{0, 0, "Today", -2}, {1, 1, "Friday", -3}, {2, 2, "Thursday", -4},
                      {3, 3, "Wednesday", -5}, {4, 4, "Tuesday", -6}, {5, 5, "Monday", -7},
                      {6, 12, "Last Week", -8}, {13, 19, "2 Weeks ago", -9}, {20, 26, "3 Weeks ago", -10},
                      {27, 33, "4 Weeks ago", -11}, {34, 36, "5 Weeks ago", -12}}},
    // Sunday is the last day of the week that began six days before, and its key is -1.
    {{2026, 12, 13}, {{0, 0, "Today", -1}, {1, 1, "Saturday", -2}, {2, 2, "Friday", -3},
                      {3, 3, "Thursday", -4}, {4, 4, "Wednesday", -5}, {5, 5, "Tuesday", -6},
                      {6, 6, "Monday", -7}, {7, 13, "Last Week", -8}, {14, 20, "2 Weeks ago", -9},
                      {21, 27, "3 Weeks ago", -10}, {28, 34, "4 Weeks ago", -11}, {35, 36, "5 Weeks ago", -12}}},
};

}  // namespace

TEST(HistoryPeriods, EveryDayOfFiveWeeksForEachWeekdayAsToday)
{
    for (const Week& w : kWeeks) {
        int covered = 0;
        for (const Span& s : w.spans) {
            for (int ago = s.fromAgo; ago <= s.toAgo; ++ago, ++covered) {
                const QDate day = w.today.addDays(-ago);
                EXPECT_EQ(periodOf(day, w.today), (Period{s.key, QString::fromLatin1(s.name)}))
                    << "today " << w.today.toString(Qt::ISODate).toStdString() << ", visit "
                    << day.toString(Qt::ISODate).toStdString();
                // The days of the period hold the visit's day.
                const auto days = daysOf(s.key, w.today);
                EXPECT_LE(days.first, day.toJulianDay());
                EXPECT_GE(days.second, day.toJulianDay());
            }
        }
        EXPECT_EQ(covered, 37);
    }
}

TEST(HistoryPeriods, EdgesOfTheWeek)
{
    const QDate wednesday(2026, 12, 9);
    EXPECT_EQ(weekStart(wednesday), QDate(2026, 12, 7));
    EXPECT_EQ(weekStart(QDate(2026, 12, 13)), QDate(2026, 12, 7));  // Sunday
    EXPECT_EQ(weekStart(QDate(2026, 12, 7)), QDate(2026, 12, 7));   // Monday
    // Last Sunday is last week; 10 days before this Monday is two weeks ago.
    EXPECT_EQ(periodOf(QDate(2026, 12, 6), wednesday).name, QStringLiteral("Last Week"));
    EXPECT_EQ(periodOf(QDate(2026, 11, 27), wednesday).name, QStringLiteral("2 Weeks ago"));
    // A visit dated after today (the clock was set back since) counts as today's.
    EXPECT_EQ(periodOf(QDate(2026, 12, 12), wednesday), (Period{-5, QStringLiteral("Today")}));
    // The days of a week ago and of today, which reaches on.
    EXPECT_EQ(daysOf(-8, wednesday), std::make_pair(QDate(2026, 11, 30).toJulianDay(), QDate(2026, 12, 6).toJulianDay()));
    EXPECT_EQ(daysOf(-5, wednesday).first, wednesday.toJulianDay());
    EXPECT_GT(daysOf(-5, wednesday).second, QDate(2100, 1, 1).toJulianDay());
    EXPECT_EQ(daysOf(-6, wednesday), std::make_pair(QDate(2026, 12, 8).toJulianDay(), QDate(2026, 12, 8).toJulianDay()));
}

TEST(HistorySites, ByHostMyComputerForFilesOthersLeftOut)
{
    const struct {
        const char* url;
        const char* site;
    } rows[] = {
        {"https://www.example.com/a/b.html", "www.example.com"},
        {"http://127.0.0.1:8123/one.html", "127.0.0.1"},         // the port makes no other site
        {"http://user:secret@example.org/x", "example.org"},      // nor shows a password
        {"HTTP://Example.COM/", "example.com"},
        {"ftp://ftp.example.net/pub/file.txt", "ftp.example.net"},
        {"file:///home/user/page.html", "My Computer"},
        {"about:blank", ""},
        {"paravel-blocked:gif", ""},
        {"javascript:alert(1)", ""},
        {"data:text/html,hi", ""},
        {"view-source:http://example.com/", ""},
        {"mailto:someone@example.com", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(siteOf(QString::fromLatin1(r.url)), QString::fromLatin1(r.site)) << r.url;
}

TEST(HistoryTitles, TitleOrTheUrlsLastPart)
{
    const struct {
        const char* url;
        const char* title;
        const char* shown;
    } rows[] = {
        {"http://h.test/a/page.html", "A page", "A page"},
        {"http://h.test/a/page.html", "", "page.html"},
        {"http://h.test/find?q=a/b", "", "b"},
        {"http://h.test/dir/", "", "http://h.test/dir/"},  // nothing after the last '/': the URL
        {"file:///tmp/x/notes.txt", "", "notes.txt"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(pageTitle(QString::fromLatin1(r.url), QString::fromLatin1(r.title)), QString::fromLatin1(r.shown)) << r.url;
}

TEST(HistoryRecording, WhatIsKeptAndUnderWhichTitle)
{
    for (const char* kept : {"http://h.test/", "https://h.test/a", "ftp://h.test/f", "file:///tmp/a.html"})
        EXPECT_TRUE(isRecorded(QString::fromLatin1(kept))) << kept;
    for (const char* left : {"about:blank", "paravel-blocked:gif", "data:text/html,x", "javascript:void(0)",
                             "view-source:http://h.test/", "chrome://gpu", "http:///nohost", ""})
        EXPECT_FALSE(isRecorded(QString::fromLatin1(left))) << left;

    // The engine names a page without a title after its address.
    EXPECT_EQ(recordedTitle("http://127.0.0.1:8123/a.html", "127.0.0.1:8123/a.html"), QString());
    EXPECT_EQ(recordedTitle("http://127.0.0.1:8123/a.html", "http://127.0.0.1:8123/a.html"), QString());
    EXPECT_EQ(recordedTitle("http://127.0.0.1:8123/a.html", " Page A "), QStringLiteral("Page A"));
}
