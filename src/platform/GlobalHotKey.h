#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace platform {

// The boss key, Alt + the key left of 1, grabbed for the whole X11 session so that it works
// while the program is hidden. Where there is no X11 display (Wayland without XWayland, no
// display at all) register() fails and the menu's own shortcut is all there is.
class GlobalHotKey : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit GlobalHotKey(QObject* parent = nullptr);
    ~GlobalHotKey() override;

    bool registerKey();
    void unregisterKey();
    bool registered() const { return keycode_ != 0; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void pressed();

private:
    void grab(bool on);

    unsigned char keycode_ = 0;
};

}  // namespace platform
