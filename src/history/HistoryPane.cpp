/*
 * Builds the history side pane: a search field above a tree view of HistoryModel, and a list of
 * matches that takes the tree's place while the field holds text. Clicks and context menus become
 * calls on HistoryActions (opening a page, adding a favorite, showing a message through its
 * prompter) or on HistoryStore (deleting a URL, or the visits of a period or site). The pane never
 * edits the model itself: deletions go to the store, the tree follows the store's commits, and the
 * match list is searched again when the store announces a change. Menu actions carry command ids
 * as data, which runCommand and runPageCommand dispatch on.
 */
#include "history/HistoryPane.h"

#include "command/CommandIds.h"
#include "history/HistoryActions.h"
#include "history/HistoryModel.h"
#include "history/HistoryStore.h"
#include "history/HistoryTexts.h"
#include "ui/PlainText.h"
#include "ui/Prompter.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace history {

HistoryPane::HistoryPane(HistoryStore& store, HistoryActions& actions, QWidget* parent)
    : QWidget(parent),
      store_(store),
      actions_(actions),
      model_(new HistoryModel(store, this)),
      view_(new QTreeView(this)),
      search_(new QLineEdit(this)),
      results_(new QListWidget(this))
{
    model_->setIcons(style()->standardIcon(QStyle::SP_DirIcon), style()->standardIcon(QStyle::SP_FileIcon));
    view_->setModel(model_);
    view_->setHeaderHidden(true);
    view_->setUniformRowHeights(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With a custom policy the view emits customContextMenuRequested, handled by showMenu below,
    // and shows no menu of its own.
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    search_->setPlaceholderText(historyText(kSearchHint));
    search_->setClearButtonEnabled(true);
    layout->addWidget(search_);
    layout->addWidget(view_);
    layout->addWidget(results_);
    // The list starts hidden; search() swaps the visibility of tree and list each time the field's
    // text changes.
    results_->hide();
    results_->setUniformItemSizes(true);
    results_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(search_, &QLineEdit::textChanged, this, &HistoryPane::search);
    // Enter in the field opens the first match.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        // Only while matches are shown; row 0 is the most recently visited match. Passing false
        // for Ctrl leaves the choice of window to the setting.
        if (results_->isVisible() && results_->count() > 0)
            actions_.openPage(results_->item(0)->data(Qt::UserRole).toString(), false);
    });
    connect(results_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The Ctrl state is read from the application at click time, so a Ctrl-click asks for a
        // new page window; the URL comes from the UserRole that search() stored.
        actions_.openPage(item->data(Qt::UserRole).toString(), QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    });
    connect(results_, &QWidget::customContextMenuRequested, this, &HistoryPane::showResultMenu);
    // A visit or a deletion while the matches are shown: they are looked up again.
    connect(&store_, &HistoryStore::changed, this, [this] {
        // A hidden list means the field is empty and there is nothing to look up again.
        if (results_->isVisible())
            search();
    });
    connect(view_, &QTreeView::clicked, this, &HistoryPane::clicked);
    // A site's pages are read when it opens (the view asks only while it is on screen).
    connect(view_, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        // canFetchMore keeps a site node whose pages were already read from being read twice.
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

// Page items open their URL; period and site nodes toggle, and opening a site node triggers the
// fetch wired in the constructor.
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

void HistoryPane::search()
{
    // Trimming makes a field of spaces count as empty, which brings the tree back.
    const QString text = search_->text().trimmed();
    // Visibility is set before the early return, so clearing the field restores the tree and hides
    // an empty list.
    view_->setVisible(text.isEmpty());
    results_->setVisible(!text.isEmpty());
    results_->clear();
    if (text.isEmpty())
        return;
    const QIcon page = style()->standardIcon(QStyle::SP_FileIcon);
    // At most kMostResults (300) rows, in the store's order, most recently visited first.
    for (const PageRow& row : store_.search(text, kMostResults)) {
        // Titles and addresses are the pages' text: shown as plain text, never as markup.
        auto* item = new QListWidgetItem(page, row.title.isEmpty() ? row.url : row.title, results_);
        item->setData(Qt::UserRole, row.url);
        // The stored title, possibly empty, is kept apart from the shown text so that Add to
        // Favorites gets the real title, not the URL.
        item->setData(Qt::UserRole + 1, row.title);
        item->setToolTip(ui::plainToolTip(row.url));
    }
}

QMenu* HistoryPane::pageMenu()
{
    // A new menu on each call, parented to the pane; both callers delete it after exec.
    auto* menu = new QMenu(this);
    auto add = [&](const char* text, int id) { menu->addAction(historyText(text))->setData(id); };
    add(kAddToFavorites, cmd::HistoryAddToFavorites);
    add(kDelete, cmd::HistoryUrlDelete);
    menu->addSeparator();
    add(kProperties, cmd::HistoryProperties);
    return menu;
}

QMenu* HistoryPane::menuFor(const QModelIndex& index)
{
    if (model_->kind(index) == HistoryModel::PageItem)
        return pageMenu();
    auto* menu = new QMenu(this);
    menu->addAction(historyText(kDelete))->setData(cmd::HistoryFolderDelete);
    return menu;
}

void HistoryPane::showResultMenu(const QPoint& at)
{
    QListWidgetItem* item = results_->itemAt(at);
    if (!item)
        return;
    const QString url = item->data(Qt::UserRole).toString();
    const QString title = item->data(Qt::UserRole + 1).toString();
    QMenu* menu = pageMenu();
    // exec runs its own event loop until the menu closes; it returns null when the menu is
    // dismissed.
    QAction* chosen = menu->exec(results_->viewport()->mapToGlobal(at));
    if (chosen)
        runPageCommand(chosen->data().toInt(), url, title);
    delete menu;
}

void HistoryPane::showMenu(const QPoint& at)
{
    // A persistent index, because store commits can reach the model while exec runs; if that
    // removes the node, the index becomes invalid and the check after exec skips the command.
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
        // The period's Julian days (first, last); for the period holding today, last is the
        // largest qint64, so visits dated later are deleted too.
        const auto days = model_->days(index);
        store_.removeDays(days.first, days.second,
                          model_->kind(index) == HistoryModel::SiteNode ? model_->site(index) : QString());
        break;
    }
    default:
        // Every other id is a page command, run with the item's URL and stored title.
        runPageCommand(id, model_->url(index), model_->title(index));
        break;
    }
}

void HistoryPane::runPageCommand(int id, const QString& url, const QString& title)
{
    switch (id) {
    case cmd::HistoryUrlDelete:
        store_.removeUrl(url);
        break;
    case cmd::HistoryAddToFavorites:
        actions_.addToFavorites(url, title);
        break;
    case cmd::HistoryProperties:
        showProperties(url);
        break;
    default:
        break;
    }
}

void HistoryPane::showProperties(const QString& url)
{
    store_.flush();  // the visit just made is counted too
    const std::optional<UrlInfo> info = store_.info(url);
    // The URL may have been deleted meanwhile; then no message is shown.
    if (!info)
        return;
    // The last visit is formatted in the user's locale, long format.
    const QString when = QLocale().toString(info->lastVisit, QLocale::LongFormat);
    actions_.prompter().inform(
        historyText(kPropertiesText).arg(info->url, info->title, when, QString::number(info->visits)));
}

}  // namespace history
