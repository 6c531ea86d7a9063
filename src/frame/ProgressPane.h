#pragma once

#include <QProgressBar>

namespace frame {

// The download progress of the active page: a bar painted here, with its percentage written
// over it, so that it looks the same under every style.
class ProgressPane : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressPane(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace frame
