/*
 * Exercises a registry kept in a JSON file under separate roots. Keys are found whatever their
 * case or separator, and writes need an existing key. Values carry a type and are read back only
 * as that type. Deleting a key removes everything under it. It also covers what the file itself
 * may hold: 32-bit values out of range, damaged text that is moved aside rather than written over,
 * and changes made by another object on the same file.
 */
#include "platform/Registry.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using platform::Registry;
using Root = Registry::Root;

TEST(Registry, KeysAndValuesAreFoundWithoutRegardToCase)
{
    QTemporaryDir dir;
    Registry reg(dir.filePath("reg/registry.json"));
    const QString key = "Software\\Microsoft\\Internet Explorer\\Main";
    EXPECT_FALSE(reg.keyExists(Root::CurrentUser, key));
    // A key must be made with createKey first; writing a value does not create it.
    EXPECT_FALSE(reg.writeString(Root::CurrentUser, key, "v", "x")) << "writes need an existing key";
    ASSERT_TRUE(reg.createKey(Root::CurrentUser, key));
    // Lookup ignores case and accepts '/' as well as '\\' between the parts.
    EXPECT_TRUE(reg.keyExists(Root::CurrentUser, "software/MICROSOFT/internet explorer/main"));
    EXPECT_FALSE(reg.keyExists(Root::LocalMachine, key)) << "roots are apart";

    ASSERT_TRUE(reg.writeString(Root::CurrentUser, key, "Save Directory", "/home/u/"));
    ASSERT_TRUE(reg.writeDword(Root::CurrentUser, key, "Count", 0xFFFFFFFFu));
    ASSERT_TRUE(reg.writeBinary(Root::CurrentUser, key, "Blob", QByteArray("\0\1\2", 3)));
    EXPECT_EQ(reg.readString(Root::CurrentUser, key, "save directory"), QString("/home/u/"));
    EXPECT_EQ(reg.readDword(Root::CurrentUser, key, "COUNT"), 0xFFFFFFFFu);
    EXPECT_EQ(reg.readBinary(Root::CurrentUser, key, "blob"), QByteArray("\0\1\2", 3));
    EXPECT_FALSE(reg.readDword(Root::CurrentUser, key, "Save Directory")) << "another type";
    EXPECT_FALSE(reg.readString(Root::CurrentUser, key, "missing"));

    // Names match without case, so this replaces "Save Directory" rather than adding a fourth
    // value, and the count stays at 3.
    ASSERT_TRUE(reg.writeString(Root::CurrentUser, key, "SAVE DIRECTORY", "/tmp/"));
    EXPECT_EQ(reg.valueNames(Root::CurrentUser, key).size(), 3);
}

TEST(Registry, ChangesPersistAndDeletesReachDown)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("registry.json");
    {
        Registry reg(file);
        reg.createKey(Root::ClassesRoot, "htmlfile\\shell\\open\\command");
        // An empty value name is an ordinary name that can be written, read and deleted.
        reg.writeString(Root::ClassesRoot, "htmlfile\\shell\\open\\command", "", "\"/p\" \"%1\"");
        reg.createKey(Root::ClassesRoot, "htmlfile\\shell\\Paravel");
    }
    Registry reg(file);
    EXPECT_EQ(reg.readString(Root::ClassesRoot, "htmlfile\\shell\\open\\command", ""), QString("\"/p\" \"%1\""));
    EXPECT_EQ(reg.subKeys(Root::ClassesRoot, "htmlfile\\shell"), (QStringList{"open", "Paravel"}));
    EXPECT_TRUE(reg.deleteValue(Root::ClassesRoot, "htmlfile\\shell\\open\\command", ""));
    // A second delete of the same value finds nothing and reports false.
    EXPECT_FALSE(reg.deleteValue(Root::ClassesRoot, "htmlfile\\shell\\open\\command", ""));
    // Deleting "shell", written here in another case, takes its sub-keys with it, while the parent
    // "htmlfile" stays.
    EXPECT_TRUE(reg.deleteKey(Root::ClassesRoot, "HTMLFILE\\shell"));
    EXPECT_FALSE(reg.keyExists(Root::ClassesRoot, "htmlfile\\shell\\open\\command"));
    EXPECT_TRUE(reg.keyExists(Root::ClassesRoot, "htmlfile"));
    EXPECT_FALSE(reg.deleteKey(Root::ClassesRoot, "htmlfile\\shell"));
}

