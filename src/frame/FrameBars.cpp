#include "frame/FrameBars.h"

#include "command/CommandIds.h"
#include "command/CommandRouter.h"
#include "frame/DropDownMenus.h"
#include "frame/FrameTexts.h"
#include "frame/SystemButtons.h"
#include "command/MenuLayout.h"

#include <algorithm>
#include <iterator>

#include <QComboBox>
#include <QEvent>
#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace frame {

namespace {

struct BandDef {
    int id;
    const char* title;
};

// The bands of the top area: the menu bar band, the system buttons, the tool bar, the
// external tool bar, the address bar, the favorites bar and the links bar.
const BandDef kTopBands[] = {
    {cmd::MenuBand, QT_TRANSLATE_NOOP("frame", "Menu Bar")},       {cmd::SystemButtonsBand, QT_TRANSLATE_NOOP("frame", "System Buttons")},
    {cmd::ToolBar, QT_TRANSLATE_NOOP("frame", "Standard Buttons")}, {cmd::ExternalToolBar, QT_TRANSLATE_NOOP("frame", "External Tools")},
    {cmd::AddressBar, QT_TRANSLATE_NOOP("frame", "Address")},       {cmd::FavoritesBar, QT_TRANSLATE_NOOP("frame", "Favorites Bar")},
    {cmd::LinksBar, QT_TRANSLATE_NOOP("frame", "Links")},
};

// Bands that take no space while they have nothing to show: their row comes when their first
// button does (links, favorites, the external utilities).
const int kCollapsingBands[] = {cmd::LinksBar, cmd::FavoritesBar, cmd::ExternalToolBar};

}  // namespace

FrameBars::FrameBars(QMainWindow* frame, const command::CommandRouter& router, QObject* parent)
    : QObject(parent), frame_(frame), router_(router), dropDowns_(new DropDownMenus(this))
{
}

QToolBar* FrameBars::makeBand(int id, const QString& title)
{
    auto* bar = new QToolBar(title, frame_);
    bar->setObjectName(QString::number(id));
    bands_.insert(id, bar);
    if (std::find(std::begin(kCollapsingBands), std::end(kCollapsingBands), id) != std::end(kCollapsingBands))
        bar->installEventFilter(this);
    return bar;
}

void FrameBars::create(QMenuBar* menuBar, const settings::Settings& values)
{
    for (const BandDef& def : kTopBands)
        makeBand(def.id, frameText(def.title));

    band(cmd::MenuBand)->addWidget(menuBar);

    systemButtons_ = new SystemButtons(band(cmd::SystemButtonsBand), router_, this);
    systemButtons_->show(values.winButtons);
    systemButtons_->refresh();

    addressBox_ = new QComboBox;
    addressBox_->setEditable(true);
    addressBox_->setObjectName(QStringLiteral("59393"));
    addressBox_->setMinimumContentsLength(40);
    addressBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    band(cmd::AddressBar)->addWidget(addressBox_);
    QAction* go = band(cmd::AddressBar)->addAction(frameText(kGo));
    go->setData(cmd::Go);
    connect(go, &QAction::triggered, this, [this] { router_.run(cmd::Go); });

    // Bands in the stored order. A band with a stored rectangle joins the row of the band
    // before it when their tops agree; without rectangles the system buttons share the menu
    // bar's row and every other band starts a row of its own.
    QList<int> placed;
    int previousTop = 0;
    bool previousValid = false;
    for (const settings::BandRecord& rec : values.bands) {
        QToolBar* bar = band(rec.id);
        if (!bar || placed.contains(rec.id))
            continue;
        const bool sameRow = rec.rectValid ? (previousValid && rec.rect.top == previousTop)
                                           : rec.id == cmd::SystemButtonsBand;
        if (!placed.isEmpty() && !sameRow)
            frame_->addToolBarBreak(Qt::TopToolBarArea);
        frame_->addToolBar(Qt::TopToolBarArea, bar);
        setBandVisible(rec.id, rec.visible);
        placed << rec.id;
        laidOut_.push_back(rec);
        rowStarts_ << (placed.size() == 1 || !sameRow);
        previousTop = rec.rect.top;
        previousValid = rec.rectValid;
    }
    for (const BandDef& def : kTopBands) {  // bands the list does not name come last
        if (!placed.contains(def.id)) {
            frame_->addToolBarBreak(Qt::TopToolBarArea);
            frame_->addToolBar(Qt::TopToolBarArea, band(def.id));
            setBandVisible(def.id, true);
            laidOut_.push_back({def.id, true, false, {}});
            rowStarts_ << true;
        }
    }

    QToolBar* tabs = makeBand(cmd::TabBand, frameText(kTabBar));
    tabs->setVisible(values.secondRowVisible);
    placeTabBand(!values.tabPos);  // TabPos 0: at the bottom, 1: a line of its own at the top

    frame_->statusBar()->setVisible(values.statusBarVisible);

    explorer_ = new QDockWidget(frameText(kExplorerBar), frame_);
    explorer_->setObjectName(QStringLiteral("ExplorerBar"));
    frame_->addDockWidget(Qt::LeftDockWidgetArea, explorer_);
    explorer_->hide();
}

