/*
 * Keeps the page windows' tab bar in step with the windows: it inserts and removes tabs, sets
 * their texts, tips, images and style, and turns a tab choice into window activation. When the
 * code changes the selection itself, it sets inTabSync_ so the currentChanged handler stays quiet;
 * a user's choice posts WM_TAB_SYNC_SELECTION, which the frame hands back through
 * handleFrameMessage to syncSelection. Layout work is also posted, as WM_TABS_RELAYOUT, with 1
 * when the fixed tab width must be worked out again. The right-clicked tab index lets menu
 * commands act on a tab other than the current one.
 */
#include "frame/TabStrip.h"

#include "frame/FrameTexts.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "command/CommandIds.h"
#include "frame/FrameBars.h"
#include "frame/TabImages.h"
#include "frame/TabRules.h"
#include "frame/WindowArrangement.h"
#include "page/CParavelView.h"
#include "page/CWebBrowser2.h"
#include "settings/SettingsStore.h"
#include "ui/PlainText.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

namespace frame {

TabStrip::TabStrip(CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter)
    : QObject(&frame), frame_(frame), store_(store), prompter_(prompter), tabs_(new CTabBarCtrl)
{
    frame_.bars()->band(cmd::TabBand)->addWidget(tabs_);
    // Activation is posted, not done here, so the window comes in front after the bar has finished
    // changing its selection.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int) {
        if (!inTabSync_)
            frame_.post(WM_TAB_SYNC_SELECTION);
    });
    // A dragged tab changes the order of the open pages, so the tips are refreshed and the page
    // list counts as changed.
    connect(tabs_, &CTabBarCtrl::tabDropped, this, [this] {
        frame_.post(WM_TABS_REFRESH_TIPS);
        pagesChanged();
    });
    // `which` 0 takes allowDBC, 1 allowMC, any other value allowRC as the action code.
    connect(tabs_, &CTabBarCtrl::clickAction, this, [this](int index, int which) {
        const settings::Settings& s = store_.values();
        runClickAction(index, which == 0 ? s.allowDBC : which == 1 ? s.allowMC : s.allowRC);
    });
    // The style is applied once now, and again each time fbTab, multiLineTab or tabPos changes.
    applyStyle();
    for (auto member : {&settings::Settings::fbTab, &settings::Settings::multiLineTab, &settings::Settings::tabPos})
        store_.watch(member, this, [this] { applyStyle(); });
}

int TabStrip::count() const
{
    return tabs_->count();
}

QList<CChildFrame*> TabStrip::windowsInOrder() const
{
    QList<CChildFrame*> out;
    for (int i = 0; i < tabs_->count(); ++i)
        out << tabs_->windowAt(i);
    return out;
}

void TabStrip::setCurrentQuietly(int index)
{
    inTabSync_ = true;
    tabs_->setCurrentIndex(index);
    inTabSync_ = false;
}

void TabStrip::insert(CChildFrame* window, bool toFront)
{
    const settings::Settings& s = store_.values();
    const int selected = tabs_->currentIndex();
    // With append set, the position comes from tabsAdded_. A NextTab window goes right after the
    // selected tab. Any other window is then moved left past tabs whose windows opened after it; a
    // tab without a window counts as order 0.
    int position = tabInsertPosition(window->nextTabAtOpen(), selected, true, 0, tabsAdded_, tabs_->count());
    if (!window->nextTabAtOpen()) {
        std::vector<int> orders;
        for (int i = 0; i < tabs_->count(); ++i)
            orders.push_back(tabs_->windowAt(i) ? tabs_->windowAt(i)->openOrder() : 0);
        position = keepOpeningOrder(std::min(position, tabs_->count()), orders, window->openOrder());
    }
    // A window that asks for a tab index gets it, clamped to the end.
    if (window->wantedTabIndex() >= 0)
        position = std::min(window->wantedTabIndex(), tabs_->count());
    // Counted before the text is built and also for tabs that close later, so the next insert sees
    // one more tab given out.
    ++tabsAdded_;
    // An empty title is passed as "about:blank", which windowText shows as "Blank".
    const QString text = windowText(window->stickyName(), window->pageTitle().isEmpty() ? QStringLiteral("about:blank")
                                                                                    : window->pageTitle());
    // Inserting can move the current index, and the code sets the selection below; neither change
    // may post a sync.
    inTabSync_ = true;
    const int index = tabs_->insertWindowTab(position, window, ui::menuText(tabText(text, s.tabSize)));
    tabs_->setTabToolTip(index, ui::plainToolTip(text));
    window->view()->setTabImage(0);
    page::CWebBrowser2* browser = window->view()->browser();
    // The page icon goes to the tab and to the window; a null icon gives the window the generic
    // page icon. The bar is the context, so the connection ends with the bar.
    connect(browser, &page::CWebBrowser2::iconChange, tabs_,
            [bar = tabs_, window](const QIcon& icon) {
                bar->setPageIcon(window, icon);
                window->setWindowIcon(icon.isNull() ? genericPageIcon() : icon);
            });
    if (!toFront && selected >= 0)
        tabs_->setCurrentIndex(selected >= position ? selected + 1 : selected);  // the selection stays put
    inTabSync_ = false;
}

