#pragma once

#include <QPointer>
#include <QString>

namespace ui {
class Prompter;
}

namespace frame {

class CChildFrame;
class TabStrip;

// The password protection of page windows: switching it on and off, the question a protected
// window asks when it comes in front, and the one window let in last.
class WindowProtection {
public:
    WindowProtection(ui::Prompter& prompter, TabStrip& tabs) : prompter_(prompter), tabs_(tabs) {}

    // Asks for a password and switches the window's protection.
    void toggle(CChildFrame* window);
    // Says why no window may be minimised or restored now.
    void refuseMinimize();
    // Asks the window's password; true when the right one was given (the window is let in).
    bool askToLetIn(CChildFrame* window);
    // True when `password` is the window's; the window is then let in.
    bool letIn(CChildFrame* window, const QString& password);
    bool letInAlready(const CChildFrame* window) const;
    bool anyProtected() const { return protectedCount_ > 0; }
    // A protected window went away.
    void closed(const CChildFrame* window);

private:
    bool switchProtection(CChildFrame* window);

    ui::Prompter& prompter_;
    TabStrip& tabs_;
    QPointer<CChildFrame> lastAccepted_;
    int protectedCount_ = 0;
    QString rememberedPassword_;  // in memory only, for this session
    bool rememberPassword_ = false;
};

}  // namespace frame
