#include "frame/PageStatusSink.h"

#include "frame/FrameTexts.h"

#include "frame/CMainFrame.h"
#include "frame/CStatusBarWithProgress.h"
#include "frame/FrameBars.h"
#include "frame/TabImages.h"
#include "page/CParavelView.h"

#include "command/CommandIds.h"
#include "page/ViewRules.h"
#include "ui/PlainText.h"

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

namespace frame {

PageStatusSink::PageStatusSink(CMainFrame& frame)
    : frame_(frame),
      progress_(static_cast<CStatusBarWithProgress*>(frame.statusBar())),
      securePane_(new QLabel),
      zoomPane_(new QToolButton),
      popupPane_(new QToolButton)
{
    // A pop-up the filter kept back: its address, and a click opens it this once.
    popupPane_->setObjectName(QStringLiteral("PopupPane"));
    popupPane_->setAutoRaise(true);
    popupPane_->hide();
    QObject::connect(popupPane_, &QToolButton::clicked, popupPane_, [this] {
        popupPane_->hide();
        if (openPopup_ && !blockedPopup_.isEmpty())
            openPopup_(blockedPopup_);
    });
    frame_.statusBar()->addPermanentWidget(popupPane_);
    // The page's zoom while it is not the normal one; a click resets it.
    zoomPane_->setObjectName(QStringLiteral("ZoomPane"));
    zoomPane_->setAutoRaise(true);
    zoomPane_->setToolTip(frameText(kZoomPaneTip));
    zoomPane_->hide();
    QObject::connect(zoomPane_, &QToolButton::clicked, zoomPane_, [this] { frame_.runCommand(cmd::ZoomReset); });
    frame_.statusBar()->addPermanentWidget(zoomPane_);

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
    if (!from.active())
        return;
    frame_.bars()->showAddress(address);
    // The notice belongs to the page that asked for the pop-up: another page in front ends it.
    if (popupPane_->isVisible() && address != blockedOn_)
        popupPane_->hide();
}

void PageStatusSink::showZoom(const page::CParavelView& from, double zoom, double normal)
{
    if (!from.active())
        return;
    const QString text = page::zoomPaneText(zoom, normal);
    zoomPane_->setText(text);
    zoomPane_->setVisible(!text.isEmpty());
}

void PageStatusSink::popupBlocked(const QString& address)
{
    blockedPopup_ = address;
    blockedOn_ = frame_.bars()->addressBox()->currentText();
    const QUrl url(address);
    const QString shown = url.host().isEmpty() ? address : url.host();
    // Addresses are the page's text: shown as they are (a '&' is no mnemonic) and cut short.
    popupPane_->setText(address.isEmpty() ? frameText(kPopupBlockedNoAddress)
                                          : ui::menuText(frameText(kPopupBlocked).arg(shown.left(60))));
    popupPane_->setToolTip(address.isEmpty() ? QString() : ui::plainToolTip(frameText(kPopupBlockedTip).arg(address)));
    popupPane_->setEnabled(!address.isEmpty());
    popupPane_->show();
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
    zoomPane_->setVisible(false);
    popupPane_->setVisible(false);
}

}  // namespace frame