// Values a hand-edited or damaged file may hold where a 32-bit value belongs.
TEST(Registry, A32BitValueOutsideItsRangeReadsAsAbsent)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("registry.json");
    const struct {
        const char* data;
        std::optional<std::uint32_t> expected;
    } cases[] = {{"-1", std::nullopt},        {"4294967296", std::nullopt}, {"1e300", std::nullopt},
                 {"-1e300", std::nullopt},    {"1.5", std::nullopt},        {"\"7\"", std::nullopt},
                 {"4294967295", 4294967295u}, {"0", 0u},                    {"7", 7u}};
    // Each case rewrites the file and opens a new Registry, so no parse carries over from the case
    // before.
    for (const auto& c : cases) {
        writeFile(file, QByteArray(R"({"keys":{"HKEY_CURRENT_USER":{"keys":{"K":{"values":{"v":{"type":"dword","data":)") +
                            c.data + "}}}}}}}");
        // Only whole JSON numbers from 0 to 4294967295 are read. Negatives, 2^32, huge values,
        // fractions and quoted numbers all give nullopt.
        EXPECT_EQ(Registry(file).readDword(Root::CurrentUser, "K", "v"), c.expected) << c.data;
    }
}

TEST(Registry, AFileThatCannotBeReadIsNeverWrittenOverButMovedAside)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("registry.json");
    const QByteArray damaged = R"({"keys":{"HKEY_CURRENT_USER":{"keys":{"Kept":{}}}} trailing)";
    writeFile(file, damaged);
    Registry reg(file);
    // The trailing text makes the whole file unreadable, so even "Kept" is not seen. Writes are
    // refused, which leaves the file as it was found.
    EXPECT_FALSE(reg.keyExists(Root::CurrentUser, "Kept"));
    EXPECT_FALSE(reg.createKey(Root::CurrentUser, "New"));
    EXPECT_EQ(readFile(file), damaged);

    const auto message = reg.setAsideDamagedFile();
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->contains(file)) << message->toStdString();
    EXPECT_TRUE(message->contains(file + ".damaged")) << message->toStdString();
    EXPECT_EQ(readFile(file + ".damaged"), damaged);
    EXPECT_TRUE(reg.createKey(Root::CurrentUser, "New")) << "an empty registry from now on";
    EXPECT_FALSE(reg.setAsideDamagedFile().has_value());

    // Valid JSON that is not an object also counts as damaged. Since ".damaged" is already taken,
    // the new copy goes to ".damaged2".
    writeFile(file, "[]");
    ASSERT_TRUE(reg.setAsideDamagedFile().has_value());
    EXPECT_EQ(readFile(file + ".damaged2"), "[]") << "an earlier damaged file is kept";
    EXPECT_EQ(readFile(file + ".damaged"), damaged);
}

// Reads keep the parsed file while it is unchanged; a change written by anyone else (here a
// second object on the same file, as another copy of the program would) is read at once,
// also one of the same size written within the same second.
TEST(Registry, ReadsSeeEveryChangeOfTheFile)
{
    QTemporaryDir dir;
    Registry reader(dir.filePath("registry.json"));
    Registry writer(dir.filePath("registry.json"));
    ASSERT_TRUE(writer.createKey(Root::CurrentUser, "K"));
    // Each value is read twice, so the second read, served from the kept parse, must match the
    // fresh text too.
    for (const char* text : {"aaaa", "bbbb", "cccc"}) {
        ASSERT_TRUE(writer.writeString(Root::CurrentUser, "K", "v", text));
        EXPECT_EQ(reader.readString(Root::CurrentUser, "K", "v"), QString(text));
        EXPECT_EQ(reader.readString(Root::CurrentUser, "K", "v"), QString(text));
    }
    writeFile(dir.filePath("registry.json"), "{ not json");
    EXPECT_FALSE(reader.readString(Root::CurrentUser, "K", "v").has_value());
    QFile::remove(dir.filePath("registry.json"));
    EXPECT_FALSE(reader.keyExists(Root::CurrentUser, "K"));
}
