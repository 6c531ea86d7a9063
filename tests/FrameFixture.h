#pragma once

#include "chrome/MainToolBar.h"
#include "frame/CMainFrame.h"
#include "frame/PageWindowList.h"
#include "frame/WindowCommands.h"
#include "page/ScriptedBrowser.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"

#include "EventLoopWait.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <unistd.h>

// The main frame with its page windows, on a program folder and registry of its own.
class FrameFixture : public testing::Test {
protected:
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};
    settings::SettingsStore store{folderOf(dir), registry};
    ScriptedPrompter prompter;
    platform::Shell shell;
    platform::HandoverBlock handover{platform::HandoverBlock::fileIn(dir.path())};
    std::unique_ptr<frame::CMainFrame> frame;
    frame::PageWindowList* pages = nullptr;
    chrome::MainToolBar* toolBar = nullptr;

    // Makes (or makes again) the frame with page windows from `browsers`.
    void makeFrame(frame::PageWindowList::BrowserFactory browsers, frame::PageWindowList::Clock clock = {})
    {
        dropFrame();
        store.initialise();
        store.loadAll();
        store.loadSecond();
        frame = std::make_unique<frame::CMainFrame>(frame::CMainFrame::Services{store, prompter, shell, handover});
        pages = new frame::PageWindowList(*frame, store, prompter, std::move(browsers), std::move(clock));
        new frame::WindowCommands(*frame, *pages, store);
        toolBar = new chrome::MainToolBar(*frame, store, prompter);  // the frame's tool bar, as the program builds it
    }

    void dropFrame()
    {
        if (!frame)
            return;
        pages->closeAll();
        frame.reset();
        pages = nullptr;
        toolBar = nullptr;
    }

    void TearDown() override { dropFrame(); }

    // Scripted browsers that load a page the moment they are told to.
    static frame::PageWindowList::BrowserFactory scriptedBrowsers()
    {
        return [] {
            auto* b = new page::ScriptedBrowser;
            b->autoPlay = true;
            return b;
        };
    }

    static bool waitFor(const std::function<bool()>& done, int ms = 20000) { return runEventsUntil(done, ms); }
};
