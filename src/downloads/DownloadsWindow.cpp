/*
 * Shows the download list in its own window: a line naming where files go, the table of transfers,
 * and buttons to cancel, retry, open a file or show its folder. Every button acts on the current
 * row and asks DownloadList whether the action applies; updateButtons asks again whenever the
 * current row or any row's data changes. A delegate draws the progress cell of running rows as a
 * bar.
 */
#include "downloads/DownloadsWindow.h"

#include "downloads/DownloadNames.h"

#include "downloads/DownloadTexts.h"
#include "downloads/DownloadList.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace downloads {

namespace {

// The progress column as a bar while a file is fetched; its text otherwise.
class ProgressDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cast relies on this delegate being set only on a view whose model is a DownloadList.
        const auto* list = static_cast<const DownloadList*>(index.model());
        if (list->at(index.row()).state != Transfer::State::Running) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const int percent = index.data(DownloadList::PercentRole).toInt();
        QStyleOptionProgressBar bar;
        // Shrunk by 2 pixels on each side so the bars of neighbouring rows do not touch.
        bar.rect = option.rect.adjusted(2, 2, -2, -2);
        bar.minimum = 0;
        bar.maximum = percent < 0 ? 0 : 100;  // a busy bar while the size is not known
        bar.progress = percent < 0 ? 0 : percent;
        // The bar's text is the cell's display text, such as "25 %" or "Downloading".
        bar.text = index.data().toString();
        bar.textVisible = true;
        bar.state = option.state | QStyle::State_Horizontal;
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
    }
};

}  // namespace

DownloadsWindow::DownloadsWindow(DownloadList& list, platform::Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), list_(list), shell_(shell), place_(new QLabel(this)), view_(new QTreeView(this)),
      cancel_(new QPushButton(downloadsText(kCancel), this)), retry_(new QPushButton(downloadsText(kRetry), this)),
      open_(new QPushButton(downloadsText(kOpen), this)), folder_(new QPushButton(downloadsText(kShowInFolder), this))
{
    setObjectName(QStringLiteral("downloads"));
    setWindowTitle(downloadsText(kDownloadsTitle));
    // The window can be shown for a new download without taking focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    view_->setModel(&list_);
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setItemDelegateForColumn(DownloadList::Progress, new ProgressDelegate(view_));
    view_->header()->setStretchLastSection(false);
    view_->header()->setSectionResizeMode(DownloadList::File, QHeaderView::Stretch);
    view_->setColumnWidth(DownloadList::Size, 150);
    view_->setColumnWidth(DownloadList::Progress, 130);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cancel_, retry_, open_, folder_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    place_->setTextFormat(Qt::PlainText);
    place_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Starts with the default download folder; showFolder with asked set gives the text for when
    // the user picks a place each time.
    showFolder(DownloadNames::folder(), false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place_);
    layout->addWidget(view_);
    layout->addLayout(buttons);
    resize(640, 300);

    connect(cancel_, &QPushButton::clicked, this, [this] { list_.cancel(selectedRow()); });
    connect(retry_, &QPushButton::clicked, this, [this] { list_.retry(selectedRow()); });
    connect(open_, &QPushButton::clicked, this, [this] {
        // The check is repeated at click time, since the file may have gone after the buttons were
        // last updated.
        if (list_.canOpen(selectedRow()))
            shell_.open(list_.filePath(selectedRow()));
    });
    connect(folder_, &QPushButton::clicked, this, [this] {
        // The folder is shown only for a finished download whose file still exists, as with Open.
        if (list_.canOpen(selectedRow()))
            shell_.open(list_.at(selectedRow()).folder);
    });
    // A double click goes through the Open button, so the same canOpen check applies.
    connect(view_, &QTreeView::doubleClicked, open_, &QPushButton::click);
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DownloadsWindow::updateButtons);
    connect(&list_, &DownloadList::dataChanged, this, &DownloadsWindow::updateButtons);
    updateButtons();
}

void DownloadsWindow::showFolder(const QString& folder, bool asked)
{
    place_->setText(downloadsText(asked ? kAskedEachTime : kSavedIn).arg(QDir::toNativeSeparators(folder)));
}

QString DownloadsWindow::folderText() const
{
    return place_->text();
}

// Selects the row and brings the window up, restoring it first when minimized.
void DownloadsWindow::showRow(int row)
{
    view_->setCurrentIndex(list_.index(row, 0));
    if (isMinimized())
        showNormal();
    show();
    raise();
}

int DownloadsWindow::selectedRow() const
{
    const QModelIndex current = view_->currentIndex();
    // -1 with no current row, which every can... check of DownloadList refuses.
    return current.isValid() ? current.row() : -1;
}

void DownloadsWindow::updateButtons()
{
    const int row = selectedRow();
    cancel_->setEnabled(list_.canCancel(row));
    retry_->setEnabled(list_.canRetry(row));
    open_->setEnabled(list_.canOpen(row));
    folder_->setEnabled(list_.canOpen(row));
}

}  // namespace downloads
