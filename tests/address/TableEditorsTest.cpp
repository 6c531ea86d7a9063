/*
 * Tests the row editors behind the alias, shortcut and quick-search tables, and how
 * TypedUrlHistory stores the typed list in a registry kept in a temporary file. The editors keep
 * rows as entered and turn them into a table, an address array or error messages. The history test
 * saves lists and reads them back.
 */
#include "address/TableEditors.h"
#include "address/TypedUrlHistory.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace address;

// rows() keeps every row added, so both "a" rows stay until table() merges them with the later one
// winning. Three rows minus remove(0) leaves two. Adding with an empty address, or modifying row 7
// of three, returns false.
TEST(AliasEditor, RowsBecomeTheTableOnOk)
{
    AliasEditor editor(StringTable{{"a", "http://a/"}});
    EXPECT_TRUE(editor.add("  b", "  http://b/"));
    EXPECT_FALSE(editor.add("c", "   ")) << "an empty field adds nothing";
    EXPECT_TRUE(editor.add("a", "http://later/"));
    EXPECT_TRUE(editor.modify(1, "b2 ", "http://b2/"));
    EXPECT_FALSE(editor.modify(7, "x", "y"));
    const StringTable expected{{"a", "http://later/"}, {"b2", "http://b2/"}};
    EXPECT_EQ(editor.table(), expected) << "the later row of a name wins; names are trimmed";
    editor.remove(0);
    EXPECT_EQ(editor.rows().size(), 2u);
}

TEST(ShortcutEditor, UpdateWritesTheEditEvenEmpty)
{
    std::array<QString, 11> urls;
    urls[3] = "http://f5/";
    ShortcutEditor editor(urls, QString());
    editor.update();
    EXPECT_EQ(editor.urls(), urls) << "no key chosen: nothing happens";
    // Choosing a key fills an empty edit with that key's address but leaves a filled edit alone.
    editor.chooseKey(3);
    EXPECT_EQ(editor.edit(), "http://f5/") << "an empty edit takes the key's address";
    editor.setEdit(QString());
    editor.update();
    EXPECT_TRUE(editor.urls()[3].isEmpty()) << "Update with an empty edit clears the key";

    ShortcutEditor prefilled(urls, "http://page/");
    prefilled.chooseKey(0);
    EXPECT_EQ(prefilled.edit(), "http://page/") << "a filled edit is kept";
    // update writes the edit into the chosen key, even when the edit is empty, and then clears the
    // edit.
    prefilled.update();
    EXPECT_EQ(prefilled.urls()[0], "http://page/");
    EXPECT_TRUE(prefilled.edit().isEmpty());
}

// The name is checked for spaces before the address is checked for %s, so "a b" gets kNameHasSpace
// even with no %s. An empty name with no %s gets kTemplateNoQuery. An empty name with %s is
// dropped with no message. Leading spaces are trimmed from the name and the address.
TEST(QuickSearchEditor, ValidationOrderAndMessages)
{
    QuickSearchEditor editor(StringTable{});
    EXPECT_EQ(editor.add("  g", "http://g/?q=%s"), std::nullopt);
    EXPECT_EQ(editor.rows().back().name, "g") << "a leading space is removed";
    EXPECT_EQ(editor.add("a b", "http://x/%s"), QString(QuickSearchEditor::kNameHasSpace));
    EXPECT_EQ(editor.add("a b", "http://x/"), QString(QuickSearchEditor::kNameHasSpace)) << "the name is checked first";
    EXPECT_EQ(editor.add("", "http://x/"), QString(QuickSearchEditor::kTemplateNoQuery));
    EXPECT_EQ(editor.add("w", "  http://w/%s"), std::nullopt);
    EXPECT_EQ(editor.rows().back().url, "http://w/%s");
    EXPECT_EQ(editor.add("", "http://empty/%s"), std::nullopt);
    EXPECT_EQ(editor.rows().size(), 2u) << "an empty name is ignored silently";
    EXPECT_EQ(editor.modify(0, "h", "http://h/%s"), std::nullopt);
    EXPECT_EQ(editor.rows()[0].name, "h");
}

TEST(TypedUrlHistory, AtMostTwentyFourGaplessItems)
{
    QTemporaryDir dir;
    platform::Registry registry(dir.filePath("registry.json"));
    TypedUrlHistory history(registry);
    EXPECT_TRUE(history.load().isEmpty());
    QStringList items;
    for (int i = 0; i < 30; ++i)
        items << (i == 2 ? QString() : QString("http://u%1/").arg(i));
    ASSERT_TRUE(history.save(items));
    const QStringList loaded = history.load();
    ASSERT_EQ(loaded.size(), 24);
    EXPECT_EQ(loaded[2], "http://u3/") << "the empty item left no gap";
    EXPECT_EQ(loaded.last(), "http://u24/");

    const QString typed = "http://long.example/search?q=" + QString(400, 'x');
    ASSERT_TRUE(history.save({typed}));
    EXPECT_EQ(history.load(), QStringList{typed}) << "whole addresses, however long";

    // Saving one item rewrites the key, so none of the 24 earlier values comes back.
    ASSERT_TRUE(history.save({"http://only/"}));
    EXPECT_EQ(history.load(), QStringList{"http://only/"}) << "the key is made anew";
}
