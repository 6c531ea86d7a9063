#include "frame/PageStatusSink.h"

#include "frame/FrameTexts.h"

#include "frame/CMainFrame.h"
#include "frame/CStatusBarWithProgress.h"
#include "frame/FrameBars.h"
#include "frame/TabImages.h"
#include "page/CParavelView.h"

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>

namespace frame {

PageStatusSink::PageStatusSink(CMainFrame& frame)
    : frame_(frame), progress_(static_cast<CStatusBarWithProgress*>(frame.statusBar())), securePane_(new QLabel)
{
    // The secure pane: a padlock while the active page came over https.
    securePane_->setObjectName(QStringLiteral("SecurePane"));
    securePane_->setPixmap(tabImageIcon(4).pixmap(11, 9));
    securePane_->setToolTip(frameText(kSecureConnection));
    securePane_->hide();
    frame_.statusBar()->addPermanentWidget(securePane_);
}

void PageStatusSink::showStatusText(const page::CParavelView& from, const QString& text)
{
    if (from.active())
        frame_.statusBar()->showMessage(text);
}

void PageStatusSink::showProgress(const page::CParavelView& from, int percent)
{
    if (!from.active())
        return;
    progress_->showProgress(percent);
}

void PageStatusSink::showAddress(const page::CParavelView& from, const QString& address)
{
    if (from.active())
        frame_.bars()->showAddress(address);
}

void PageStatusSink::showSecure(const page::CParavelView& from, bool secure)
{
    if (from.active())
        securePane_->setVisible(secure);
}

void PageStatusSink::focusAddressBox(const page::CParavelView& from)
{
    if (from.active() && !frame_.bars()->addressBox()->hasFocus())  // what is being typed there stays as it is
        frame_.bars()->focusAddressBox();
}

void PageStatusSink::showMessage(const QString& text)
{
    frame_.statusBar()->showMessage(text);
}

void PageStatusSink::clear()
{
    frame_.bars()->addressBox()->setEditText(QString());
    securePane_->setVisible(false);
}

}  // namespace frame
