/*
 * Checks start-up decisions that need no window: how CommandLine::parse picks an action and an
 * argument, how planStartup turns the goHome mode and the crash flag into a StartupAction, and how
 * IdleHook spreads its work over idle passes. IdleWorld records every hook call in plain fields,
 * so each IdleHook test can step onIdle by hand and count what happened.
 */
#include "app/CommandLine.h"
#include "app/IdleHook.h"
#include "app/StartupPlan.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace app;
using Action = CommandLine::Action;

TEST(CommandLine, SwitchesAndTheArgument)
{
    // Switches match with '-' or '/' and in any letter case; anything after a known switch is
    // dropped, an unknown switch is skipped in favour of the next argument, only the first address
    // or path is kept, and blank arguments count as absent.
    struct Case {
        QStringList args;
        Action action;
        QString argument;
    } cases[] = {
        {{}, Action::Browse, ""},
        {{"http://a.example/"}, Action::OpenFile, "http://a.example/"},
        {{"/home/u/page.html"}, Action::OpenFile, "/home/u/page.html"},
        {{"-RegServer"}, Action::RegServer, ""},
        {{"/regserver"}, Action::RegServer, ""},
        {{"-UNREGSERVER", "x"}, Action::UnregServer, ""},
        {{"--help"}, Action::Help, ""},
        {{"--version", "x"}, Action::Version, ""},
        {{"-unknown", "a.html", "b.html"}, Action::OpenFile, "a.html"},
        {{""}, Action::Browse, ""},
        {{"  ", "\t"}, Action::Browse, ""},
        {{"", "http://b.example/"}, Action::OpenFile, "http://b.example/"},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(c.args);
        // The joined arguments label each failure.
        EXPECT_EQ(line.action, c.action) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.argument, c.argument) << c.args.join(' ').toStdString();
    }
}

// A path is taken against the folder the program was started from, before anything changes
// the process's folder or hands the path to the running copy.
TEST(CommandLine, RelativePathsAreMadeAbsoluteAgainstTheCallersFolder)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("local.html"), "<p>here</p>");
    QDir().mkdir(dir.filePath("sub"));
    // The base folder is passed to parse explicitly, so the results do not depend on the process's
    // current folder.
    const QString here = QDir(dir.path()).canonicalPath();
    // Only arguments that read as relative paths are joined to the base and normalised, with ./
    // and .. removed; a bare host name, anything with a scheme and absolute paths pass through
    // unchanged. The files need not exist: one.html is never created.
    const struct {
        const char* arg;
        QString expected;
    } cases[] = {
        {"local.html", here + "/local.html"},
        {"./one.html", here + "/one.html"},
        {"sub/../local.html", here + "/local.html"},
        {"../x.html", QFileInfo(here).path() + "/x.html"},
        {"example.com", "example.com"},
        {"http://local.html/", "http://local.html/"},
        {"file:local.html", "file:local.html"},
        {"/data/report", "/data/report"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::parse({c.arg}, here).argument, c.expected) << c.arg;
}

TEST(StartupPlan, ModesAndTheResumeQuestion)
{
    // After a normal end, modes 0 to 6 map one to one and nothing is asked; an unknown mode such
    // as 9 gives Blank. After a crash the question is asked: Yes resumes whatever the mode, while
    // No keeps mode 6 at Nothing and turns mode 2 into Blank.
    struct Case {
        int goHome;
        bool running;
        bool answer;
        StartupAction expected;
        bool asked;
    } cases[] = {
        {0, false, false, StartupAction::Blank, false},
        {1, false, false, StartupAction::Home, false},
        {2, false, false, StartupAction::Resume, false},
        {3, false, false, StartupAction::StartFolder, false},
        {4, false, false, StartupAction::MostFavorites, false},
        {5, false, false, StartupAction::StartGroup, false},
        {6, false, false, StartupAction::Nothing, false},
        {9, false, false, StartupAction::Blank, false},
        {6, true, true, StartupAction::Resume, true},
        {2, true, false, StartupAction::Blank, true},  // a No after a crash: mode 2 takes the "other" row
        {6, true, false, StartupAction::Nothing, true},
    };
    for (const Case& c : cases) {
        bool asked = false;
        // The callback sets asked, which shows it runs only when running is true.
        const StartupAction a = planStartup(c.goHome, c.running, [&] {
            asked = true;
            return c.answer;
        });
        EXPECT_EQ(a, c.expected) << c.goHome << " " << c.running;
        EXPECT_EQ(asked, c.asked) << c.goHome << " " << c.running;
    }
}

