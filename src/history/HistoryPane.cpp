#include "history/HistoryPane.h"

#include "command/CommandIds.h"
#include "history/HistoryActions.h"
#include "history/HistoryModel.h"
#include "history/HistoryStore.h"
#include "history/HistoryTexts.h"
#include "ui/Prompter.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace history {

HistoryPane::HistoryPane(HistoryStore& store, HistoryActions& actions, QWidget* parent)
    : QWidget(parent), store_(store), actions_(actions), model_(new HistoryModel(store, this)), view_(new QTreeView(this))
{
    model_->setIcons(style()->standardIcon(QStyle::SP_DirIcon), style()->standardIcon(QStyle::SP_FileIcon));
    view_->setModel(model_);
    view_->setHeaderHidden(true);
    view_->setUniformRowHeights(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QTreeView::clicked, this, &HistoryPane::clicked);
    // A site's pages are read when it opens (the view asks only while it is on screen).
    connect(view_, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (model_->canFetchMore(index))
            model_->fetchMore(index);
    });
    connect(view_, &QWidget::customContextMenuRequested, this, &HistoryPane::showMenu);
}

HistoryPane::~HistoryPane() = default;

QString HistoryPane::title()
{
    return historyText(kPaneTitle);
}

void HistoryPane::refresh()
{
    model_->reload();
}

void HistoryPane::clicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (model_->kind(index) == HistoryModel::PageItem) {
        actions_.openPage(model_->url(index), QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
        return;
    }
    view_->setExpanded(index, !view_->isExpanded(index));
}

QMenu* HistoryPane::menuFor(const QModelIndex& index)
{
    auto* menu = new QMenu(this);
    auto add = [&](const char* text, int id) { menu->addAction(historyText(text))->setData(id); };
    if (model_->kind(index) == HistoryModel::PageItem) {
        add(kAddToFavorites, cmd::HistoryAddToFavorites);
        add(kDelete, cmd::HistoryUrlDelete);
        menu->addSeparator();
        add(kProperties, cmd::HistoryProperties);
    } else {
        add(kDelete, cmd::HistoryFolderDelete);
    }
    return menu;
}

void HistoryPane::showMenu(const QPoint& at)
{
    const QPersistentModelIndex index = view_->indexAt(at);
    if (!index.isValid())
        return;
    QMenu* menu = menuFor(index);
    QAction* chosen = menu->exec(view_->viewport()->mapToGlobal(at));
    if (chosen && index.isValid())
        runCommand(chosen->data().toInt(), index);
    delete menu;
}

void HistoryPane::runCommand(int id, const QModelIndex& index)
{
    if (!index.isValid())
        return;
    switch (id) {
    case cmd::HistoryFolderDelete: {
        const auto days = model_->days(index);
        store_.removeDays(days.first, days.second,
                          model_->kind(index) == HistoryModel::SiteNode ? model_->site(index) : QString());
        break;
    }
    case cmd::HistoryUrlDelete:
        store_.removeUrl(model_->url(index));
        break;
    case cmd::HistoryAddToFavorites:
        actions_.addToFavorites(model_->url(index), model_->title(index));
        break;
    case cmd::HistoryProperties:
        showProperties(index);
        break;
    default:
        break;
    }
}

void HistoryPane::showProperties(const QModelIndex& index)
{
    store_.flush();  // the visit just made is counted too
    const std::optional<UrlInfo> info = store_.info(model_->url(index));
    if (!info)
        return;
    const QString when = QLocale().toString(info->lastVisit, QLocale::LongFormat);
    actions_.prompter().inform(
        historyText(kPropertiesText).arg(info->url, info->title, when, QString::number(info->visits)));
}

}  // namespace history