int TabStrip::remove(CChildFrame* window)
{
    // The index is looked up before removal and returned as the tab's former place.
    const int index = tabs_->findWindow(window);
    if (index < 0)
        return -1;
    inTabSync_ = true;
    tabs_->removeWindowTab(index);
    inTabSync_ = false;
    return index;
}

void TabStrip::showSelected(CChildFrame* window)
{
    // The selection is changed quietly, so the window that is already activating is not asked
    // again.
    const int index = tabs_->findWindow(window);
    if (index >= 0 && tabs_->currentIndex() != index)
        setCurrentQuietly(index);
}

void TabStrip::selectTab(int index)
{
    // Unlike showSelected, this change is not quiet: it posts the sync and activates the window.
    // An index out of range is ignored.
    if (index >= 0 && index < tabs_->count())
        tabs_->setCurrentIndex(index);
}

void TabStrip::syncSelection()
{
    CChildFrame* w = tabs_->windowAt(tabs_->currentIndex());
    if (!w)
        return;
    // The window learns that the tab chose it, so finishing its activation will not select the tab
    // again.
    w->setSelectedByTab(true);
    if (w->isMinimized())
        frame_.arrangement()->restore(w);  // a minimised window chosen by its tab comes back
    // A protected window is activated through a posted message, with its pointer carried as a
    // number.
    if (w->isProtected())
        frame_.post(WM_TAB_ACTIVATE, QVariant::fromValue(reinterpret_cast<quintptr>(w)));
    else
        frame_.mdiArea()->setActiveSubWindow(w);
}

bool TabStrip::handleFrameMessage(int message, const QVariant& param)
{
    switch (message) {
    // A param of 1 recomputes the fixed width; any other value only lays out the rows.
    case WM_TABS_RELAYOUT: relayout(param.toInt() == 1); return true;
    case WM_TABS_REFRESH_TIPS:
        for (int i = tabs_->count() - 1; i >= 0; --i) {
            CChildFrame* w = tabs_->windowAt(i);
            // Windows whose views are closing keep their old tips.
            if (w && !w->view()->closing())
                tabs_->setTabToolTip(i, ui::plainToolTip(w->windowTitle()));
        }
        return true;
    case WM_TAB_ACTIVATE:
        // The pointer is used only if a tab still holds it, because the window may have closed
        // since the message was posted.
        if (auto* w = reinterpret_cast<CChildFrame*>(param.value<quintptr>()); w && tabs_->findWindow(w) >= 0)
            frame_.mdiArea()->setActiveSubWindow(w);
        return true;
    case WM_TAB_SYNC_SELECTION: syncSelection(); return true;
    default: return false;
    }
}

void TabStrip::windowTextChanged(page::CParavelView& view)
{
    windowTextChanged(CChildFrame::of(&view));
}

void TabStrip::windowTextChanged(CChildFrame* window)
{
    const QString text = windowText(window->stickyName(), window->pageTitle());
    window->setWindowTitle(text);
    const int index = tabs_->findWindow(window);
    if (index >= 0) {
        tabs_->setTabText(index, ui::menuText(tabText(text, store_.values().tabSize)));
        tabs_->setTabToolTip(index, ui::plainToolTip(text));
    }
    // Without AutoTab, tabs size to their texts, so a new text can change the rows.
    if (!store_.values().autoTab)
        frame_.post(WM_TABS_RELAYOUT, 0);
}

void TabStrip::tabImageChanged(page::CParavelView& view, int image)
{
    tabImageChanged(CChildFrame::of(&view), image);
}

void TabStrip::tabImageChanged(CChildFrame* window, int image)
{
    const int index = tabs_->findWindow(window);
    if (index < 0)
        return;
    const int old = tabs_->image(index);
    tabs_->setImage(index, image);
    // Only a switch between some image and none changes a flat button's width. Example: -1 to 4
    // posts a relayout, 4 to 6 does not.
    if ((old < 0) != (image < 0) && store_.values().fbTab)
        frame_.post(WM_TABS_RELAYOUT, 0);
}

