// Turning registered command lines into a program and its arguments: desktop entries' Exec
// lines with their field codes, and plain command lines as users type them.
#include "desktop/DesktopEntry.h"
#include "desktop/LaunchCommand.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using desktop::ExecContext;
using desktop::LaunchCommand;

namespace {

// One row of the Exec-line table: the line as written in an entry, the targets it is launched
// with, and the expected program followed by its arguments, where an empty optional means
// expandExec must return no command.
struct ExecCase {
    const char* name;
    const char* exec;
    QList<QUrl> targets;
    std::optional<QStringList> expected;  // program then arguments; nothing: refused
};

// The blank, query and fragment make the fully encoded form differ from the written text, so the
// cases compare against kPage.toString(QUrl::FullyEncoded) and not against a literal.
const QUrl kPage = QUrl("http://host.example/a b?q=1#top");
// The blank in the folder name checks that %f and %u pass a local file as one argument with its
// blank kept, not percent-encoded.
const QUrl kFile = QUrl::fromLocalFile("/home/u/My Pages/index.html");
// A second local file for the cases that take several targets, where %f must take only the first
// and %F every file.
const QUrl kFile2 = QUrl::fromLocalFile("/tmp/two.html");

}  // namespace

TEST(ExecLineTest, FieldCodesQuotingAndFaultsExpandAsTheDesktopEntryFormatSays)
{
    // Each case copies this context and sets only its targets, so %c, %i and %k always expand to
    // this name, icon and entry path.
    const ExecContext base{"Mail Reader", "mail-icon", "/usr/share/applications/mail.desktop", {}};
    // With no targets, "%i %u" yields only "--icon" and the icon, because %u with nothing to give
    // is dropped and not left as an empty argument.
    const ExecCase cases[] = {
        {"bare program", "mailer", {}, QStringList{"mailer"}},
        {"%u with no target is dropped", "mailer %u", {}, QStringList{"mailer"}},
        {"%u takes an address", "mailer --compose %u", {kPage}, QStringList{"mailer", "--compose", kPage.toString(QUrl::FullyEncoded)}},
        {"%u takes a local file as its path", "ed %u", {kFile}, QStringList{"ed", "/home/u/My Pages/index.html"}},
        {"%f takes a local file", "ed %f", {kFile}, QStringList{"ed", "/home/u/My Pages/index.html"}},
        {"%f leaves out an address that is no file", "ed %f", {kPage}, QStringList{"ed"}},
        {"%f takes the first of several", "ed %f", {kFile, kFile2}, QStringList{"ed", "/home/u/My Pages/index.html"}},
        {"%F takes every file as an argument", "ed %F", {kFile, kPage, kFile2},
         QStringList{"ed", "/home/u/My Pages/index.html", "/tmp/two.html"}},
        {"%U takes every target", "ed %U", {kFile2, kPage}, QStringList{"ed", "/tmp/two.html", kPage.toString(QUrl::FullyEncoded)}},
        {"%i gives --icon and the icon", "app %i %u", {}, QStringList{"app", "--icon", "mail-icon"}},
        {"%c is the name, as one argument", "app --title %c", {}, QStringList{"app", "--title", "Mail Reader"}},
        {"%k is the entry's file", "app %k", {}, QStringList{"app", "/usr/share/applications/mail.desktop"}},
        {"%% is a percent sign", "app --rate=50%%", {}, QStringList{"app", "--rate=50%"}},
        {"a code inside a word", "app --url=%u", {kPage}, QStringList{"app", "--url=" + kPage.toString(QUrl::FullyEncoded)}},
        {"old codes are dropped", "app %d %D %n %N %v %m -x", {}, QStringList{"app", "-x"}},
        {"a quoted program path with blanks", "\"/opt/My Apps/mail\" -a %u", {},
         QStringList{"/opt/My Apps/mail", "-a"}},
        {"escapes inside quotes", "sh -c \"echo \\\"a\\\" \\$HOME \\\\ \\`x\\`\"", {},
         QStringList{"sh", "-c", "echo \"a\" $HOME \\ `x`"}},
        {"a quoted argument is taken as written", "app \"%u\"", {kPage}, QStringList{"app", "%u"}},
        {"several blanks between arguments", "app   -a\t-b", {}, QStringList{"app", "-a", "-b"}},
        {"an unknown code refuses the line", "app %z", {}, std::nullopt},
        {"a lone % at the end refuses the line", "app 100%", {}, std::nullopt},
        {"an unclosed quote refuses the line", "\"/opt/app -x", {}, std::nullopt},
        {"an empty line is no program", "   ", {}, std::nullopt},
        {"a line that is only a file code is no program", "%f", {}, std::nullopt},
    };
    // Copying base for each case keeps one case's targets out of the next.
    for (const ExecCase& c : cases) {
        ExecContext context = base;
        context.targets = c.targets;
        const auto got = desktop::expandExec(QString::fromUtf8(c.exec), context);
        // A refused case checks only that nothing came back and skips the comparison.
        if (!c.expected) {
            EXPECT_FALSE(got.has_value()) << c.name;
            continue;
        }
        // ASSERT ends the test at an unexpected refusal, so got is never dereferenced when empty.
        ASSERT_TRUE(got.has_value()) << c.name;
        // Putting the program in front of the arguments checks both in a single list comparison
        // against the table.
        EXPECT_EQ(QStringList{got->program} + got->arguments, *c.expected) << c.name;
    }
}

