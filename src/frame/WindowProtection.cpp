/*
 * Keeps the password protection of page windows. switchProtection asks for a password, turns
 * protection on or off, and keeps the count of protected windows that anyProtected reads and
 * closed lowers. askToLetIn and letIn record the one window let in last, and letInAlready compares
 * a window against it. A password the user chose to remember stays in memory and fills the next
 * protection question.
 */
#include "frame/WindowProtection.h"

#include "frame/FrameTexts.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/PageWindowList.h"
#include "frame/TabStrip.h"
#include "page/CParavelView.h"
#include "ui/Prompter.h"

namespace frame {

void WindowProtection::toggle(CChildFrame* window)
{
    // When the switch fails, or the page is still loading, the tab image is left as it is.
    if (!switchProtection(window) || window->view()->loading())
        return;
    tabs_.setTabImage(window, window->isProtected() ? 6 : (window->locked() ? 4 : -1));
}

void WindowProtection::refuseMinimize()
{
    prompter_.inform(frameText(kProtectedMinimize));
}

bool WindowProtection::switchProtection(CChildFrame* window)
{
    // The question can run while the window closes, so the window is checked again afterwards.
    const QPointer<CChildFrame> w(window);
    const auto answer = prompter_.askProtectPassword(rememberedPassword_, rememberPassword_);
    if (!answer || !w || w->isClosed())
        return false;
    auto remember = [this, &answer] {
        rememberPassword_ = answer->remember;
        if (answer->remember)
            rememberedPassword_ = answer->password;
    };
    if (!w->isProtected()) {
        // An empty password never turns protection on.
        if (answer->password.isEmpty())
            return false;
        remember();
        w->protect(answer->password);
        ++protectedCount_;
        return true;
    }
    if (answer->password == w->password()) {
        remember();
        w->unprotect();
        --protectedCount_;
        return true;
    }
    // Only a wrong password for switching protection off reaches this point.
    prompter_.inform(frameText(kPasswordIncorrect));
    return false;
}

bool WindowProtection::askToLetIn(CChildFrame* window)
{
    const QPointer<CChildFrame> guard(window);
    const auto password = prompter_.askPassword(frameText(kInputPassword));
    // The window may have gone while the question was open.
    if (!guard)
        return false;
    if (password && *password == window->password()) {
        // Only a right password lets the window in; a wrong one must not let the next
        // attempt through without asking.
        lastAccepted_ = window;
        return true;
    }
    if (password)
        prompter_.inform(frameText(kPasswordIncorrect));
    return false;
}

bool WindowProtection::letIn(CChildFrame* window, const QString& password)
{
    if (!window || window->password() != password)
        return false;
    lastAccepted_ = window;
    return true;
}

bool WindowProtection::letInAlready(const CChildFrame* window) const
{
    return window == lastAccepted_;
}

void WindowProtection::closed(const CChildFrame* window)
{
    if (window->isProtected())
        --protectedCount_;
}

}  // namespace frame
