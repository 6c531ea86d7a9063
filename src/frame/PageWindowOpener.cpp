/*
 * Decides which window takes an open request, and creates a window when none fits. For modes below
 * FreshAndNavigate, open() first tries reusedWindow. That gives the asking view's last-opened
 * pop-up when filteBlank is set and the pop-up is blank or under a quarter second old, and
 * otherwise the first idle about:blank window in tab order. Failing that, createWindow builds a
 * window with its view and browser, adds it hidden and hands it to the created callback. open()
 * then resets the view, activates a reused window when needed and starts navigation; openBatch
 * opens the first address and queues the rest on the frame.
 */
#include "frame/PageWindowOpener.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/PageSupport.h"
#include "frame/TabStrip.h"
#include "frame/WindowActivation.h"
#include "page/CParavelView.h"
#include "settings/SettingsStore.h"

namespace frame {

// Parts is moved in and holds references, so everything it refers to must outlive the opener.
PageWindowOpener::PageWindowOpener(Parts parts, QObject* parent) : QObject(parent), parts_(std::move(parts)) {}

CChildFrame* PageWindowOpener::reusableBlankWindow() const
{
    for (CChildFrame* w : parts_.tabs.windowsInOrder()) {
        const QString address = w->address();
        // A window with no address yet is judged by its title, so a new window titled about:blank
        // also counts as blank.
        const QString shown = address.isEmpty() ? w->windowTitle() : address;
        // A window still loading is skipped, even when it shows about:blank.
        if (!w->view()->loading() && shown == QLatin1String("about:blank"))
            return w;
    }
    return nullptr;
}

CChildFrame* PageWindowOpener::reusedWindow(page::CParavelView* source) const
{
    // The source's last-opened view is considered only when a source asked and filteBlank is set.
    // Otherwise only a blank window can be reused.
    page::CParavelView* last = source && parts_.store.values().filteBlank ? source->openedLast() : nullptr;
    // A window the pop-up list has refused is on its way out: never hand it out again.
    if (last && (last->closing() || last->blocked()))
        last = nullptr;
    if (last) {
        const QString address = last->browser()->locationUrl();
        // With an empty location, the pop-up's age decides. With any address, elapsed is forced to
        // 1.0, so only an exact about:blank matches. Example: opened 0.1 s ago with no address
        // gives 0.1, which is under 0.25, so the pop-up is reused.
        const double elapsed = address.isEmpty() ? parts_.support.now() - source->openedLastAt() : 1.0;
        if (address == QLatin1String("about:blank") || elapsed < 0.25) {
            last->startLoading();
            return CChildFrame::of(last);
        }
    }
    CChildFrame* blank = reusableBlankWindow();
    // markReused is called only on a chosen blank window; the pop-up path above does not call it.
    if (blank)
        blank->markReused();
    return blank;
}

CChildFrame* PageWindowOpener::createWindow(const OpenRequest& request)
{
    const settings::Settings& s = parts_.store.values();
    page::CWebBrowser2* browser = parts_.browsers();
    // A factory that yields no browser ends the open with nullptr before any window is made.
    if (!browser)
        return nullptr;
    // windowsOpened_ is pre-incremented, so windows are numbered from 1. The second argument is
    // true only when nextTab is set and openBatch has not suspended it.
    auto* window = new CChildFrame(++windowsOpened_, s.nextTab && !nextTabSuspended_);
    window->setActivateOnCreate(request.activate);
    auto* view = new page::CParavelView(browser, parts_.hosts, *window);
    window->setView(view);
    // The zoom comes from the default font-size index in the settings.
    browser->setZoom(page::zoomForFontIndex(s.defFontSize));
    // The window is added hidden and handed to created before any show, so the callback sees it
    // before it can be activated.
    parts_.activation.addHidden(window);
    parts_.created(window);
    if (request.activate)
        parts_.activation.show(window, true);
    return window;
}

CChildFrame* PageWindowOpener::open(const OpenRequest& request)
{
    // source travels as const void* and is taken to be a CParavelView or null.
    auto* source = static_cast<page::CParavelView*>(const_cast<void*>(request.source));
    // The mode values are ordered: CreateOrReuse (0) and ReuseAndNavigate (1) may reuse a window,
    // while FreshAndNavigate (2) always creates one.
    CChildFrame* target = request.mode < OpenRequest::FreshAndNavigate ? reusedWindow(source) : nullptr;
    const bool existing = target != nullptr;
    // The assignment sits inside the condition: a window is created only when none is reused, and
    // a failed creation returns nullptr.
    if (!target && !(target = createWindow(request)))
        return nullptr;
    page::CParavelView* view = target->view();
    // A reused view that has just started keeps its state. Any other view, including every new
    // one, is set idle.
    if (!existing || !view->justStarted())
        view->setIdle();
    if (request.mode != OpenRequest::CreateOrReuse && request.kind == OpenRequest::Address)
        view->setCurrentAddress(request.address);

    // A reused window is activated when the request asks for it, or while no tab has been added
    // yet.
    if (existing && (parts_.tabs.tabsAdded() == 0 || request.activate))
        parts_.activate(target);

    // For a blocked pop-up the user chose to open, the first page is let past the pop-up checks
    // once.
    if (request.pastPopupFilter)
        view->popupChecks().letThroughOnce();
    // CreateOrReuse only provides the window. The other modes navigate: to the home page directly,
    // otherwise through initialNavigation with 2 for an address and 0 for a blank request.
    if (request.mode != OpenRequest::CreateOrReuse) {
        if (request.kind == OpenRequest::HomePage)
            view->browser()->navigate(parts_.support.homePage());
        else
            view->initialNavigation(request.kind == OpenRequest::Address ? 2 : 0, request.address);
    }
    return target;
}

void PageWindowOpener::openBatch(const QStringList& addresses, bool capped)
{
    const int cap = parts_.store.values().maxWins;
    QStringList batch = addresses;
    // Example: a maxWins of 3 with five addresses keeps the first three. A cap of 0, or an
    // uncapped batch, keeps all of them.
    if (capped && cap > 0 && batch.size() > cap)
        batch = batch.mid(0, cap);
    if (batch.isEmpty())
        return;
    // The batch keeps its order in the tab bar (the queued pages open the same way).
    nextTabSuspended_ = true;
    // This request has no source and does not activate, so only an idle blank window can take it
    // instead of a new one.
    open({OpenRequest::ReuseAndNavigate, OpenRequest::Address, batch.first(), nullptr, false});
    nextTabSuspended_ = false;
    parts_.frame.queueOpen(batch.mid(1));
}

}  // namespace frame
