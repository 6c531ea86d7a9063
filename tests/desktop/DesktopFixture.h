#pragma once

// The desktop room on a frame with scripted pages, a desktop of its own (applications in a
// temporary folder, the defaults the test sets) and a shell that records what it starts.
#include "desktop/DesktopRoom.h"
#include "frame/CChildFrame.h"
#include "frame/ToolCommands.h"
#include "page/CParavelView.h"
#include "page/ProfileStores.h"

#include "FrameFixture.h"

#include <QMap>

struct RecordingShell : platform::Shell {
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    QList<Start> started;
    QList<platform::StartedProcess> closeAsked;
    bool refuse = false;
    qint64 nextPid = 4242;
    std::optional<platform::StartedProcess> startProgram(const QString& program, const QStringList& arguments,
                                                         const QString& workingFolder) override
    {
        if (refuse)
            return std::nullopt;
        started.append({program, arguments, workingFolder});
        return platform::StartedProcess{nextPid++, 77};
    }
    bool askToClose(const platform::StartedProcess& process) override
    {
        closeAsked << process;
        return true;
    }
};

// xdg-mime's answers from a table: the default entry of each type.
struct FakeXdgTools : desktop::XdgTools {
    QMap<QString, QString> defaults;
    QStringList calls;
    bool real = false;  // the desktop's own tools answer
    Result run(const QString& program, const QStringList& arguments) override
    {
        if (real)
            return XdgTools::run(program, arguments);
        calls << (program + ' ' + arguments.join(' '));
        if (program == "xdg-mime" && arguments.value(0) == "query")
            return {defaults.contains(arguments.value(2)), defaults.value(arguments.value(2))};
        return {};
    }
};

// The engine profile's stores, as far as what was cleared.
struct RecordingProfile : page::ProfileStores {
    QStringList cleared;
    void clearCookies() override { cleared << "cookies"; }
    void clearCache(std::function<void()> done) override
    {
        cleared << "cache";
        if (done)
            done();
    }
    void clearVisitedLinks() override { cleared << "visited"; }
};

class DesktopFixture : public FrameFixture {
protected:
    QTemporaryDir apps;
    RecordingShell recording;
    FakeXdgTools xdg;
    RecordingProfile profile;
    frame::ToolCommands* tools = nullptr;
    desktop::DesktopRoom* room = nullptr;

    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        tools = new frame::ToolCommands(*frame, *pages, store, prompter, scriptedBrowsers());
        qputenv("XDG_DATA_HOME", apps.path().toUtf8());
        qputenv("XDG_DATA_DIRS", apps.filePath("none").toUtf8());
        room = new desktop::DesktopRoom({*frame, store, prompter, recording, tools->pageAccess(), &profile}, &xdg);
    }

    // An application entry in the desktop's applications folder.
    void entry(const QString& id, const QString& name, const QString& exec, const QString& types = {})
    {
        QDir().mkpath(apps.filePath("applications"));
        writeFile(apps.filePath("applications/" + id),
                  ("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\nMimeType=" + types + "\n").toUtf8());
    }

    page::ScriptedBrowser* open(const QString& url)
    {
        frame::CChildFrame* w =
            pages->openWindow({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address, url, nullptr, true});
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return static_cast<page::ScriptedBrowser*>(w->view()->browser());
    }
};
