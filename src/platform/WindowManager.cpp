/*
 * Asks the X server, through the xcb connection Qt already holds, whether the root window carries
 * a _NET_SUPPORTING_WM_CHECK property that holds a window; without an X11 connection the answer is
 * always true.
 */
#include "platform/WindowManager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Interns the atom with only_if_exists set to 1, so an atom that no client has created comes back
// as XCB_ATOM_NONE instead of being made; xcb allocates the reply with malloc, so it is freed with
// free.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

}  // namespace

bool windowManagerRuns()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    // No X11 connection (another platform, or no application object): a window manager is assumed.
    if (!c)
        return true;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    if (!screen || check == XCB_ATOM_NONE)
        return false;
    // Reads at most one 32-bit item of type WINDOW from the root window; a value of four or more
    // bytes means the property is set.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool present = reply && xcb_get_property_value_length(reply) >= 4;
    std::free(reply);
    return present;
}

}  // namespace platform