namespace {

// Each hook reads or writes a field of this struct, so a test sets the state, calls onIdle and
// then reads the counters.
struct IdleWorld {
    int favoritesState = 0;
    int rebuildsPosted = 0;
    std::vector<bool> startFlags;
    std::vector<size_t> started;
    bool saveRequested = false;
    int saves = 0;

    IdleHook::Hooks hooks()
    {
        IdleHook::Hooks h;
        h.favoritesRebuildState = [this] { return favoritesState; };
        h.resetFavoritesRebuildState = [this] { favoritesState = 0; };
        h.postFavoritesRebuild = [this] { ++rebuildsPosted; };
        h.utilityCount = [this] { return startFlags.size(); };
        // Indexes startFlags directly; utilityCount bounds the index through the same vector.
        h.startsWithProgram = [this](size_t i) { return startFlags[i]; };
        h.startUtility = [this](size_t i) { started.push_back(i); };
        h.saveRequested = [this] { return saveRequested; };
        // A save clears the request, so the next pass does not see one.
        h.startBackgroundSave = [this] {
            saveRequested = false;
            ++saves;
        };
        return h;
    }
};

}  // namespace

TEST(IdleHook, StartsOneUtilityAPassInOrderOnlyInTheFirstCopy)
{
    IdleWorld w;
    w.startFlags = {false, true, false, true};
    // true marks the first copy; utilities whose flag is false are skipped without using up a
    // pass, so flags {false, true, false, true} start 1 and then 3.
    IdleHook hook(w.hooks(), true);
    hook.onIdle();
    EXPECT_EQ(w.started, std::vector<size_t>{1});
    hook.onIdle();
    EXPECT_EQ(w.started, (std::vector<size_t>{1, 3}));
    for (int i = 0; i < 5; ++i)
        hook.onIdle();
    // Once the last flagged utility has started, further passes start nothing.
    EXPECT_EQ(w.started.size(), 2u);

    IdleWorld second;
    second.startFlags = {true, true};
    // false marks a second copy, which starts no utilities even when every flag is set.
    IdleHook secondHook(second.hooks(), false);
    for (int i = 0; i < 5; ++i)
        secondHook.onIdle();
    EXPECT_TRUE(second.started.empty());
}

TEST(IdleHook, FavoritesRebuildWaitsThirtyOnePassesUnlessDue)
{
    IdleWorld w;
    IdleHook hook(w.hooks(), false);
    w.favoritesState = 1;
    // With state 1, thirty passes post nothing; the thirty-first posts the rebuild and resets the
    // state to 0.
    for (int i = 0; i < 30; ++i)
        hook.onIdle();
    EXPECT_EQ(w.rebuildsPosted, 0);
    hook.onIdle();
    EXPECT_EQ(w.rebuildsPosted, 1);
    EXPECT_EQ(w.favoritesState, 0);

    // State 3 posts on the very next pass, with no wait.
    w.favoritesState = 3;
    hook.onIdle();
    EXPECT_EQ(w.rebuildsPosted, 2);
}

TEST(IdleHook, SavesInTheBackgroundOnlyWhenAsked)
{
    IdleWorld w;
    IdleHook hook(w.hooks(), false);
    hook.onIdle();
    EXPECT_EQ(w.saves, 0);
    w.saveRequested = true;
    hook.onIdle();
    hook.onIdle();
    // Two passes after one request give a single save, because the save clears the request.
    EXPECT_EQ(w.saves, 1);
}
