#pragma once

#include <QStatusBar>

namespace frame {

class ProgressPane;

// The main frame's status bar: the message area, then the active page's download progress
// in the first pane. The page's icon pane and the monitors add their panes after it.
class CStatusBarWithProgress : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBarWithProgress(QWidget* parent = nullptr);

    ProgressPane* progressPane() const { return progress_; }
    // 0 to 100 shows the bar at that value; a negative value (nothing loading) hides it.
    void showProgress(int percent);

private:
    ProgressPane* progress_;
};

}  // namespace frame
