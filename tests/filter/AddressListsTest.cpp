#include "filter/AddressLists.h"

#include "filter/ReferenceMatchers.h"

#include <gtest/gtest.h>

#include <random>

using namespace filter;

namespace {

QStringList qlist(const std::vector<std::string>& v)
{
    QStringList out;
    for (const auto& s : v)
        out << QString::fromStdString(s);
    return out;
}

struct ListCase {
    const char* pattern;
    const char* address;
    bool popup;    // the pop-up list's verdict
    bool content;  // the content filter's verdict
};

}  // namespace

TEST(AddressLists, EntriesAreComparedWithTheAddressAsTheEngineRequestsIt)
{
    PopupMatcher popups;
    popups.compile({"http://x.example/caf%C3%A9*", "http://x.example/a%20b", "http://x.example/plain b"});
    ContentMatcher content;
    content.compile({"*/ad%20banner.png", "http://x.example/%E5%B9%BF%E5%91%8A/*"});
    // The view and the engine's events show addresses decoded; the lists hold them escaped.
    EXPECT_TRUE(popups.listed(QString("http://x.example/café/menu")));
    EXPECT_TRUE(popups.listed(QString("http://x.example/caf%C3%A9/menu")));
    EXPECT_TRUE(popups.listed(QString("http://x.example/a b")));
    EXPECT_FALSE(popups.listed(QString("http://x.example/plain b"))) << "a decoded entry names no request";
    EXPECT_TRUE(content.filtered(QString("http://x.example/ad banner.png")));
    EXPECT_TRUE(content.filtered(QString("http://x.example/广告/1.gif")));
    EXPECT_EQ(requestedForm("http://x.example/a b?q=é"), "http://x.example/a%20b?q=%C3%A9");
    EXPECT_EQ(requestedForm("about:blank"), "about:blank");
}

TEST(AddressLists, TheWildcardFormsOfBothLists)
{
    const ListCase cases[] = {
        {"*", "http://anything/", false, true},                  // a lone star: nothing / everything
        {"*ads*", "http://x/ads/1.gif", true, true},              // contains
        {"http://ads.*", "http://ads.example/x", true, true},     // begins with
        {"http://ads.*", "http://x/http://ads.y", false, false},  // only contains it further on
        {"*.gif", "http://x/a.gif", true, true},                  // ends with
        {"*.gif", "http://x/a.gif?x=1", true, false},             // the pop-up list's end is free
        {"http://a*/b", "http://a.example/b/c", true, false},     // begins, then contains
        {"http://a*/b", "http://a.example/c/b", true, true},
        {"HTTP://ADS.*", "http://ads.example/", false, true},     // capitals: only the content list ignores them
        {"http://exact/", "http://exact/", true, true},
        {"http://exact/", "http://exact/x", false, false},
        {"a**b", "axxb", true, true},                             // empty segments are skipped
        {"ab*b", "ab", false, true},                              // the last segment is tested on its own
    };
    for (const ListCase& c : cases) {
        PopupMatcher popup;
        popup.compile({c.pattern});
        ContentMatcher content;
        content.compile({c.pattern});
        EXPECT_EQ(popup.listed(QString(c.address)), c.popup) << c.pattern << " / " << c.address;
        EXPECT_EQ(content.filtered(QString(c.address)), c.content) << c.pattern << " / " << c.address;
    }
}

TEST(AddressLists, ContentEntriesAreTrimmedAndLowerCased)
{
    ContentMatcher content;
    content.compile({"  HTTP://ADS.EXAMPLE/BANNER.GIF  "});
    EXPECT_TRUE(content.filtered(QString("http://ads.example/banner.gif")));
    EXPECT_TRUE(content.filtered(QString("HTTP://Ads.Example/Banner.gif")));
}

// The fast matchers against the plain reference on many generated lists and addresses,
// including empty segments, leading and trailing stars, repeated pieces and non-ASCII bytes.
TEST(AddressLists, TheIndexAgreesWithThePlainRules)
{
    std::mt19937 rng(20261212);
    const std::vector<std::string> pieces = {"a", "b", "ab", "abab", "http://", "ads", "ADS", ".gif", "/x/", "é",
                                             "中文", "ü", "banner", "banner", "xyzw", "*", "**", "0123"};
    auto text = [&](int maxPieces, bool stars) {
        std::string s;
        const int n = int(rng() % maxPieces);
        for (int i = 0; i < n; ++i) {
            const std::string& p = pieces[rng() % pieces.size()];
            if (!stars && p.find('*') != std::string::npos)
                continue;
            s += p;
        }
        return s;
    };
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> list;
        for (int i = 0; i < 150; ++i)
            list.push_back(text(6, true));
        PopupMatcher popup;
        popup.compile(qlist(list));
        ContentMatcher content;
        content.compile(qlist(list));
        for (int i = 0; i < 1000; ++i) {
            const std::string u = text(8, false);
            if (popup.listed(std::string_view(u)) != reference::popupListed(list, u)) {
                for (const auto& p : list)
                    if (reference::popupListed({p}, u))
                        ADD_FAILURE() << "pattern [" << p << "] address [" << u << "]";
            }
            ASSERT_EQ(popup.listed(std::string_view(u)), reference::popupListed(list, u)) << u;
            // The index is compared on the text as given (the random texts are no addresses).
            ASSERT_EQ(content.filtered(std::string_view(ContentMatcher::lowered(u))), reference::contentFiltered(list, u))
                << u;
        }
    }
}
