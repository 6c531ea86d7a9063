#include "chrome/MonitorPanes.h"

#include "chrome/ChromeTexts.h"

#include "command/CommandIds.h"
#include "frame/CMainFrame.h"
#include "settings/SettingsStore.h"

#include <QLabel>
#include <QNetworkInterface>
#include <QStatusBar>

#include <chrono>

namespace chrome {

namespace {

using S = settings::Settings;

struct PaneDef {
    const char* id;      // the pane's number, as its object name
    const char* sizing;  // the text that sets its width
    const char* tip;     // what the pane shows, for its tooltip
};
const PaneDef kPanes[MonitorPanes::PaneCount] = {
    {"59145", "000.000.000.000", QT_TRANSLATE_NOOP("chrome", "This computer's network address")},
    {"59146", "0000B", QT_TRANSLATE_NOOP("chrome", "Download speed: bytes received a second")},
    {"59147", "00%", QT_TRANSLATE_NOOP("chrome", "Free memory, in percent of the computer's memory")},
    {"59144", "000", QT_TRANSLATE_NOOP("chrome", "Open page windows")}};

// The first IPv4 address of an interface that is up and not the loopback one. The list comes
// from the kernel's own tables: no name look-up, nothing that waits on the network.
QString firstLocalAddress()
{
    bool loopback = false;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp))
            continue;
        const bool isLoopback = i.flags() & QNetworkInterface::IsLoopBack;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            if (e.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if (!isLoopback)
                return e.ip().toString();
            loopback = true;
        }
    }
    return loopback ? QStringLiteral("127.0.0.1") : QString();
}

}  // namespace

StatusMonitors::Sources MonitorPanes::systemSources()
{
    StatusMonitors::Sources s;
    s.nowMs = [] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
    };
    s.localAddress = firstLocalAddress;
    return s;
}

MonitorPanes::MonitorPanes(frame::CMainFrame& frame, settings::SettingsStore& store, StatusMonitors::Sources sources)
    : QObject(&frame), frame_(frame), store_(store), monitors_(std::move(sources))
{
    QStatusBar* bar = frame_.statusBar();
    for (int i = 0; i < PaneCount; ++i) {
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(kPanes[i].id));
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        label->setToolTip(chromeText(kPanes[i].tip));
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString::fromLatin1(kPanes[i].sizing)) + 6);
        bar->addPermanentWidget(label);
        panes_[i] = label;
    }
    showSwitchedPanes();

    auto toggle = [this](int id, bool S::*member) -> command::Command {
        return {id, [this, member] { store_.toggle(member); },
                [this, member] { return command::CommandState{true, store_.values().*member}; }};
    };
    commands_.add({toggle(cmd::DisplayIp, &S::displayIP), toggle(cmd::DisplayMemory, &S::displayMem),
                   toggle(cmd::DisplaySpeed, &S::dispSpeed)});
    frame_.addCommandTable(&commands_);

    // Switched from the menu or the options dialog alike: the pane shows or hides at once.
    for (auto member : {&S::displayIP, &S::displayMem})
        store_.watch(member, this, [this] {
            showSwitchedPanes();
            update();
        });
    store_.watch(&S::dispSpeed, this, [this] {
        if (store_.values().dispSpeed)
            monitors_.speedSwitchedOn();
        else
            monitors_.closeSpeed();
        update();
    });
    connect(&frame_, &frame::CMainFrame::statusPanesDue, this, &MonitorPanes::update);
    update();
}

void MonitorPanes::showSwitchedPanes()
{
    // A monitor switched off takes no room rather than leaving an empty box.
    panes_[Ip]->setVisible(store_.values().displayIP);
    panes_[Memory]->setVisible(store_.values().displayMem);
}

void MonitorPanes::show(Pane which, const std::optional<QString>& text)
{
    if (text && panes_[which]->text() != *text)
        panes_[which]->setText(*text);
}

void MonitorPanes::update()
{
    const S& v = store_.values();
    show(Ip, monitors_.ipPane(v.displayIP));
    show(Speed, monitors_.speedPane(v.dispSpeed));
    show(Memory, monitors_.memoryPane(v.displayMem));
    show(Count, StatusMonitors::countPane(frame_.pageWindows() ? frame_.pageWindows()->count() : 0));
}

}  // namespace chrome
