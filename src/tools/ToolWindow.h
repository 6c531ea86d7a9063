#pragma once

#include <QWidget>

#include <functional>

namespace tools {

// A modeless window of the page tools that tells when it closes, so that its place is kept.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(QWidget* parent);

    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace tools
