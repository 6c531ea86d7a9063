/*
 * Status bar with a progress pane, hidden until a percentage of 0 or more arrives; a negative
 * value hides it again.
 */
#include "frame/CStatusBarWithProgress.h"

#include "frame/ProgressPane.h"

namespace frame {

CStatusBarWithProgress::CStatusBarWithProgress(QWidget* parent) : QStatusBar(parent), progress_(new ProgressPane)
{
    progress_->hide();
    addPermanentWidget(progress_);
}

void CStatusBarWithProgress::showProgress(int percent)
{
    progress_->setVisible(percent >= 0);
    if (percent >= 0)
        progress_->setValue(percent);
}

}  // namespace frame
