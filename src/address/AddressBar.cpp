#include "address/AddressBar.h"

#include "address/AddressCommands.h"
#include "address/AddressResolver.h"
#include "address/TypedAddressList.h"
#include "command/CommandIds.h"
#include "command/MenuLayout.h"
#include "frame/AddressHost.h"
#include "frame/AddressTargets.h"
#include "settings/SettingsStore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace address {

namespace {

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

bool isEnter(QEvent* e)
{
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

AddressBar::AddressBar(frame::AddressHost& frame, frame::AddressTargets& pages, settings::SettingsStore& store,
                       ui::Prompter& prompter, platform::Registry& registry)
    : QObject(frame.dialogParent()),
      frame_(frame),
      pages_(pages),
      store_(store),
      box_(frame.addressBox())
{
    box_->setInsertPolicy(QComboBox::NoInsert);
    typed_ = std::make_unique<TypedAddressList>(box_, registry);
    completions_ = new CompletionPopup(box_, [this] { return items(); }, [this] { enter(); }, this);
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

    QWidget* tabs = pages_.tabBar();
    tabs->setAcceptDrops(true);
    tabs->installEventFilter(this);

    frame_.whenClosing(this, [this] { typed_->save(); });

    commands_ = std::make_unique<AddressCommands>(
        AddressCommands::Parts{*this, *typed_, frame_, pages_, store_, prompter});
    frame_.addCommandTable(&commands_->table());
}

AddressBar::~AddressBar() = default;

void AddressBar::addAlias(const QString& name, const QString& url)
{
    commands_->addAlias(name, url);
}

void AddressBar::addShortcut(const QString& url)
{
    commands_->addShortcut(url);
}

QStringList AddressBar::items() const
{
    return typed_->items();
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
    pages_.load(oneTimeRewrite_ ? oneTimeRewrite_(r.target) : r.target, r.newWindow);
    typed_->add(r.listEntry);
}

void AddressBar::enterThrough(const std::function<QString(const QString&)>& rewrite)
{
    oneTimeRewrite_ = rewrite;
    enter();
    oneTimeRewrite_ = nullptr;
}

void AddressBar::pick(int index)
{
    if (index < 0)
        return;
    const PickResult r = resolvePick(box_->itemText(index), store_.values(), currentModifiers(), pages_.hasActive());
    if (!r.refused)
        pages_.load(r.target, r.newWindow);
}

bool AddressBar::dropOnBox(const QString& text)
{
    if (text.isEmpty())
        return false;
    const DropResult r = resolveDrop(text, store_.values());
    if (r.refused)
        return false;
    pages_.load(r.target, true);
    return true;
}

bool AddressBar::dropOnTab(int tabIndex, const QString& text)
{
    if (text.isEmpty())
        return false;
    const auto page = pages_.tabPage(tabIndex);
    const DropResult r = resolveDrop(text, store_.values(), page ? page->address : QString());
    if (r.refused)
        return false;
    pages_.loadInTab(tabIndex, r.target);
    return true;
}

void AddressBar::functionKey(int key, bool ctrl)
{
    const settings::Settings& s = store_.values();
    const QString url = key >= 2 && key <= 12 ? s.shortcuts[static_cast<size_t>(key - 2)] : QString();
    if (!s.useSC || url.isEmpty()) {
        if (const int job = command::functionKeyJob(cmd::functionKey(key)))  // the key's own job
            frame_.runCommand(job);
        return;
    }
    pages_.load(url, s.addressInNewWindow || ctrl);
}

void AddressBar::toggleList()
{
    if (box_->view()->isVisible())
        box_->hidePopup();
    else
        box_->showPopup();
}

bool AddressBar::eventFilter(QObject* watched, QEvent* e)
{
    // The list is known from when the filter was installed: asking the box for it here would
    // build a new one while the box is being destroyed.
    if (listView_ && (watched == listView_ || watched == listView_->viewport()))
        watchListChoice(watched, e);
    else if (box_ && (watched == box_ || watched == box_->lineEdit()))
        return boxEvent(watched, e) || QObject::eventFilter(watched, e);
    else if (watched == pages_.tabBar())
        return tabBarEvent(e) || QObject::eventFilter(watched, e);
    return QObject::eventFilter(watched, e);
}

void AddressBar::watchListChoice(QObject* watched, QEvent* e)
{
    // A click on an item or Enter in the open list: the list reports the choice while this
    // event is handled; a press that chose nothing leaves no mark behind.
    const bool click = e->type() == QEvent::MouseButtonRelease && watched == listView_->viewport() &&
                       listView_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).isValid();
    const bool key = (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) && isEnter(e);
    if (click || key) {
        listChoice_ = true;
        QTimer::singleShot(0, this, [this] { listChoice_ = false; });
    }
}

bool AddressBar::boxEvent(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        // The click that brings the focus picks the whole address, ready to be typed over.
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
            selectOnRelease_ = true;
        return false;
    case QEvent::MouseButtonRelease:
        if (selectOnRelease_ && watched == box_->lineEdit()) {
            selectOnRelease_ = false;
            QTimer::singleShot(0, box_->lineEdit(), &QLineEdit::selectAll);
        }
        return false;
    case QEvent::KeyPress: {
        // Tab and Shift+Tab lead into the page in front, never along the widgets' focus chain
        // (that would reach the first page window's view and bring that window forward).
        const int key = static_cast<QKeyEvent*>(e)->key();
        const Qt::KeyboardModifiers mods = static_cast<QKeyEvent*>(e)->modifiers() & ~Qt::ShiftModifier;
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && mods == Qt::NoModifier)
            return pages_.focusActivePage(key == Qt::Key_Backtab);
        if (!isEnter(e))
            return false;
        enter();
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(e);
        if (droppedText(drag->mimeData(), false).isEmpty())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(e);
        if (dropOnBox(droppedText(drop->mimeData(), false))) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        }
        return true;
    }
    default: return false;
    }
}

bool AddressBar::tabBarEvent(QEvent* e)
{
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(e);
        if (!drag->mimeData()->hasText())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    if (e->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(e);
        if (dropOnTab(pages_.tabAt(drop->position().toPoint()), droppedText(drop->mimeData(), true)))
            drop->acceptProposedAction();
        return true;
    }
    return false;
}

}  // namespace address
