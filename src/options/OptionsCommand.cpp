#include "options/OptionsCommand.h"

#include "command/CommandIds.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "options/OptionRows.h"
#include "page/PageControlRules.h"
#include "options/OptionsSheet.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QComboBox>

namespace options {

namespace {

using S = settings::Settings;

}  // namespace

OptionsCommand::OptionsCommand(frame::CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter)
    : QObject(&frame), frame_(frame), store_(store), prompter_(prompter)
{
    commands_.add({{cmd::Options, [this] { run(); }, {}}});
    frame_.addCommandTable(&commands_);
}

void OptionsCommand::run()
{
    const S& v = store_.values();
    OptionsSheet::Lists lists;
    for (size_t i = 0; i < v.downloadTools.size(); ++i) {
        lists.downloadTools << v.downloadTools[i].name;
        if (v.downloadTools[i].name == v.defaultTool)
            lists.downloadTool = static_cast<int>(i) + 1;
    }
    QComboBox* box = frame_.bars()->addressBox();
    for (int i = 0; i < box->count(); ++i)
        lists.typedUrls << box->itemText(i);

    OptionsSheet sheet(v, lists, store_.paths().settingsDir, &frame_);
    if (prompter_.runDialog(sheet))
        apply(sheet.values(), sheet.downloadTool(), sheet.typedUrls());
}

void OptionsCommand::apply(const S& edited, int downloadTool, const QStringList& typedUrls)
{
    const S before = store_.values();

    // The download tool by its place in the list; none clears it.
    if (downloadTool > 0 && static_cast<size_t>(downloadTool) <= before.downloadTools.size())
        store_.set(&S::defaultTool, before.downloadTools[static_cast<size_t>(downloadTool) - 1].name);
    else if (downloadTool == 0)
        store_.set(&S::defaultTool, QString());

    // Every control's value, each through the store's one setter, so that whatever watches a
    // setting (the tab strip, the bars, the monitors) follows at once. The minimum tab width
    // is taken only below the new maximum.
    for (const OptionRow& row : optionRows()) {
        std::visit(
            [&](auto member) {
                if (settings::Member(member) == settings::Member(&S::minTabWidth) && edited.maxTabWidth <= edited.minTabWidth)
                    return;
                store_.set(member, edited.*member);
            },
            row.member);
    }
    auto modes = store_.values().browseModes;
    modes[0] = {edited.addressInNewWindow, edited.activeNew, edited.linkInNewWindow, edited.sequence};
    store_.set(&S::browseModes, modes);

    const S& now = store_.values();
    if (now.displayOpenAll != before.displayOpenAll || now.displayAddFav != before.displayAddFav ||
        now.singleMenu != before.singleMenu || now.compactFavBar != before.compactFavBar)
        frame_.setFavoritesRebuildState(std::max(frame_.favoritesRebuildState(), 1));
    if (before.animateIcon && !now.animateIcon)
        frame_.setWindowIcon(QApplication::windowIcon());  // the animation stops where it was
    if (now.tabPos != before.tabPos)
        frame_.bars()->placeTabBand(!now.tabPos);
    if (now.maxTabWidth != before.maxTabWidth || now.minTabWidth != before.minTabWidth || now.autoTab != before.autoTab)
        frame_.post(frame::WM_TABS_RELAYOUT, 1);

    // Addresses deleted from the typed list leave the address box, whose list is what the
    // close writes back.
    QComboBox* box = frame_.bars()->addressBox();
    const QString typing = box->currentText();
    for (int i = box->count() - 1; i >= 0; --i) {
        if (!typedUrls.contains(box->itemText(i)))
            box->removeItem(i);
    }
    box->setEditText(typing);

    store_.applyOptions();
    if (page::initialDownloadFlags(before) != page::initialDownloadFlags(now) && frame_.pageWindows())
        frame_.pageWindows()->reapplyDownloadControl();
    store_.requestSave();
}

}  // namespace options