TEST(ExecLineTest, TheEntryFilesOwnEscapesComeOffBeforeTheQuoting)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("ed.desktop"),
              "[Desktop Entry]\nType=Application\nName=Editor\nName[de]=Bearbeiter\n"
              "Exec=\"/opt/my\\sed/ed\" --dir \"C:\\\\\\\\x\" %f\nIcon=ed\nMimeType=text/html;text/plain;\n"
              "[Desktop Action new]\nExec=other\n");
    const auto entry = desktop::DesktopEntry::read(dir.filePath("ed.desktop"), "ed.desktop");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "Editor");
    // The trailing semicolon of MimeType yields no empty type.
    EXPECT_EQ(entry->mimeTypes, (QStringList{"text/html", "text/plain"}));
    const auto command = entry->launch({kFile});
    ASSERT_TRUE(command);
    EXPECT_EQ(command->program, "/opt/my ed/ed");
    EXPECT_EQ(command->arguments, (QStringList{"--dir", "C:\\x", "/home/u/My Pages/index.html"}));

    // An entry of Type=Link is refused even though it carries an Exec key.
    writeFile(dir.filePath("link.desktop"), "[Desktop Entry]\nType=Link\nURL=http://x/\nExec=x\n");
    EXPECT_FALSE(desktop::DesktopEntry::read(dir.filePath("link.desktop"), "link.desktop")) << "not an application";
}

TEST(CommandLineTest, PlainCommandLinesSplitIntoTheProgramAndItsArguments)
{
    QTemporaryDir dir;
    // The file is written so that it exists; the unquoted row below expects the whole line, blanks
    // included, to be taken as this one program.
    const QString spaced = dir.filePath("My Tools/run tool");
    QDir().mkpath(dir.filePath("My Tools"));
    writeFile(spaced, "#!/bin/sh\n");
    struct Case {
        QString line;
        LaunchCommand expected;
    };
    // The third field is the working folder: the folder of an absolute program, as in
    // /usr/bin/tool giving /usr/bin, and empty for a bare name such as tool. Leading, trailing and
    // repeated blanks are dropped.
    const Case cases[] = {
        {"/usr/bin/tool", {"/usr/bin/tool", {}, "/usr/bin"}},
        {"tool", {"tool", {}, ""}},
        {"/usr/bin/tool -x --name \"two words\"", {"/usr/bin/tool", {"-x", "--name", "two words"}, "/usr/bin"}},
        {"\"" + spaced + "\" -o \"a b\" c", {spaced, {"-o", "a b", "c"}, dir.filePath("My Tools")}},
        {"\"" + spaced + "\"", {spaced, {}, dir.filePath("My Tools")}},
        {spaced, {spaced, {}, dir.filePath("My Tools")}},  // the whole line names a program
        {"  xterm   -e top  ", {"xterm", {"-e", "top"}, ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::splitCommandLine(c.line), c.expected) << c.line.toStdString();
}
