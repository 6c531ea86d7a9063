/*
 * Grabs Alt plus the kGrave key on the X11 root window and turns its presses into pressed().
 * registerKey looks up the keycode, grabs it under each kIgnored combination and installs the
 * object as a native event filter. nativeEventFilter matches key presses against keycode_.
 * unregisterKey undoes both and clears keycode_, which doubles as the registered flag.
 */
#include "platform/GlobalHotKey.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace platform {

namespace {

constexpr xcb_keysym_t kGrave = 0x60;  // the key left of 1 on most layouts
constexpr uint16_t kAlt = XCB_MOD_MASK_1;
// Caps Lock and Num Lock must not stop the key from working.
constexpr uint16_t kIgnored[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

xcb_connection_t* connection()
{
    // Null when there is no application object or its platform is not X11; each caller then gives
    // up.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : 0;
}

// The keycode that produces `sym` without modifiers.
unsigned char keycodeFor(xcb_connection_t* c, xcb_keysym_t sym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, static_cast<xcb_keycode_t>(first), count), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perCode = reply->keysyms_per_keycode;
    unsigned char found = 0;
    // Only column 0 of each keycode's row of perCode keysyms is compared, and the loop stops at
    // the first match, so the lowest matching keycode wins.
    for (int i = 0; i < count && !found; ++i) {
        if (syms[i * perCode] == sym)
            found = static_cast<unsigned char>(first + i);
    }
    free(reply);
    return found;
}

}  // namespace

GlobalHotKey::GlobalHotKey(QObject* parent) : QObject(parent) {}

GlobalHotKey::~GlobalHotKey()
{
    unregisterKey();
}

void GlobalHotKey::grab(bool on)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_window_t root = rootWindow(c);
    // A key grab matches the modifier set exactly, so each Caps/Num Lock combination needs a grab
    // of its own; ungrabbing walks the same list.
    for (uint16_t extra : kIgnored) {
        if (on)
            xcb_grab_key(c, 1, root, kAlt | extra, keycode_, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        else
            xcb_ungrab_key(c, keycode_, root, kAlt | extra);
    }
    xcb_flush(c);
}

bool GlobalHotKey::registerKey()
{
    if (keycode_)
        return true;
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    keycode_ = keycodeFor(c, kGrave);
    if (!keycode_)
        return false;
    grab(true);
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

void GlobalHotKey::unregisterKey()
{
    if (!keycode_)
        return;
    grab(false);
    // Checked because the destructor can run after the application object is gone.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    keycode_ = 0;
}

bool GlobalHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !keycode_)
        return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    // The top bit of response_type marks events sent by another client; masking it lets those
    // presses through too.
    if ((ev->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(ev);
    // The state only has to include Alt; returning true swallows the event so it reaches no
    // window.
    if (key->detail != keycode_ || !(key->state & kAlt))
        return false;
    emit pressed();
    return true;
}

}  // namespace platform