void TabStrip::pagesChanged()
{
    frame_.markPagesChanged();
}

void TabStrip::toggleLock(CChildFrame* window)
{
    if (!window)
        return;
    window->setLocked(!window->locked());
    // Image 4 when locked, else 6 when protected, else -1 (none). While the page loads, its image
    // is left alone.
    if (!window->view()->loading())
        setTabImage(window, window->locked() ? 4 : (window->isProtected() ? 6 : -1));
    frame_.post(WM_TABS_RELAYOUT, 0);
}

void TabStrip::setTabImage(CChildFrame* window, int image)
{
    // The view's image is set first, then the tab's.
    window->view()->setTabImage(image);
    tabImageChanged(window, image);
}

void TabStrip::stopWindow(CChildFrame* w)
{
    w->view()->browser()->stop();
    w->view()->stopped();
}

void TabStrip::editStickyName(CChildFrame* window)
{
    // The window can go away while the prompt waits, so it is held by a QPointer and checked
    // again, together with isClosed, before the name is used.
    const QPointer<CChildFrame> w(window);
    const auto name = prompter_.askText(frameText(kInputStickyName), w->stickyName());
    if (name && w && !w->isClosed()) {
        w->setStickyName(*name);
        windowTextChanged(w);
    }
}

void TabStrip::runClickAction(int index, int code)
{
    CChildFrame* w = tabs_->windowAt(index);
    if (!w)
        return;
    // Save As and Save HTML are that window's page commands, posted to its view so that they
    // run after the click has been handled.
    auto postToView = [w](int id) {
        QTimer::singleShot(0, w->view(), [view = w->view(), id] {
            if (const command::Command* c = view->commands().find(id))
                c->run();
        });
    };
    // 1 closes the window through close_, 2 and 3 save, 4 auto-saves, 5 toggles the lock; any
    // other code does nothing.
    switch (code) {
    case 1:
        // Nothing closes until the page-window list has set the closer.
        if (close_)
            close_(w);
        break;
    case 2: postToView(cmd::SaveAs); break;
    case 3: postToView(cmd::SaveHtml); break;
    case 4:
        // Auto Save of that tab's page: the tab menu's command, on this tab.
        QTimer::singleShot(0, &frame_, [this, window = QPointer<CChildFrame>(w)] {
            const int at = window ? tabs_->findWindow(window) : -1;
            if (at < 0)
                return;
            setRightClickedTab(at);
            frame_.runCommand(cmd::TabAutoSave);
        });
        break;
    case 5: toggleLock(w); break;
    default: break;
    }
}

void TabStrip::applyStyle()
{
    const settings::Settings& s = store_.values();
    // Flat buttons, or classic tabs whose selected tab is set in a heavier font.
    tabs_->setDocumentMode(s.fbTab);
    tabs_->setMultiLine(s.multiLineTab);
    // A nonzero tabPos puts the tabs above, zero below.
    tabs_->setShape(s.tabPos ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
    QFont font = tabs_->font();
    font.setWeight(s.fbTab ? QFont::Normal : QFont::DemiBold);
    tabs_->setFont(font);
    frame_.post(WM_TABS_RELAYOUT, 1);
}

void TabStrip::relayout(bool width)
{
    const settings::Settings& s = store_.values();
    // An empty style sheet lets the tabs size to their texts.
    if (!s.autoTab) {
        tabs_->setStyleSheet(QString());
    } else if (width) {
        // The parent's width is used when the bar has one. Example: classic tabs, width 805, 4
        // tabs, limits 40 to 200 give (805-5)/4 = 200; flat buttons give 805/4 - 11 = 190.
        const int barWidth = tabs_->parentWidget() ? tabs_->parentWidget()->width() : tabs_->width();
        const int w = autoTabWidth(s.fbTab, barWidth, tabs_->count(), s.minTabWidth, s.maxTabWidth);
        tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; }").arg(w));
    }
    // The band follows the number of rows, also when the tabs size to their texts.
    tabs_->layoutRows();
}

void TabStrip::advanceIconAnimation()
{
    frame_.setWindowIcon(animationFrame(animationFrame_));
    // The frame counts from 0 to kAnimationFrames-1 and then wraps; resetIcon starts it again at
    // 0.
    animationFrame_ = (animationFrame_ + 1) % kAnimationFrames;
}

void TabStrip::resetIcon()
{
    animationFrame_ = 0;
    frame_.setWindowIcon(QApplication::windowIcon());
}

}  // namespace frame
