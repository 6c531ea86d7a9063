/*
 * The Set Proxy Server dialog builds its widgets once, wires them to the ProxyListEditor, and
 * redraws from the editor after each change: every button handler calls an editor method, then
 * fillCategories or fillProxies with the row that method returns. The filling_ flag is raised
 * while the views are rebuilt, so the selection and edit signals those rebuilds emit are not
 * passed to the editor as user changes. Name edits, the bypass line and the two check boxes reach
 * the editor as they happen. Entry dialogs and questions go through the Prompter. A proxy dragged
 * onto a category row is caught by an event filter on the category list's viewport and becomes
 * dropOn.
 */
#include "proxy/ProxyDialog.h"

#include "proxy/ProxyEntryDialog.h"
#include "proxy/ProxyTexts.h"
#include "ui/Prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace proxy {

namespace {

// The 9 × 9 marks of the category list: a filled square for proxy servers, a ring for web
// proxies and translators.
QIcon categoryIcon(bool webProxies)
{
    // The pixmap starts transparent so only the mark shows; the 8 × 8 ellipse spans the whole 9
    // pixels, and the 7 × 7 square leaves a one-pixel border.
    QPixmap pixmap(9, 9);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::darkBlue);
    if (webProxies)
        p.drawEllipse(0, 0, 8, 8);
    else
        p.fillRect(1, 1, 7, 7, Qt::darkBlue);
    return QIcon(pixmap);
}

// A tool button showing only an arrow, owned by the parent widget.
QToolButton* arrow(Qt::ArrowType type, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    return b;
}

}  // namespace

