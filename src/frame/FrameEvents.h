#pragma once

#include <QEvent>
#include <QVariant>

namespace frame {

// The frame's private messages. They are posted as events, so that each runs after the
// handler that asked for it has returned.
enum FrameMessage {
    WM_OPEN_HANDOVER = 0x1400,
    WM_REBUILD_FAVORITES_MENU = 0x1401,
    WM_TABS_RELAYOUT = 0x1402,
    WM_TABS_REFRESH_TIPS = 0x1403,
    WM_RELOAD_TOOLBAR_IMAGES = 0x1404,
    WM_TAB_ACTIVATE = 0x1405,
    WM_FINISH_STARTUP = 0x1406,
    WM_TAB_SYNC_SELECTION = 0x1407,
    WM_TRAY_NOTIFY = 0x403,
};

class FrameEvent : public QEvent {
public:
    static QEvent::Type typeOf(FrameMessage m) { return static_cast<QEvent::Type>(QEvent::User + m); }

    FrameEvent(FrameMessage message, QVariant param = {})
        : QEvent(typeOf(message)), message_(message), param_(std::move(param))
    {
    }
    FrameMessage message() const { return message_; }
    const QVariant& param() const { return param_; }

    static bool isFrameEvent(const QEvent* e)
    {
        const int t = e->type() - QEvent::User;
        return t == WM_TRAY_NOTIFY || (t >= WM_OPEN_HANDOVER && t <= WM_TAB_SYNC_SELECTION);
    }

private:
    FrameMessage message_;
    QVariant param_;
};

}  // namespace frame
