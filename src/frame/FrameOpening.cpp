/*
 * Routes every way the frame opens pages into PageWindows: direct requests, a timed queue, a
 * hand-over from another start, and dropped files. The queue is a SequentialOpener driven by
 * timer_. The timer starts when items are queued and stops when a tick reports nothing left.
 * opener_ gets two callbacks: one runs a program through the shell and the other opens an address.
 * Every open does nothing while pages_ is null.
 */
#include "frame/FrameOpening.h"

#include "frame/FrameHiding.h"
#include "frame/PageWindows.h"
#include "platform/InternetShortcut.h"
#include "platform/Shell.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>

namespace frame {

FrameOpening::FrameOpening(Services services, QObject* parent)
    : QObject(parent),
      store_(services.store),
      handover_(services.handover),
      hiding_(services.hiding),
      pages_(services.pages),
      opener_({[&shell = services.shell](const QString& program) { shell.open(program); },
               [this](const QString& address) {
                   // The pages of a batch keep its order, each after the one before, as the
                   // pages of a resumed session do, whatever NextTab says.
                   if (pages_)
                       pages_->setNextTabSuspended(true);
                   // Suspension is lifted right after this single open, so it covers only this
                   // page.
                   open({OpenRequest::ReuseAndNavigate, OpenRequest::Address, address, nullptr, false});
                   if (pages_)
                       pages_->setNextTabSuspended(false);
               }})
{
    connect(&timer_, &QTimer::timeout, this, &FrameOpening::tick);
}

void FrameOpening::open(const OpenRequest& request)
{
    if (pages_)
        pages_->open(request);
}

void FrameOpening::queue(const QStringList& items)
{
    opener_.enqueue(items);
    // The timer starts only when there is something to open and it is idle, so queuing more keeps
    // the running interval. That interval is read from the settings at start.
    if (!opener_.empty() && !timer_.isActive())
        timer_.start(SequentialOpener::tickMs(store_.values().interval));
}

void FrameOpening::tick()
{
    // tick returns false once nothing remains, which stops the timer until the next queue.
    if (!opener_.tick(store_.values().interval))
        timer_.stop();
}

void FrameOpening::stopQueue()
{
    opener_.clear();
    timer_.stop();
}

void FrameOpening::openHandover()
{
    // No block, or an empty one: a request that hands nothing over opens nothing.
    QByteArray text;
    // take fills text from the hand-over block; text that is only whitespace counts as empty.
    if (!handover_.take(&text) || text.trimmed().isEmpty())
        return;
    hiding_.leaveTray();
    const QString target = platform::resolveShortcut(QString::fromUtf8(text), false);
    open({OpenRequest::ReuseAndNavigate, OpenRequest::Address, target, nullptr, true});
}

void FrameOpening::openDropped(const QStringList& paths, bool ctrlHeld)
{
    bool first = true;
    for (QString path : paths) {
        // Shortcut files are replaced by their targets before opening: .url files through
        // resolveShortcut, and .lnk files only when the file system reports them as symbolic
        // links.
        if (path.right(4).toLower() == QLatin1String(".url"))
            path = platform::resolveShortcut(path, true);
        else if (path.endsWith(QLatin1String(".lnk")) && QFileInfo(path).isSymLink())
            path = QFileInfo(path).symLinkTarget();
        // Only the first path, and only without Ctrl, may load into the active page window; if
        // that load fails, it opens like the rest. For example, with three files dropped without
        // Ctrl, the first replaces the active page and the other two open through open().
        if (first && !ctrlHeld && pages_ && pages_->hasActive() && pages_->loadInActive(path)) {
            first = false;
            continue;
        }
        first = false;
        open({OpenRequest::ReuseAndNavigate, OpenRequest::Address, path, nullptr, false});
    }
}

}  // namespace frame
