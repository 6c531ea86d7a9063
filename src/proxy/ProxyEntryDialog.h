#pragma once

#include "settings/Settings.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace proxy {

// "Proxy Server": the name, the server (or a web proxy's prefix) and the speed of one proxy.
class ProxyEntryDialog : public QDialog {
    Q_OBJECT
public:
    ProxyEntryDialog(const settings::ProxyRecord& start, QWidget* parent = nullptr);
    // The proxy as entered: the server trimmed, an empty name the server.
    settings::ProxyRecord record() const;

    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* serverEdit() const { return server_; }
    QComboBox* speedBox() const { return speed_; }

private:
    QLineEdit* name_;
    QLineEdit* server_;
    QComboBox* speed_;
};

}  // namespace proxy