void FrameBars::showState(QAction* button) const
{
    // A command nobody handles (a feature that is not there) is greyed like one that can do
    // nothing now (Forward at the end of the history, Stop with nothing loading).
    const command::CommandState s = router_.state(button->data().toInt());
    button->setEnabled(s.enabled);
    if (button->isCheckable())
        button->setChecked(s.checked);
}

void FrameBars::refreshToolBar()
{
    for (QAction* a : band(cmd::ToolBar)->actions()) {
        if (a->data().toInt() > 0)
            showState(a);
    }
}

void FrameBars::placeTabBand(bool bottom)
{
    QToolBar* tabs = band(cmd::TabBand);
    const bool visible = tabs->isVisibleTo(frame_) || !tabs->parentWidget();
    frame_->removeToolBar(tabs);
    if (bottom) {
        frame_->addToolBar(Qt::BottomToolBarArea, tabs);
    } else {
        frame_->addToolBarBreak(Qt::TopToolBarArea);
        frame_->addToolBar(Qt::TopToolBarArea, tabs);
    }
    tabs->setVisible(visible);
}

void FrameBars::focusAddressBox()
{
    addressBox_->setFocus(Qt::ShortcutFocusReason);
    addressBox_->lineEdit()->selectAll();
}

void FrameBars::showAddress(const QString& address)
{
    QLineEdit* edit = addressBox_->lineEdit();
    if (!addressBox_->hasFocus()) {
        addressBox_->setEditText(address);
    } else if (!edit->isModified()) {
        // The box waits for typing: the new address is selected as the old one was, so that
        // the first key still types over it.
        const bool allSelected = edit->selectedText() == edit->text();
        addressBox_->setEditText(address);
        if (allSelected)
            edit->selectAll();
    }
}

bool FrameBars::isBandVisible(int id) const
{
    if (id == cmd::StatusBar)
        return !frame_->statusBar()->isHidden();
    QToolBar* bar = band(id);
    return bar && (!bar->isHidden() || collapsed_.contains(id));
}

bool FrameBars::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved) {
        auto* bar = static_cast<QToolBar*>(watched);
        const int id = bar->objectName().toInt();
        if (isBandVisible(id))
            setBandVisible(id, true);  // shown or collapsed again as it has something to show
    }
    return QObject::eventFilter(watched, e);
}

void FrameBars::setBandVisible(int id, bool visible)
{
    if (id == cmd::StatusBar) {
        frame_->statusBar()->setVisible(visible);
        return;
    }
    QToolBar* bar = band(id);
    if (!bar)
        return;
    const bool collapse = visible && bar->actions().isEmpty() &&
                          std::find(std::begin(kCollapsingBands), std::end(kCollapsingBands), id) != std::end(kCollapsingBands);
    if (collapse)
        collapsed_.insert(id);
    else
        collapsed_.remove(id);
    bar->setVisible(visible && !collapse);
}

std::vector<settings::BandRecord> FrameBars::currentBands() const
{
    // The visible bands in reading order: by row (top edge), then from left to right.
    QList<QToolBar*> shown;
    for (const settings::BandRecord& rec : laidOut_) {
        if (QToolBar* bar = band(rec.id); !bar->isHidden())
            shown << bar;
    }
    std::stable_sort(shown.begin(), shown.end(), [](QToolBar* a, QToolBar* b) {
        const QRect ra = a->geometry(), rb = b->geometry();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });

    // Unchanged: the same bands shown, in the same order, starting the same rows.
    bool unchanged = true;
    QList<int> storedShown;
    QList<bool> storedStarts;
    bool breakPending = false;
    for (size_t i = 0; i < laidOut_.size(); ++i) {
        breakPending = breakPending || rowStarts_[static_cast<qsizetype>(i)];
        unchanged = unchanged && isBandVisible(laidOut_[i].id) == laidOut_[i].visible;
        if (!band(laidOut_[i].id)->isHidden()) {
            storedShown << laidOut_[i].id;
            storedStarts << breakPending;
            breakPending = false;
        }
    }
    for (qsizetype i = 0; unchanged && i < shown.size(); ++i) {
        const bool startsRow = i == 0 || shown[i]->geometry().top() != shown[i - 1]->geometry().top();
        unchanged = shown[i]->objectName().toInt() == storedShown[i] && startsRow == storedStarts[i];
    }
    if (unchanged)
        return laidOut_;

    // Changed: visible bands fill the places of visible bands in their new order; a hidden
    // band keeps its place and its stored rectangle (a hidden bar has no real geometry), and
    // so does a shown band that is empty and takes no space.
    std::vector<settings::BandRecord> list;
    qsizetype next = 0;
    for (const settings::BandRecord& stored : laidOut_) {
        if (band(stored.id)->isHidden()) {
            settings::BandRecord rec = stored;
            rec.visible = isBandVisible(stored.id);
            list.push_back(rec);
            continue;
        }
        QToolBar* bar = shown[next++];
        const QRect r = bar->geometry();
        list.push_back({bar->objectName().toInt(), true, true, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}});
    }
    return list;
}

}  // namespace frame
