#include "address/AddressBar.h"

#include "address/AddressCompletion.h"
#include "address/AddressImages.h"
#include "address/AddressResolver.h"
#include "address/EditorDialogs.h"
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "command/CommandIds.h"
#include "frame/FrameBars.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace address {

namespace {

constexpr int kCompletionLimit = 12;

Modifiers currentModifiers()
{
    const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
    return {bool(m & Qt::ControlModifier), bool(m & Qt::ShiftModifier), bool(m & Qt::AltModifier)};
}

// The text of a drop: plain text, else the path of the first file (at most 1024 characters).
QString droppedText(const QMimeData* data, bool textOnly)
{
    if (data->hasText() && !data->text().isEmpty())
        return data->text();
    if (!textOnly && data->hasUrls() && !data->urls().isEmpty()) {
        const QUrl url = data->urls().first();
        return (url.isLocalFile() ? url.toLocalFile() : url.toString()).left(1024);
    }
    return QString();
}

}  // namespace

AddressBar::AddressBar(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
                       ui::Prompter& prompter, platform::Registry& registry)
    : QObject(&frame),
      frame_(frame),
      pages_(pages),
      store_(store),
      prompter_(prompter),
      history_(registry),
      box_(frame.bars()->addressBox()),
      completer_(new QCompleter(this)),
      completions_(new QStandardItemModel(this))
{
    box_->setInsertPolicy(QComboBox::NoInsert);
    const QStringList typed = history_.load();
    for (int i = 0; i < typed.size(); ++i)
        insertItem(i, typed[i]);
    box_->setCurrentIndex(-1);

    // What is typed completes to typed addresses and the history store's. The completer only
    // fills the box; Enter or a click on a completion opens it.
    completer_->setModel(completions_);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(kCompletionLimit);
    box_->lineEdit()->setCompleter(completer_);
    offered_ = completer_->popup();
    offered_->installEventFilter(this);
    connect(offered_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { openCompletion(index.data().toString()); });
    connect(box_->lineEdit(), &QLineEdit::textEdited, this, &AddressBar::offerCompletions);
    // Keys reach the combo box first, which hands them to its line edit directly: both are
    // watched.
    box_->installEventFilter(this);
    box_->lineEdit()->installEventFilter(this);
    box_->lineEdit()->setAcceptDrops(true);
    // The combo box also reports "activated" when the focus leaves it while its text equals
    // an item, and for the arrow keys and the wheel: only a choice in the open list is a pick.
    listView_ = box_->view();
    listView_->installEventFilter(this);
    listView_->viewport()->installEventFilter(this);
    connect(box_, &QComboBox::activated, this, [this](int index) {
        if (std::exchange(listChoice_, false))
            pick(index);
    });

    frame::CTabBarCtrl* tabs = pages_.tabs().bar();
    tabs->setAcceptDrops(true);
    tabs->installEventFilter(this);

    connect(&frame, &frame::CMainFrame::closingDown, this, [this] { history_.save(items()); });

    registerCommands();
    frame_.addCommandTable(&commands_);
}

void AddressBar::insertItem(int index, const QString& text)
{
    box_->insertItem(index, addressItemImage(), text);
}

void AddressBar::offerCompletions(const QString& text)
{
    const QStringList history = historySource_ ? historySource_(text) : QStringList();
    const QStringList offered = addressCompletions(text, items(), history, kCompletionLimit);
    completions_->clear();
    for (const QString& address : offered)
        completions_->appendRow(new QStandardItem(addressItemImage(), address));
    if (offered.isEmpty())
        completer_->popup()->hide();
    else
        completer_->complete();
}

void AddressBar::openCompletion(const QString& text)
{
    completer_->popup()->hide();
    box_->setEditText(text);
    enter();
}

QStringList AddressBar::items() const
{
    QStringList out;
    for (int i = 0; i < box_->count(); ++i)
        out << box_->itemText(i);
    return out;
}

frame::CChildFrame* AddressBar::windowFor(bool newWindow)
{
    if (!newWindow) {
        if (frame::CChildFrame* w = pages_.activeWindow())
            return w;
    }
    return pages_.openWindow({frame::OpenRequest::CreateOrReuse, frame::OpenRequest::Blank, QString(), nullptr, true});
}

void AddressBar::navigate(frame::CChildFrame* window, const QString& address)
{
    if (window && window->view())
        window->view()->navigate(address);
}

