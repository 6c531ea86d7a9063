/*
 * Tests the one-line text form of a proxy, which is the address followed by optional "@SCHEME",
 * "$speed" and "#name" parts, in both directions. Import turns a scheme into an "x=" prefix on the
 * address and uses the address as the name when no name is given. It refuses anything but a host
 * and a port. Export moves the scheme after the address and leaves out separators. Importing a
 * whole text counts the lines taken and skipped, and updates proxies whose address is already
 * listed.
 */
#include "proxy/ProxyFiles.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace proxy;
using settings::ProxyCategory;
using settings::ProxyRecord;

TEST(ProxyImportLine, FieldsAndSchemes)
{
    struct Case {
        const char* line;
        bool taken;
        ProxyRecord want;
    };
    // The wanted records are name, address and speed. "$1" and "$0" both give speed 0, while "$6"
    // or no speed at all gives 3.
    const std::vector<Case> cases = {
        {"1.2.3.4:8080@HTTP$6#Home", true, {"Home", "1.2.3.4:8080", 3}},
        {"1.2.3.4:1080@SOCKS#S", true, {"S", "socks=1.2.3.4:1080", 3}},
        {"1.2.3.4:80$1", true, {"1.2.3.4:80", "1.2.3.4:80", 0}},
        {"5.6.7.8:3128", true, {"5.6.7.8:3128", "5.6.7.8:3128", 3}},
        {"5.6.7.8:3128   ", true, {"5.6.7.8:3128", "5.6.7.8:3128", 3}},  // trimmed at its right end
        {"h:1#Name&ignored$6", true, {"Name", "h:1", 3}},
        {"h:1@https#N", true, {"N", "https=h:1", 3}},
        {"h:1@http#N", true, {"N", "http=h:1", 3}},  // only "HTTP" exactly means no scheme
        {"h:1#N@@SOCKS", true, {"N", "h:1", 3}},     // two separators in a row end the line
        {"h:1##", true, {"h:1", "h:1", 3}},
        {"h:1#", true, {"h:1", "h:1", 3}},
        {"@HTTP#only", false, {}},  // separator first: all of it the address, which is no host and port
        {"   @x", false, {}},
        {"h:1$0", true, {"h:1", "h:1", 0}},
        // Outside input that is no address.
        {"bad host:80#N", false, {}},
        {"h:1#N\x01", false, {}},
        {"h\x1b[2J:1", false, {}},
    };
    for (const Case& c : cases) {
        const auto r = importLine(QString::fromUtf8(c.line));
        // ASSERT stops the case before a refused line would be dereferenced below.
        ASSERT_EQ(r.has_value(), c.taken) << c.line;
        if (c.taken) {
            EXPECT_EQ(*r, c.want) << c.line << " gave " << r->name.toStdString() << " | " << r->address.toStdString();
        }
    }
}

TEST(ProxyExportLine, SchemeAfterTheAddressAndSeparatorsLeftOut)
{
    EXPECT_EQ(exportLine({"S", "socks=1.2.3.4:1080", 3}), QString("1.2.3.4:1080@SOCKS#S"));
    EXPECT_EQ(exportLine({"Home", "1.2.3.4:8080", 5}), QString("1.2.3.4:8080@HTTP#Home"));
    EXPECT_EQ(exportLine({"=odd", "=x:1", 3}), QString("=x:1@HTTP#=odd")) << "'=' in first place is no scheme";
    // A "--" record is a separator, so it has no line.
    EXPECT_FALSE(exportLine({"--", "--", 3}).has_value());
}

TEST(ProxyExportImport, ARoundTripKeepsNamesAndAddressesExceptAnHttpScheme)
{
    const ProxyCategory out{"Mine", "<local>", 0, 0,
                            {{"Home", "1.2.3.4:8080", 5}, {"--", "--", 3}, {"S", "socks=1.2.3.4:1080", 1},
                             {"Plain", "http=9.9.9.9:80", 0}}};
    ProxyCategory in{"Back", "<local>", 0, 0, {}};
    // The separator is not written, so three lines come back and none is skipped. Export writes no
    // speed, so all three return at 3, and "http=" returns as a bare address because it was
    // written as "@HTTP".
    const ImportCount n = importText(exportText(out), in);
    EXPECT_EQ(n.taken, 3);
    EXPECT_EQ(n.skipped, 0);
    EXPECT_EQ(in.proxies, (std::vector<ProxyRecord>{{"Home", "1.2.3.4:8080", 3}, {"S", "socks=1.2.3.4:1080", 3},
                                                    {"Plain", "9.9.9.9:80", 3}}));
}

// Outside input: only a host (name, IPv4, bracketed IPv6) and a port make a proxy.
TEST(ProxyImport, OnlyAHostAndAPortMakeAProxy)
{
    const struct {
        const char* line;
        bool taken;
    } cases[] = {
        {"proxy.example.com:3128", true}, {"10.0.0.1:8080", true}, {"[::1]:3128", true}, {"p-1.example:1", true},
        {"proxy.example.com", false},     {"host:0", false},       {"host:65536", false}, {"host:99999", false},
        {"a:b:c", false},                 {"-bad-.example:80", false}, {"javascript:alert(1)", false},
    };
    // The port must be 1 to 65535 and the host a name, an IPv4 address or a bracketed IPv6
    // address. "a:b:c" and "javascript:alert(1)" fail on their port.
    for (const auto& c : cases)
        EXPECT_EQ(importLine(c.line).has_value(), c.taken) << c.line;
}

TEST(ProxyImport, AKnownAddressGetsTheNewNameAndSpeedAndBadLinesAreCounted)
{
    ProxyCategory c{"Mine", "<local>", 0, 0, {{"Old", "1.2.3.4:80", 5}}};
    const ImportCount n = importText(QString::fromUtf8(readFile(fixture("malformed/proxies.txt"))), c);
    EXPECT_EQ(n.taken, 2);
    EXPECT_EQ(n.skipped, 3);
    EXPECT_EQ(c.proxies, (std::vector<ProxyRecord>{{"New", "1.2.3.4:80", 0}, {"Fine", "socks=5.6.7.8:1080", 3}}));
}
