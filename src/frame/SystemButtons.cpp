/*
 * Builds six tool buttons on the band from two parallel tables, one of commands and one of texts;
 * each button runs its command through the router when clicked. show() sets visibility from six
 * flags, and refresh() asks the router whether each command is enabled. refreshSoon defers that
 * check to the event loop.
 */
#include "frame/SystemButtons.h"

#include "command/CommandIds.h"
#include "command/CommandRouter.h"
#include "frame/FrameTexts.h"

#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace frame {

namespace {

// Listed in the same order as kSystemTexts and as the flags passed to show(), so index i pairs
// them.
const int kSystemCommands[6] = {cmd::PreviousWindow, cmd::NextWindow, cmd::CloseAll,
                                cmd::MinimizeWindow, cmd::RestoreWindow, cmd::Close};
const char* const kSystemTexts[6] = {QT_TRANSLATE_NOOP("frame", "Pre Window"), QT_TRANSLATE_NOOP("frame", "Next Window"),
                                     QT_TRANSLATE_NOOP("frame", "Close All"), QT_TRANSLATE_NOOP("frame", "Minimize"),
                                     QT_TRANSLATE_NOOP("frame", "Restore"), QT_TRANSLATE_NOOP("frame", "Close")};

}  // namespace

SystemButtons::SystemButtons(QToolBar* band, const command::CommandRouter& router, QObject* parent)
    : QObject(parent), router_(router)
{
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton;
        b->setText(frameText(kSystemTexts[i]));
        b->setAutoRaise(true);
        const int command = kSystemCommands[i];
        // The command is captured by value, so each button keeps its own. router_ is a reference
        // and must outlive the buttons.
        connect(b, &QToolButton::clicked, this, [this, command] { router_.run(command); });
        buttons_ << b;
        band->addWidget(b);
    }
}

void SystemButtons::show(const std::array<bool, 6>& flags)
{
    for (int i = 0; i < 6 && i < buttons_.size(); ++i)
        buttons_[i]->setVisible(flags[static_cast<size_t>(i)]);
}

void SystemButtons::refreshSoon()
{
    // A zero-delay single shot runs refresh after the current event. It is dropped if this object
    // is destroyed first.
    QTimer::singleShot(0, this, &SystemButtons::refresh);
}

void SystemButtons::refresh()
{
    // The size check keeps the loop inside the list if fewer than six buttons exist.
    for (int i = 0; i < 6 && i < buttons_.size(); ++i)
        buttons_[i]->setEnabled(router_.state(kSystemCommands[i]).enabled);
}

}  // namespace frame