void AddressBar::enter()
{
    box_->setFocus();
    const EnterResult r = resolveEnter(box_->currentText(), store_.values(), currentModifiers(), pages_.hasActive());
    if (r.refused)
        return;
    if (!r.writeBack.isEmpty())
        box_->setEditText(r.writeBack);
    box_->lineEdit()->setModified(false);  // typed and sent: the page's address may show again
    navigate(windowFor(r.newWindow), r.target);
    if (!listHasEntry(items(), r.listEntry))
        insertItem(0, r.listEntry);
}

void AddressBar::pick(int index)
{
    if (index < 0)
        return;
    const PickResult r = resolvePick(box_->itemText(index), store_.values(), currentModifiers(), pages_.hasActive());
    if (!r.refused)
        navigate(windowFor(r.newWindow), r.target);
}

bool AddressBar::dropOnBox(const QString& text)
{
    if (text.isEmpty())
        return false;
    const DropResult r = resolveDrop(text, store_.values());
    if (r.refused)
        return false;
    navigate(windowFor(true), r.target);
    return true;
}

bool AddressBar::dropOnTab(int tabIndex, const QString& text)
{
    if (text.isEmpty())
        return false;
    frame::CChildFrame* w = pages_.tabs().bar()->windowAt(tabIndex);
    const DropResult r = resolveDrop(text, store_.values(), w ? frame::PageWindowList::addressOf(w) : QString());
    if (r.refused)
        return false;
    navigate(w ? w : windowFor(true), r.target);
    return true;
}

void AddressBar::functionKey(int key, bool ctrl)
{
    const settings::Settings& s = store_.values();
    const QString url = key >= 2 && key <= 12 ? s.shortcuts[static_cast<size_t>(key - 2)] : QString();
    if (!s.useSC || url.isEmpty()) {
        switch (key) {  // the keys' own actions
        case 2: frame_.runCommand(cmd::PreviousWindow); break;
        case 3: frame_.runCommand(cmd::NextWindow); break;
        case 4: box_->view()->isVisible() ? box_->hidePopup() : box_->showPopup(); break;
        case 5: frame_.runCommand(cmd::Refresh); break;
        case 6: frame_.bars()->focusAddressBox(); break;
        case 11: frame_.runCommand(cmd::FullScreen); break;
        default: break;
        }
        return;
    }
    navigate(windowFor(!pages_.hasActive() || s.addressInNewWindow || ctrl), url);
}

