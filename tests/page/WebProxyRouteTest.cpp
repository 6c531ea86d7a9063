/*
 * Checks routedAddress, which returns the address to load through a proxy prefix, or no value when
 * the address should load as it is. Each case pairs one address with one prefix. The cases cover
 * several rules: %s takes the percent-encoded address at every place it appears, %S takes the
 * address unchanged, and a prefix with no placeholder gets the address appended. ftp:, file: and
 * bare hosts are never rewritten, and neither is an address that already carries the prefix.
 */
#include "page/WebProxyRoute.h"

#include <gtest/gtest.h>

using page::routedAddress;

TEST(WebProxyRoute, Composition)
{
    struct Case {
        const char* name;
        const char* address;
        const char* prefix;
        // A null want means routedAddress must return no value, so the loop checks presence before
        // it compares any text.
        const char* want;  // nullptr: not rewritten
    };
    const std::vector<Case> cases = {
        {"u=%s encodes the address", "http://a.b/c", "http://p.test/?u=%s", "http://p.test/?u=http%3A%2F%2Fa.b%2Fc"},
        {"every %s", "http://a.b/", "http://p/%s/%s", "http://p/http%3A%2F%2Fa.b%2F/http%3A%2F%2Fa.b%2F"},
        {"%s keeps the query and fragment inside the value", "http://a.b/s?q=1&r=x y#top",
         "http://p.test/?u=%s&lang=en", "http://p.test/?u=http%3A%2F%2Fa.b%2Fs%3Fq%3D1%26r%3Dx%20y%23top&lang=en"},
        {"%s with '%' and '+'", "http://a.b/100%+1", "http://p/?u=%s", "http://p/?u=http%3A%2F%2Fa.b%2F100%25%2B1"},
        {"/%S inserts as it is, www. gets http://", "www.a.b", "http://p.test/%S", "http://p.test/http://www.a.b"},
        {"no placeholder: appended", "https://a.b/x", "http://t.test/translate?url=", "http://t.test/translate?url=https://a.b/x"},
        {"a placeholder in first place counts as none", "http://a.b/", "%shttp://p/", "%shttp://p/http://a.b/"},
        {"ftp: is never rewritten", "ftp://a.b/f", "http://p/?u=%s", nullptr},
        {"file: is never rewritten", "file:///etc/hosts", "http://p/?u=%s", nullptr},
        {"a bare host is not either", "a.b/c", "http://p/?u=%s", nullptr},
        {"an address holding the prefix stays", "http://p.test/%S/http://a.b", "http://p.test/%S", nullptr},
        {"a link the service made stays", "http://t.test/translate?url=http://a.b/2", "http://t.test/translate?url=", nullptr},
        {"no prefix: nothing to do", "http://a.b/", "", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = routedAddress(QString::fromUtf8(c.address), QString::fromUtf8(c.prefix));
        if (!c.want)
            EXPECT_FALSE(got.has_value()) << c.name << ": " << got.value_or("").toStdString();
        else
            EXPECT_EQ(got.value_or("<none>").toStdString(), c.want) << c.name;
    }
}