ProxyDialog::ProxyDialog(ProxyListEditor& editor, ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent), editor_(editor), prompter_(prompter), categories_(new QListWidget(this)),
      proxies_(new QTreeWidget(this)), bypass_(new QLineEdit(this)),
      useProxy_(new QCheckBox(proxyText(kUseProxyServer), this)),
      useWebProxy_(new QCheckBox(proxyText(kUseWebProxy), this))
{
    setWindowTitle(proxyText(kSetProxyServer));
    resize(620, 380);
    proxies_->setHeaderLabels({proxyText(kNameColumn), proxyText(kProxyColumn), proxyText(kSpeedColumn)});
    proxies_->setRootIsDecorated(false);
    proxies_->setColumnWidth(0, 110);
    // 175 = 110 + 45 for the other two columns plus 20 to spare; e.g. a 400-pixel tree gives the
    // address column 225, and a narrow one still gives 80.
    proxies_->setColumnWidth(1, std::max(80, proxies_->width() - 175));
    proxies_->setColumnWidth(2, 45);
    // Editing starts on F2 or on a click on an already selected item, so a single click only
    // selects.
    proxies_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    proxies_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Proxies can be dragged out to the category list, but the tree itself takes no drops.
    proxies_->setDragEnabled(true);
    proxies_->setDragDropMode(QAbstractItemView::DragOnly);
    categories_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Drag events arrive at the viewport, so it must accept drops too; the filter installed on it
    // decides which drops are taken.
    categories_->setAcceptDrops(true);
    categories_->viewport()->setAcceptDrops(true);
    categories_->viewport()->installEventFilter(this);
    bypass_->setToolTip(proxyText(kBypassTip));
    // The boxes are set before the toggled connections below exist, so this does not write back to
    // the editor.
    useProxy_->setChecked(editor_.useProxy);
    useWebProxy_->setChecked(editor_.useWebProxy);

    auto* newCat = new QPushButton(proxyText(kNew), this);
    auto* delCat = new QPushButton(proxyText(kDelete), this);
    auto* newProxyButton = new QPushButton(proxyText(kNew), this);
    auto* modify = new QPushButton(proxyText(kModify), this);
    auto* delProxy = new QPushButton(proxyText(kDelete), this);
    QToolButton* catUp = arrow(Qt::UpArrow, this);
    QToolButton* catDown = arrow(Qt::DownArrow, this);
    QToolButton* proxyUp = arrow(Qt::UpArrow, this);
    QToolButton* proxyDown = arrow(Qt::DownArrow, this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    // Categories take columns 0–3 and proxies take columns 4–8, each with its buttons in the row
    // below; only column 4 stretches, so extra width goes to the proxy side.
    auto* grid = new QGridLayout(this);
    grid->addWidget(categories_, 0, 0, 1, 4);
    grid->addWidget(newCat, 1, 0);
    grid->addWidget(delCat, 1, 1);
    grid->addWidget(catUp, 1, 2);
    grid->addWidget(catDown, 1, 3);
    grid->addWidget(proxies_, 0, 4, 1, 5);
    grid->addWidget(newProxyButton, 1, 4);
    grid->addWidget(modify, 1, 5);
    grid->addWidget(delProxy, 1, 6);
    grid->addWidget(proxyUp, 1, 7);
    grid->addWidget(proxyDown, 1, 8);
    auto* bypassLabel = new QLabel(proxyText(kBypassLabel), this);
    bypassLabel->setToolTip(proxyText(kBypassTip));
    grid->addWidget(bypassLabel, 2, 0, 1, 9);
    grid->addWidget(bypass_, 3, 0, 1, 9);
    grid->addWidget(useProxy_, 4, 0, 1, 4);
    grid->addWidget(useWebProxy_, 4, 4, 1, 3);
    grid->addWidget(buttons, 5, 0, 1, 9);
    grid->setColumnStretch(4, 1);

    connect(newCat, &QPushButton::clicked, this, &ProxyDialog::newCategory);
    connect(delCat, &QPushButton::clicked, this, &ProxyDialog::deleteCategory);
    connect(catUp, &QToolButton::clicked, this, [this] { moveCategory(-1); });
    connect(catDown, &QToolButton::clicked, this, [this] { moveCategory(1); });
    connect(newProxyButton, &QPushButton::clicked, this, &ProxyDialog::newProxy);
    connect(modify, &QPushButton::clicked, this, &ProxyDialog::modifyProxy);
    connect(delProxy, &QPushButton::clicked, this, &ProxyDialog::deleteProxy);
    connect(proxyUp, &QToolButton::clicked, this, [this] { moveProxy(-1); });
    connect(proxyDown, &QToolButton::clicked, this, [this] { moveProxy(1); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(useProxy_, &QCheckBox::toggled, this, [this](bool on) { editor_.useProxy = on; });
    connect(useWebProxy_, &QCheckBox::toggled, this, [this](bool on) { editor_.useWebProxy = on; });
    connect(bypass_, &QLineEdit::textEdited, this, [this](const QString& text) { editor_.setBypass(text); });
    // clear() and setCurrentRow() in fillCategories emit this, and the guard ignores them; a real
    // choice shows that category and selects the row of its chosen proxy or prefix.
    connect(categories_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_)
            return;
        editor_.showCategory(row);
        fillProxies(editor_.rowOfCurrent());
    });
    connect(categories_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!filling_)
            editor_.renameCategory(categories_->row(item), item->text());
    });
    // Picking a row makes its address the editor's proxy, or the editor's prefix in a web-proxy
    // category.
    connect(proxies_, &QTreeWidget::currentItemChanged, this, [this] {
        if (!filling_)
            editor_.selectProxy(currentRow());
    });
    // Only an edit in column 0, the name, is passed on.
    connect(proxies_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!filling_ && column == 0)
            editor_.renameProxy(proxies_->indexOfTopLevelItem(item), item->text(0));
    });
    connect(proxies_, &QTreeWidget::customContextMenuRequested, this, &ProxyDialog::speedMenu);

    // Categories first: that sets the shown row whose proxies are then listed.
    fillCategories();
    fillProxies(editor_.rowOfCurrent());
}

