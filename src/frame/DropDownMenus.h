#pragma once

#include <QMap>
#include <QMenu>
#include <QObject>
#include <QPointer>

namespace frame {

// The drop-down menus that rooms make for tool bar buttons of their own commands (the travel
// history, the proxy list), by command. The tool bar takes them from here each time it is
// built, so that a rebuild keeps them, and hears of the ones that come after it was built.
class DropDownMenus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void set(int command, QMenu* menu)
    {
        menus_.insert(command, menu);
        emit added(command);
    }
    QMenu* menu(int command) const { return menus_.value(command); }

signals:
    void added(int command);

private:
    QMap<int, QPointer<QMenu>> menus_;
};

}  // namespace frame
