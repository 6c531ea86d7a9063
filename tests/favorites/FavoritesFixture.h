/*
 * Sets up a temporary favorites folder and starts the program over it for each favorites test.
 * SetUp only makes the folders. Each test then writes its files and order records and calls
 * start(). start() points every place the program uses into the temporary folder and waits for
 * startup to finish. After that, the accessors reach the frame, the favorites commands and the
 * menus. TearDown closes the frame only if start() created the application.
 */
#pragma once

// A favorites folder on disk in a temporary folder, and the program started over it with the
// scripted engine: what the favorites tests share.

#include "app/Application.h"

#include "command/CommandIds.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesCommands.h"
#include "favorites/MenuOrder.h"
#include "frame/CMainFrame.h"
#include "frame/FrameMenus.h"
#include "frame/PageWindowList.h"
#include "page/ScriptedBrowser.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/instance/HandoverBlock.h"

#include "EventLoopWait.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "favorites/UrlFile.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace favorites_test {

// Records each target instead of opening it and always reports success, so tests can check what
// would have been opened.
struct RecordingShell : platform::Shell {
    QStringList opened;
    bool open(const QString& target, const QString&) override
    {
        opened << target;
        return true;
    }
};

// The texts of a menu's items, "-" for a separator, a pop-up's title with "/" after it.
inline QStringList texts(QMenu* menu, int from = 0)
{
    QStringList out;
    const QList<QAction*> actions = menu->actions();
    // from skips that many leading items; a from at or past the end gives an empty list.
    for (int i = from; i < actions.size(); ++i) {
        QAction* a = actions[i];
        out << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() + "/" : a->text());
    }
    return out;
}

inline QStringList barTexts(QToolBar* bar)
{
    QStringList out;
    for (QAction* a : bar->actions())
        out << (a->text().isEmpty() ? bar->widgetForAction(a)->property("text").toString() + "/" : a->text());
    return out;
}

inline QAction* itemNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    // Returns the first item with exactly that text, or null when none matches.
    return nullptr;
}

class FavoritesFixture : public testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RecordingShell shell;
    QList<page::ScriptedBrowser*> browsers;
    std::unique_ptr<app::Application> application;

    // Joins rel under Favorites with a "/" between, so fav() gives the folder itself and
    // fav("Work/") a folder path ending in "/".
    QString fav(const QString& rel = {}) const { return dir.filePath("Favorites") + "/" + rel; }

    void SetUp() override
    {
        QDir().mkpath(dir.filePath("run"));
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(dir.filePath("program"));
    }
    void TearDown() override
    {
        if (application)
            application->mainFrame()->closeForSessionEnd();
    }

    void start(const QByteArray& ini = "[Settings]\r\ngoHome=6\r\n")
    {
        writeFile(dir.filePath("program/Paravel.ini"), ini);
        app::Application::Places where{dir.filePath("program"), dir.filePath("run"),
                                  platform::HandoverBlock::fileIn(dir.filePath("run")), dir.filePath("registry.json"),
                                  dir.filePath("Favorites"), dir.filePath("History.db"), {}};
        // Every page window the program opens gets a ScriptedBrowser that plays by itself, listed
        // in browsers in creation order.
        application = std::make_unique<app::Application>(where, &prompter, &shell, [this] {
            auto* b = new page::ScriptedBrowser;
            b->autoPlay = true;
            browsers << b;
            return b;
        });
        // An ASSERT failure here leaves only start(), not the calling test.
        ASSERT_TRUE(application->start(app::CommandLine{}));
        ASSERT_TRUE(runEventsUntil([&] { return frame()->startupFinished(); }));
    }
    frame::CMainFrame* frame() const { return application->mainFrame(); }
    favorites::FavoritesCommands& favorites() const { return *application->favorites(); }
    QMenu* favoritesMenu() const { return frame()->menus()->findMenu(cmd::MenuId::Favorites); }
    QStringList addresses() const { return frame()->pageWindows()->addressesInTabOrder(); }
    void writeOrder(const QString& folder, const std::vector<favorites::OrderItem>& items)
    {
        // Writes through its own Registry over the same file; the tests call it before start().
        platform::Registry registry(dir.filePath("registry.json"));
        favorites::FavoritePlaces(dir.filePath("Favorites"), registry).writeOrderRecord(folder, favorites::writeMenuOrder(items));
    }
};

}  // namespace favorites_test