// Rebuilds the list from the editor with a square for type 0 and a ring otherwise, then makes the
// editor's shown category current while signals are ignored.
void ProxyDialog::fillCategories()
{
    filling_ = true;
    categories_->clear();
    for (const settings::ProxyCategory& c : editor_.list()) {
        auto* item = new QListWidgetItem(categoryIcon(c.type != 0), c.name, categories_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    categories_->setCurrentRow(editor_.shownCategory());
    filling_ = false;
}

// Rebuilds the tree from the shown category and selects selectRow if that row exists.
void ProxyDialog::fillProxies(int selectRow)
{
    filling_ = true;
    proxies_->clear();
    const settings::ProxyCategory* c = editor_.shown();
    if (c) {
        for (const settings::ProxyRecord& p : c->proxies) {
            auto* item = new QTreeWidgetItem(proxies_, {p.name, p.address, speedText(p.speed)});
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
    }
    // The bypass field belongs to proxy-server categories (type 0); for web proxies, or with no
    // category shown, it is emptied and disabled.
    const bool servers = c && c->type == 0;
    bypass_->setText(servers ? c->byPass : QString());
    bypass_->setEnabled(servers);
    // topLevelItem gives null for -1 or a row past the end, so nothing is selected then.
    if (QTreeWidgetItem* item = proxies_->topLevelItem(selectRow))
        proxies_->setCurrentItem(item);
    filling_ = false;
}

// -1 when no row is current; the editor's methods ignore that row.
int ProxyDialog::currentRow() const
{
    return proxies_->currentItem() ? proxies_->indexOfTopLevelItem(proxies_->currentItem()) : -1;
}

void ProxyDialog::newProxy()
{
    settings::ProxyRecord start;
    if (editor_.shownIsWebProxies())
        start.address = QStringLiteral("http://");
    ProxyEntryDialog dialog(start, this);
    // The shown check comes first, so with no category no dialog opens.
    if (!editor_.shown() || !prompter_.runDialog(dialog))
        return;
    // Inserted after the current row, or appended with none; e.g. current row 2 of 5 puts it at 3.
    // The new row is then selected and becomes the chosen proxy or prefix.
    const int row = editor_.insertProxy(currentRow(), dialog.record());
    fillProxies(row);
    editor_.selectProxy(row);
}

void ProxyDialog::modifyProxy()
{
    const int row = currentRow();
    if (!editor_.shown() || row < 0)
        return;
    // The dialog starts from the existing record, which OK replaces whole.
    ProxyEntryDialog dialog(editor_.shown()->proxies[size_t(row)], this);
    if (!prompter_.runDialog(dialog))
        return;
    editor_.modifyProxy(row, dialog.record());
    fillProxies(row);
    editor_.selectProxy(row);
}

void ProxyDialog::deleteProxy()
{
    // The editor returns the row to select next, or -1 when the category is now empty.
    fillProxies(editor_.deleteProxy(currentRow()));
}

// The new category is shown with an empty proxy list, and its name opens for editing; the rename
// arrives through itemChanged.
void ProxyDialog::newCategory()
{
    const int at = editor_.newCategory();
    editor_.showCategory(at);
    fillCategories();
    fillProxies(-1);
    categories_->editItem(categories_->item(at));
}

void ProxyDialog::deleteCategory()
{
    const int row = categories_->currentRow();
    // Deletion needs a row and the user's yes.
    if (row < 0 || !prompter_.askYesNo(proxyText(kDeleteCategory)))
        return;
    editor_.deleteCategory(row);
    fillCategories();
    fillProxies(editor_.rowOfCurrent());
}

void ProxyDialog::moveProxy(int delta)
{
    // The moved proxy stays selected at its new row; at either end the row is unchanged.
    fillProxies(editor_.moveProxy(currentRow(), delta));
}

void ProxyDialog::moveCategory(int delta)
{
    // The editor carries its shown index along with the move, and fillCategories makes that row
    // current again.
    editor_.moveCategory(categories_->currentRow(), delta);
    fillCategories();
}

void ProxyDialog::setSpeed(int speed)
{
    const int row = currentRow();
    // The editor ignores a -1 row; the refill keeps the row selected.
    editor_.setSpeed(row, speed);
    fillProxies(row);
}

void ProxyDialog::speedMenu(const QPoint& at)
{
    // The menu only opens over a selected proxy, and its speed applies to that row.
    if (currentRow() < 0)
        return;
    QMenu menu(this);
    // Speeds are listed from 5 down to 0, each action setting its own value.
    for (int s = 5; s >= 0; --s)
        menu.addAction(speedText(s), this, [this, s] { setSpeed(s); });
    // The click point is in viewport coordinates and exec needs global ones.
    menu.exec(proxies_->viewport()->mapToGlobal(at));
}

void ProxyDialog::dropOn(int category, bool keepSource)
{
    // The editor refuses a drop between categories of different types, and the user is told.
    if (!editor_.dropProxy(currentRow(), category, keepSource)) {
        prompter_.inform(proxyText(kCannotMove));
        return;
    }
    // Nothing is selected afterwards, since the dragged row may be gone from this category.
    fillProxies(-1);
}

bool ProxyDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only the category viewport is handled here; everything else goes to QDialog.
    if (watched != categories_->viewport())
        return QDialog::eventFilter(watched, event);
    // Accepting enter and move for drags from the proxy tree is what lets the drop arrive at all.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* e = static_cast<QDropEvent*>(event);
        if (e->source() == proxies_) {
            e->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        if (e->source() == proxies_) {
            // target is -1 when no category row is under the drop point, and such a drop does
            // nothing.
            const int target = categories_->row(categories_->itemAt(e->position().toPoint()));
            // The list is filled again from the editor: the view itself moves nothing.
            e->setDropAction(Qt::IgnoreAction);
            e->accept();
            if (target >= 0)
                dropOn(target, e->modifiers() & Qt::ControlModifier);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace proxy
