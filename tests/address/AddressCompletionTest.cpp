#include "address/AddressCompletion.h"

#include <gtest/gtest.h>

using namespace address;

TEST(AddressCompletion, WhatTypedTextCompletesTo)
{
    // completes is the expected answer of completesTo(text, address).
    struct Case {
        const char* text;
        const char* address;
        bool completes;
    } cases[] = {
        {"http://ex", "http://example.org/", true},
        {"exa", "http://example.org/", true},            // past the scheme
        {"exa", "http://www.example.org/", true},        // past the scheme and "www."
        {"www.ex", "https://www.example.org/", true},
        {"EXA", "http://Example.org/", true},             // any letter case
        {"ample", "http://example.org/", false},         // only beginnings
        {"org", "http://example.org/", false},
        {"ftp", "http://ftp.example.org/", true},
        {"", "http://example.org/", false},
        {"keyword", "keyword", true},                      // a listed keyword has no scheme
        {"www.www", "http://www.example.org/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(completesTo(c.text, c.address), c.completes) << c.text << " -> " << c.address;
}

TEST(AddressCompletion, TypedFirstThenHistoryEachOnceUpToTheLimit)
{
    const QStringList typed{"http://www.example.org/", "http://other.example/", "http://example.com"};
    const QStringList history{"http://EXAMPLE.ORG/x", "http://www.example.org", "http://example.net/"};
    EXPECT_EQ(addressCompletions("exa", typed, history, 10),
              (QStringList{"http://www.example.org/", "http://example.com", "http://EXAMPLE.ORG/x", "http://example.net/"}))
        << "the history's copy of a typed address, without its final '/', is not offered again";
    EXPECT_EQ(addressCompletions("exa", typed, history, 2), (QStringList{"http://www.example.org/", "http://example.com"}));
    EXPECT_EQ(addressCompletions("  oth ", typed, history, 10), QStringList{"http://other.example/"});
    // Text that is only spaces offers nothing, like the empty text in completesTo.
    EXPECT_TRUE(addressCompletions(" ", typed, history, 10).isEmpty());
    EXPECT_TRUE(addressCompletions("zzz", typed, history, 10).isEmpty());
}