bool AddressBar::eventFilter(QObject* watched, QEvent* e)
{
    // The completer's list, like the box's below, is the one kept at the start.
    if (watched == offered_) {
        // Enter while completions are shown opens what the box shows: the typed text, or the
        // completion the arrow keys brought into it.
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                openCompletion(box_->currentText());
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }
    // The list is known from when the filter was installed: asking the box for it here would
    // build a new one while the box is being destroyed.
    if (listView_ && (watched == listView_ || watched == listView_->viewport())) {
        // A click on an item or Enter in the open list: the list reports the choice while this
        // event is handled; a press that chose nothing leaves no mark behind.
        const bool click = e->type() == QEvent::MouseButtonRelease && watched == listView_->viewport() &&
                           listView_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).isValid();
        const bool key = (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) &&
                         (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                          static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
        if (click || key) {
            listChoice_ = true;
            QTimer::singleShot(0, this, [this] { listChoice_ = false; });
        }
        return QObject::eventFilter(watched, e);
    }
    if (box_ && (watched == box_ || watched == box_->lineEdit())) {
        if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
            // The click that brings the focus picks the whole address, ready to be typed over.
            selectOnRelease_ = true;
        } else if (e->type() == QEvent::MouseButtonRelease && selectOnRelease_ && watched == box_->lineEdit()) {
            selectOnRelease_ = false;
            QTimer::singleShot(0, box_->lineEdit(), &QLineEdit::selectAll);
        } else if (e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                enter();
                return true;
            }
        } else if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(e);
            if (!droppedText(drag->mimeData(), false).isEmpty()) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(e);
            if (dropOnBox(droppedText(drop->mimeData(), false))) {
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
            }
            return true;
        }
    } else if (watched == pages_.tabs().bar()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(e);
            if (drag->mimeData()->hasText()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(e);
            const int index = pages_.tabs().bar()->tabAt(drop->position().toPoint());
            if (dropOnTab(index, droppedText(drop->mimeData(), true)))
                drop->acceptProposedAction();
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

void AddressBar::assignAlias()
{
    frame::CChildFrame* w = pages_.tabs().bar()->windowAt(pages_.tabs().rightClickedTab());
    if (w)
        addAlias(w->pageTitle(), w->view()->browser()->locationUrl());
}

void AddressBar::addAlias(const QString& name, const QString& url)
{
    InputAliasDialog dialog(name, url, &frame_);
    if (!prompter_.runDialog(dialog))
        return;
    if (const auto row = aliasFromInput(dialog.name(), dialog.url())) {
        auto aliases = store_.values().aliases;
        aliases[row->name] = row->url;
        store_.set(&settings::Settings::aliases, aliases);
    }
}

void AddressBar::assignShortcut()
{
    frame::CChildFrame* w = pages_.tabs().bar()->windowAt(pages_.tabs().rightClickedTab());
    addShortcut(w ? w->view()->browser()->locationUrl() : QString());
}

void AddressBar::addShortcut(const QString& url)
{
    ShortcutsDialog dialog(store_.values().shortcuts, url, &frame_);
    if (prompter_.runDialog(dialog))
        store_.set(&settings::Settings::shortcuts, dialog.urls());
}

void AddressBar::registerCommands()
{
    using S = settings::Settings;
    using command::Command;
    using command::CommandState;
    auto toggle = [this](int id, bool S::*m) -> Command {
        return {id,
                [this, m] { store_.toggle(m); },
                [this, m] { return CommandState{true, store_.values().*m}; }};
    };
    std::vector<Command> table = {
        toggle(cmd::UseAlias, &S::useAlias),
        toggle(cmd::UseShortcuts, &S::useSC),
        toggle(cmd::Use3721, &S::use3721),
        {cmd::FromClipboard,
         [this] {
             const QString text = QGuiApplication::clipboard()->text();
             pages_.openWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address,
                                text.isEmpty() ? QStringLiteral("about:blank") : text, nullptr, true});
             box_->setFocus();
         },
         {}},
        {cmd::Open,
         [this] {
             OpenAddressDialog dialog(history_.load(), prompter_, &frame_);
             if (prompter_.runDialog(dialog) && !dialog.text().isEmpty())
                 navigate(windowFor(!pages_.hasActive() || store_.values().addressInNewWindow), dialog.text());
         },
         {}},
        {cmd::EditAlias,
         [this] {
             AliasDialog dialog(store_.values().aliases, prompter_, &frame_);
             if (prompter_.runDialog(dialog))
                 store_.set(&settings::Settings::aliases, dialog.table());
         },
         {}},
        {cmd::EditShortcuts,
         [this] {
             ShortcutsDialog dialog(store_.values().shortcuts, QString(), &frame_);
             if (prompter_.runDialog(dialog))
                 store_.set(&settings::Settings::shortcuts, dialog.urls());
         },
         {}},
        {cmd::EditQuickSearch,
         [this] {
             QuickSearchDialog dialog(store_.values().quickSearch, store_.values().searchUrl, prompter_, &frame_);
             if (!prompter_.runDialog(dialog))
                 return;
             store_.saveQuickSearch(dialog.rows());
             store_.set(&settings::Settings::searchUrl, dialog.searchUrl());
             store_.writeKey(&settings::Settings::searchUrl);
         },
         {}},
        {cmd::CleanAddresses,
         [this] {
             // The box's list goes first, whole; then the stored typed addresses.
             const QString typing = box_->currentText();
             box_->clear();
             box_->setEditText(typing);
             history_.clear();
         },
         {}},
        {cmd::TabAssignAlias, [this] { assignAlias(); }, {}},
        {cmd::TabAssignShortcut, [this] { assignShortcut(); }, {}},
        {cmd::FocusAddress, [this] { frame_.bars()->focusAddressBox(); }, {}},
        {cmd::Go, [this] { enter(); }, {}},
    };
    commands_.add(std::move(table));
    commands_.addRange(cmd::FunctionKeyFirst, cmd::FunctionKeyFirst + cmd::FunctionKeyCount - 1,
                       [this](int id) { functionKey(id - cmd::FunctionKeyFirst + 2); });
    // The same key with Ctrl held opens its address in a new window. The key that fired says
    // so, not the keyboard state of the moment, which a lost key release can leave stale.
    commands_.addRange(cmd::CtrlFunctionKeyFirst, cmd::CtrlFunctionKeyFirst + cmd::FunctionKeyCount - 1,
                       [this](int id) { functionKey(id - cmd::CtrlFunctionKeyFirst + 2, true); });
}

}  // namespace address
