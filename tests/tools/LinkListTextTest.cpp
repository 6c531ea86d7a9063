/*
 * Tests LinkListText, which turns a page's links into script source: one array for web links and
 * one for mailto links, with CRLF line ends and each entry written as text then address. It also
 * tests the escaping of those strings and the filling of a template's markers.
 */
#include "tools/LinkListText.h"

#include <gtest/gtest.h>

using namespace tools;
using Link = LinkListText::Link;

namespace {

TEST(LinkListTextTest, PageWithoutLinksGivesTwoEmptyLists)
{
    EXPECT_EQ(LinkListText::build({}),
              "var urllinks = new LinkArray(\r\n);\r\nvar mailtos = new MailtoArray(\r\n);");
}

TEST(LinkListTextTest, LinksAndMailAddressesGoToTheirLists)
{
    // Link text is trimmed, an empty text is replaced by the address, and the mailto link goes to
    // the second array.
    const QString text = LinkListText::build({{"http://a/", "  A  "}, {"mailto:x@y", "Mail"}, {"http://b/", ""}});
    EXPECT_EQ(text, "var urllinks = new LinkArray(\r\n\"A\",\"http://a/\",\r\n\"http://b/\",\"http://b/\");"
                    "\r\nvar mailtos = new MailtoArray(\r\n\"Mail\",\"mailto:x@y\");");
}

struct EscapeCase {
    const char* raw;
    const char* written;
};

// Link texts and addresses as they stand inside the script: nothing a page puts in a link
// ends the string or the script element.
const EscapeCase kEscapes[] = {
    {"say \"hi\"", "say \\\"hi\\\""},
    {"it's", "it\\'s"},
    {"two\nlines\rend", "two\\nlines\\rend"},
    {"back\\slash\\", "back\\\\slash\\\\"},
    {"</script><script>alert(1)</script>", "<\\/script><script>alert(1)<\\/script>"},
    {"<!--<script>", "<\\!--<script>"},
    {"javascript:alert(\"x\")//</", "javascript:alert(\\\"x\\\")//<\\/"},
    {"line\u2028sep", "line\\u2028sep"},
    {"tab\tnul", "tab\\u0009nul"},
};

TEST(LinkListTextTest, TextsAndAddressesAreEscaped)
{
    for (const EscapeCase& c : kEscapes) {
        EXPECT_EQ(LinkListText::scriptString(QString::fromUtf8(c.raw)), QString::fromUtf8(c.written)) << c.raw;
        // The address is written the same way as the text.
        const QString list = LinkListText::build({{QString::fromUtf8(c.raw), QString::fromUtf8(c.raw)}});
        // No "</" may remain, so nothing from a link can close the surrounding script element.
        EXPECT_FALSE(list.contains("</")) << c.raw;
        // Both text and address appear in their escaped form, so each escaped string is counted
        // twice.
        EXPECT_EQ(list.count(QString::fromUtf8(c.written)), 2) << c.raw;
    }
}

TEST(LinkListTextTest, EveryMarkerOfTheTemplateIsReplaced)
{
    EXPECT_EQ(LinkListText::fill("a<!--LINK LIST HERE-->b<!--LINK LIST HERE-->", "X"), "aXbX");
    EXPECT_EQ(LinkListText::fill("no marker", "X"), "no marker");
}

}  // namespace
