#include "frame/FramePlacement.h"

#include "command/CommandIds.h"
#include "frame/FrameBars.h"
#include "frame/FrameGeometry.h"
#include "frame/PageWindows.h"
#include "platform/WindowManager.h"

#include <QMainWindow>
#include <QScreen>

namespace frame {

namespace {

// The bars full screen hides and brings back.
const int kFullScreenBars[] = {cmd::LinksBar, cmd::FavoritesBar, cmd::ExternalToolBar, cmd::AddressBar,
                               cmd::StatusBar};

}  // namespace

FramePlacement::FramePlacement(QMainWindow& frame, settings::SettingsStore& store, FrameBars& bars,
                               PageWindows* const& pages)
    : frame_(frame), store_(store), bars_(bars), pages_(pages)
{
}

void FramePlacement::showAtStart()
{
    const settings::Settings& v = store_.values();
    frame_.setGeometry(frameStartRect(QRect(v.left, v.top, v.width, v.height), availableArea()));
    if (v.zoomed)
        showMaximised();
    else
        frame_.show();
}

QRect FramePlacement::availableArea() const
{
    return frame_.screen() ? frame_.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
}

void FramePlacement::showMaximised()
{
    frame_.showMaximized();
    // Without a window manager nobody sizes a maximised window, and the window system may
    // report it as normal again: the frame covers the free area itself and remembers that
    // it is maximised (its own rectangle stays the stored one).
    coversArea_ = !platform::windowManagerRuns();
    if (coversArea_)
        frame_.setGeometry(availableArea());
}

bool FramePlacement::maximised() const
{
    return frame_.isMaximized() || (coversArea_ && !frame_.isMinimized() && !fullScreen_.active);
}

void FramePlacement::enterFullScreen()
{
    if (pages_ && pages_->hasActive())
        goFullScreen();
}

void FramePlacement::startInFullScreen()
{
    goFullScreen();
}

void FramePlacement::goFullScreen()
{
    if (fullScreen_.active)
        return;
    fullScreen_.bars.clear();
    for (int id : kFullScreenBars) {
        fullScreen_.bars.append({id, bars_.isBandVisible(id)});
        bars_.setBandVisible(id, false);
    }
    fullScreen_.geometry = frame_.normalGeometry();
    fullScreen_.wasMaximised = maximised();
    fullScreen_.childWasMaximised = -1;
    if (pages_ && pages_->hasActive()) {
        fullScreen_.childWasMaximised = pages_->activeIsMaximised() ? 1 : 0;
        pages_->setActiveMaximised(true);
    }
    // Without a window manager nobody resizes a full-screen window: cover the screen first
    // (a geometry set afterwards would end the full-screen state).
    if (QScreen* s = frame_.screen())
        frame_.setGeometry(s->geometry());
    frame_.showFullScreen();
    fullScreen_.active = true;
    store_.values().fullScreen = true;
}

void FramePlacement::leaveFullScreen(bool clearFlag)
{
    if (!fullScreen_.active)
        return;
    if (fullScreen_.wasMaximised) {
        showMaximised();
    } else {
        coversArea_ = false;
        frame_.showNormal();
    }
    for (const auto& [id, visible] : fullScreen_.bars)
        bars_.setBandVisible(id, visible);
    if (!fullScreen_.wasMaximised && fullScreen_.geometry.isValid())
        frame_.setGeometry(fullScreen_.geometry);
    if (pages_ && fullScreen_.childWasMaximised >= 0)
        pages_->setActiveMaximised(fullScreen_.childWasMaximised == 1);
    fullScreen_.active = false;
    if (clearFlag)
        store_.values().fullScreen = false;
}

void FramePlacement::fillCloseState(settings::CloseState& state) const
{
    state.show = maximised()            ? settings::CloseState::Maximised
                 : frame_.isMinimized() ? settings::CloseState::Minimised
                                        : settings::CloseState::Normal;
    const QRect r = frame_.normalGeometry().isValid() ? frame_.normalGeometry() : frame_.geometry();
    state.top = r.top();
    state.left = r.left();
    state.width = r.width();
    state.height = r.height();
}

}  // namespace frame
