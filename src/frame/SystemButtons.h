#pragma once

#include <QList>
#include <QObject>

#include <array>

class QToolBar;
class QToolButton;

namespace command {
class CommandRouter;
}

namespace frame {

// The six system buttons of their band (previous, next, close all, minimise, restore,
// close): shown as `WinButtons` says, enabled as their commands allow (they follow the
// window count).
class SystemButtons : public QObject {
    Q_OBJECT
public:
    SystemButtons(QToolBar* band, const command::CommandRouter& router, QObject* parent = nullptr);

    void show(const std::array<bool, 6>& flags);
    void refresh();
    // The same once the window set has settled (a closing window is still the active one
    // until then).
    void refreshSoon();

private:
    const command::CommandRouter& router_;
    QList<QToolButton*> buttons_;
};

}  // namespace frame
