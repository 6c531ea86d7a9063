/*
 * Tests the Options sheet as run through the Options command on a frame that FrameFixture builds.
 * The scripted prompter answers the sheet by running an edit function on it and returning OK or
 * Cancel; the tests then look at the store, the saved file and the frame. The helpers walk
 * options::optionRows(), the table that binds each row to a control kind and a settings member.
 * changeEveryControl moves every control one step, and changedValues works out what each member
 * must then hold, so a round trip can be compared row by row. Other tests cover options that act
 * at once, the tool bar rebuild, the homepage lock and the engine's switches.
 */
#include "options/OptionsCommand.h"

#include "chrome/MonitorPanes.h"
#include "command/CommandIds.h"
#include "frame/CChildFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/PageWindowList.h"
#include "frame/FrameBars.h"
#include "frame/PageSupport.h"
#include "page/CParavelView.h"
#include "options/OptionRows.h"
#include "options/OptionsSheet.h"

#include "FrameFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QTest>
#include <QToolButton>

using options::Control;
using options::OptionRow;
using options::OptionsSheet;
using S = settings::Settings;

namespace {

// A folder typed into the sheet for row i, in its stored form.
QString folderFor(size_t i)
{
    // The sheet takes a relative folder, and the store keeps it resolved under the program folder
    // with a trailing slash. For row 7, "./changed7" is typed and "<programDir>changed7/" is
    // expected from changedValues.
    return QStringLiteral("./changed%1").arg(i);
}

bool isFolder(const settings::Member& m)
{
    // A row counts as a folder when its settings key is of kind Path.
    return settings::keyOf(m).kind == settings::Kind::Path;
}

// Every control moved away from what it showed: checks flipped, numbers up by 3, texts
// lengthened (folders moved), the next radio button and list item.
void changeEveryControl(OptionsSheet& sheet)
{
    // A row's index is also its control's index: sheet.control(i) and radioGroup(i) take the index
    // into optionRows().
    const auto& rows = options::optionRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        QWidget* w = sheet.control(i);
        switch (rows[i].control) {
        case Control::Check:
        // Check and InverseCheck rows are both just clicked. changedValues negates every bool, so
        // the stored value flips in either case.
        case Control::InverseCheck: static_cast<QCheckBox*>(w)->click(); break;
        case Control::Number: {
            auto* spin = static_cast<QSpinBox*>(w);
            spin->setValue(spin->value() + 3);
            break;
        }
        case Control::Text: {
            auto* edit = static_cast<QLineEdit*>(w);
            edit->setText(isFolder(rows[i].member) ? folderFor(i) : edit->text() + QStringLiteral("x"));
            break;
        }
        case Control::Radio: {
            QButtonGroup* group = sheet.radioGroup(i);
            // Clicks the next radio button, wrapping at the end: with 3 choices and id 2 checked,
            // it clicks button 0. The button ids are the choice indices.
            group->button((group->checkedId() + 1) % static_cast<int>(rows[i].choices.size()))->click();
            break;
        }
        case Control::List: {
            auto* list = static_cast<QComboBox*>(w);
            // Selects the next list item, wrapping to the first after the last.
            list->setCurrentIndex((list->currentIndex() + 1) % list->count());
            break;
        }
        }
    }
}

// What each setting holds after changeEveryControl, from what it held before.
S changedValues(const S& before, const QString& programDir)
{
    // Starts from a copy, so members that no row touches keep their value.
    S v = before;
    const auto& rows = options::optionRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const OptionRow& row = rows[i];
        // row.member is a variant of member pointers. std::visit hands over the pointer, and T is
        // the type of the member it points to.
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(v.*member)>;
                if constexpr (std::is_same_v<T, QString>) {
                    v.*member = isFolder(row.member) ? programDir + QStringLiteral("changed%1/").arg(i)
                                                     : before.*member + QStringLiteral("x");
                } else if constexpr (std::is_same_v<T, bool>) {
                    v.*member = !(before.*member);
                } else if (row.control == Control::Number) {
                    v.*member = before.*member + 3;
                } else {
                    v.*member = (before.*member + 1) % static_cast<int>(row.choices.size());
                }
            },
            row.member);
    }
    return v;
}

// Each row's setting in `actual` as in `expected`.
void expectRows(const S& actual, const S& expected, const char* where)
{
    for (const OptionRow& row : options::optionRows()) {
        SCOPED_TRACE(std::string(where) + ": " + row.label);
        // Every row's member is compared; on failure the trace names the row and the stage.
        std::visit([&](auto member) { EXPECT_EQ(actual.*member, expected.*member); }, row.member);
    }
}

class OptionsSheetTest : public FrameFixture {
protected:
    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        // The command is attached to the frame, so frame->runCommand(cmd::Options) opens the sheet
        // through the prompter.
        new options::OptionsCommand(*frame, store, prompter);
        QComboBox* box = frame->bars()->addressBox();
        // Three typed addresses give the sheet's Delete and Delete All buttons something to
        // remove.
        box->addItems({"http://one.example/", "http://two.example/", "http://three.example/"});
    }
    QStringList typed() const
    {
        QStringList out;
        for (int i = 0; i < frame->bars()->addressBox()->count(); ++i)
            out << frame->bars()->addressBox()->itemText(i);
        return out;
    }
    // Clicks the check box of `member`'s row and leaves the sheet with OK.
    void clickCheck(bool S::*member)
    {
        runSheet(
            [member](OptionsSheet& sheet) {
                const auto& rows = options::optionRows();
                for (size_t i = 0; i < rows.size(); ++i) {
                    if (rows[i].member == settings::Member(member))
                        static_cast<QCheckBox*>(sheet.control(i))->click();
                }
            },
            true);
    }
    // Opens the sheet, lets `edit` work on it and leaves it with OK or Cancel.
    void runSheet(std::function<void(OptionsSheet&)> edit, bool ok)
    {
        // The answer is queued before the command runs, and the prompter uses it when the sheet is
        // shown. The returned bool is the choice of OK (true) or Cancel (false).
        prompter.dialogAnswers.push_back([edit, ok](QDialog& d) {
            edit(static_cast<OptionsSheet&>(d));
            return ok;
        });
        frame->runCommand(cmd::Options);
    }
};

}  // namespace

TEST_F(OptionsSheetTest, EveryControlRoundTripsThroughOkAndTheIdleSave)
{
    const S before = store.values();
    ASSERT_EQ(before.defaultTool, "FlashGet");
    runSheet(
        [](OptionsSheet& sheet) {
            EXPECT_EQ(sheet.windowTitle(), "Paravel Options");
            EXPECT_EQ(sheet.pages()->count(), 6);
            // Index 2 is FlashGet; test 784 shows that index 0 stores an empty tool.
            EXPECT_EQ(sheet.downloadToolList()->currentIndex(), 2) << "FlashGet is the second tool";
            changeEveryControl(sheet);
            // Index 1 is expected to store "NetAnts".
            sheet.downloadToolList()->setCurrentIndex(1);
            sheet.typedUrlList()->setCurrentIndex(1);
            // With the typed list on index 1, Delete removes the second address, as the check on
            // typed() below expects.
            sheet.deleteButton()->click();
        },
        true);
    // Exactly one dialog, the sheet itself, was shown.
    ASSERT_EQ(prompter.dialogsShown, QStringList{"Paravel Options"});

    const S expected = changedValues(before, store.paths().programDir);
    expectRows(store.values(), expected, "the store");
    EXPECT_EQ(store.values().defaultTool, "NetAnts");
    EXPECT_EQ(typed(), QStringList({"http://one.example/", "http://three.example/"}));
    // browseModes[0] holds these four browse settings, so it must follow their new values.
    const settings::BrowseMode mode0{expected.addressInNewWindow, expected.activeNew, expected.linkInNewWindow,
                                     expected.sequence};
    EXPECT_EQ(store.values().browseModes[0], mode0);

    // The idle pass saves the marked settings; a new run reads them back.
    ASSERT_TRUE(store.saveRequested());
    // OK only marks the settings for saving. The file is written by the background save, and
    // result() waits for it to finish.
    ASSERT_TRUE(store.startBackgroundSave().result());
    // A second store over the same folder and registry reads the file back fresh.
    settings::SettingsStore reread(folderOf(dir), registry);
    reread.initialise();
    reread.loadAll();
    expectRows(reread.values(), expected, "the saved file");
    EXPECT_EQ(reread.values().defaultTool, "NetAnts");
}

TEST_F(OptionsSheetTest, CancelLeavesEverySettingAndTheFileAsTheyWere)
{
    // Saving first makes sure the file exists, so the check after Cancel is a byte-for-byte
    // comparison.
    store.saveAll();
    ASSERT_TRUE(store.startBackgroundSave().result());
    const QByteArray file = readFile(store.paths().ini);
    const S before = store.values();
    runSheet(
        [](OptionsSheet& sheet) {
            changeEveryControl(sheet);
            sheet.downloadToolList()->setCurrentIndex(0);
            // Delete All would empty the typed list; after Cancel all three addresses must remain.
            sheet.deleteAllButton()->click();
        },
        false);
    expectRows(store.values(), before, "after Cancel");
    EXPECT_EQ(store.values().defaultTool, "FlashGet");
    EXPECT_EQ(typed().size(), 3);
    // Cancel must not mark anything for saving.
    EXPECT_FALSE(store.saveRequested());
    EXPECT_EQ(readFile(store.paths().ini), file);
}

TEST_F(OptionsSheetTest, AMinimumTabWidthNotBelowTheMaximumKeepsThePreviousOneAndNoneClearsTheTool)
{
    const auto& rows = options::optionRows();
    // Returns rows.size() when no row is bound to the member. Only minRow is asserted, because the
    // test only needs it to exist.
    auto rowOf = [&](int S::*member) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].member == settings::Member(member))
                return i;
        }
        return rows.size();
    };
    const size_t maxRow = rowOf(&S::maxTabWidth), minRow = rowOf(&S::minTabWidth);
    ASSERT_LT(minRow, rows.size());
    const int previousMin = store.values().minTabWidth;
    runSheet(
        [&](OptionsSheet& sheet) {
            // A minimum of 90 is not below the maximum of 82, so the sheet keeps the previous
            // minimum. Tool index 0 stores an empty tool name.
            static_cast<QSpinBox*>(sheet.control(maxRow))->setValue(82);
            static_cast<QSpinBox*>(sheet.control(minRow))->setValue(90);
            sheet.downloadToolList()->setCurrentIndex(0);
        },
        true);
    EXPECT_EQ(store.values().maxTabWidth, 82);
    EXPECT_EQ(store.values().minTabWidth, previousMin);
    EXPECT_EQ(store.values().defaultTool, "");

    // 30 is below the maximum of 82, so this time it is taken.
    runSheet([&](OptionsSheet& sheet) { static_cast<QSpinBox*>(sheet.control(minRow))->setValue(30); }, true);
    EXPECT_EQ(store.values().minTabWidth, 30) << "below the maximum it is taken";
}

TEST_F(OptionsSheetTest, TabPositionTabWidthsToolBarAndStatusMonitorsChangeAtOnce)
{
    auto* monitors = new chrome::MonitorPanes(*frame, store);
    frame->resize(800, 600);
    // The frame is shown so that the visibility and tab-width checks reflect a real layout.
    frame->show();
    QToolBar* tabs = frame->bars()->band(cmd::TabBand);
    // tabPos false puts the tab bar at the bottom.
    ASSERT_FALSE(store.values().tabPos);
    ASSERT_EQ(frame->toolBarArea(tabs), Qt::BottomToolBarArea);
    ASSERT_FALSE(monitors->pane(chrome::MonitorPanes::Ip)->isVisibleTo(frame.get()));

    // Finds the row bound to `member`, applies `change` to its control and leaves the sheet with
    // OK. Each call is one full run of the sheet.
    auto setRow = [&](auto member, auto change) {
        runSheet(
            [&](OptionsSheet& sheet) {
                for (size_t i = 0; i < options::optionRows().size(); ++i) {
                    if (options::optionRows()[i].member == settings::Member(member))
                        change(sheet, i);
                }
            },
            true);
    };
    // Radio button 1 of the tab position row is Top; button 0 is Bottom.
    setRow(&S::tabPos, [](OptionsSheet& sheet, size_t i) { sheet.radioGroup(i)->button(1)->click(); });
    EXPECT_EQ(frame->toolBarArea(tabs), Qt::TopToolBarArea) << "Tab at Top";
    setRow(&S::displayIP, [](OptionsSheet& sheet, size_t i) { static_cast<QCheckBox*>(sheet.control(i))->click(); });
    EXPECT_TRUE(monitors->pane(chrome::MonitorPanes::Ip)->isVisibleTo(frame.get()));
    setRow(&S::tabPos, [](OptionsSheet& sheet, size_t i) { sheet.radioGroup(i)->button(0)->click(); });
    EXPECT_EQ(frame->toolBarArea(tabs), Qt::BottomToolBarArea) << "Tab at Bottom, without a restart";

    // The tool bar's text labels.
    ASSERT_EQ(toolBar->button(cmd::Stop)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // List item 1 of the label row gives text under the icon.
    setRow(&S::textLabel, [](OptionsSheet& sheet, size_t i) { static_cast<QComboBox*>(sheet.control(i))->setCurrentIndex(1); });
    EXPECT_EQ(toolBar->button(cmd::Stop)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    // The widths of the open tabs.
    for (const char* address : {"http://one.example/", "http://two.example/"})
        pages->openWindow({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address, address, nullptr, true});
    frame::CTabBarCtrl* bar = pages->tabs().bar();
    // Waits for two tabs wider than 70, so a width of at most 50 afterwards shows the change.
    ASSERT_TRUE(waitFor([&] { return bar->count() == 2 && bar->tabRect(0).width() > 70; }));
    // The minimum goes to 20 first, so the maximum of 50 is above it when set.
    setRow(&S::minTabWidth, [](OptionsSheet& sheet, size_t i) { static_cast<QSpinBox*>(sheet.control(i))->setValue(20); });
    setRow(&S::maxTabWidth, [](OptionsSheet& sheet, size_t i) { static_cast<QSpinBox*>(sheet.control(i))->setValue(50); });
    EXPECT_TRUE(waitFor([&] { return bar->tabRect(0).width() <= 50; })) << bar->tabRect(0).width();
}

// The sheet run from the tool bar's own Options button: its OK rebuilds the bar (the labels
// change) while the button is still in its click. The bar comes back whole, and the click
// ends without touching the button it replaced.
TEST_F(OptionsSheetTest, TheToolBarsOptionsButtonOutlivesTheRebuildItsSheetAsksFor)
{
    // The bar is rebuilt with the Options button at slot 0.
    store.writeToolBarButton(0, 34);  // Options
    store.writeToolBarButton(1, -1);
    toolBar->build(false);
    frame->resize(800, 600);
    frame->show();
    QToolButton* options = toolBar->button(cmd::Options);
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->toolButtonStyle(), Qt::ToolButtonIconOnly);
    prompter.dialogAnswers.push_back([](QDialog& d) {
        auto& sheet = static_cast<OptionsSheet&>(d);
        for (size_t i = 0; i < options::optionRows().size(); ++i) {
            if (options::optionRows()[i].member == settings::Member(&S::textLabel))
                static_cast<QComboBox*>(sheet.control(i))->setCurrentIndex(1);  // Show text labels
        }
        return true;
    });
    QTest::mouseClick(options, Qt::LeftButton);
    // Deferred deletes are flushed here, so the button the rebuild replaced is really deleted
    // before the checks. A click that still used it would fail from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_EQ(prompter.dialogsShown.size(), 1);
    // The button is looked up again, because the pointer in `options` may refer to the deleted
    // one.
    ASSERT_NE(toolBar->button(cmd::Options), nullptr);
    EXPECT_EQ(toolBar->button(cmd::Options)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QTest::mouseClick(toolBar->button(cmd::Options), Qt::LeftButton);  // and the new button works
    EXPECT_EQ(prompter.dialogsShown.size(), 2);
}

// Switching Lock HomePage on keeps the browser's start page as it is at that moment, not the
// one the run started with.
TEST_F(OptionsSheetTest, LockHomepageKeepsTheStartPageOfTheMomentItIsSwitchedOn)
{
    using Root = platform::Registry::Root;
    // Writes the browser's Start Page into the fixture's registry under the current-user root.
    auto setStartPage = [&](const QString& page) {
        registry.createKey(Root::CurrentUser, settings::kBrowserMainKey);
        registry.writeString(Root::CurrentUser, settings::kBrowserMainKey, "Start Page", page);
    };
    setStartPage("http://first.example/");
    // The frame is rebuilt after the first start page is written, so the run begins with that
    // page.
    makeFrame(scriptedBrowsers());
    new options::OptionsCommand(*frame, store, prompter);
    ASSERT_FALSE(store.values().lockHomepage);
    setStartPage("http://second.example/");  // changed elsewhere while the lock was off

    clickCheck(&S::lockHomepage);
    ASSERT_TRUE(store.values().lockHomepage);
    EXPECT_EQ(pages->support().homePage(), "http://second.example/");
    setStartPage("http://third.example/");
    EXPECT_EQ(pages->support().homePage(), "http://second.example/") << "locked";
}

// A change of the download defaults has the active page tell the engine its own switches
// again (the new defaults are for new windows); other options leave the engine alone.
TEST_F(OptionsSheetTest, ChangedDownloadDefaultsReapplyTheActivePagesSwitches)
{
    frame::CChildFrame* w = pages->openWindow({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address,
                                               "http://one.example/", nullptr, true});
    ASSERT_TRUE(waitFor([&] { return pages->activeWindow() == w; }));
    auto* browser = static_cast<page::ScriptedBrowser*>(w->view()->browser());
    ASSERT_TRUE(browser->switches.images && browser->switches.scripts);
    // All four engine switches are cleared, so any reapply becomes visible.
    browser->switches = {false, false, false, false};  // what the engine holds, out of step

    // confirmExit is not a download default, so the engine's switches stay cleared.
    clickCheck(&S::confirmExit);
    EXPECT_FALSE(browser->switches.images) << "no download default changed";
    // noScript is a download default. The page sends its own switches again, and scripts stays on
    // because the window keeps them.
    clickCheck(&S::noScript);
    EXPECT_TRUE(browser->switches.images) << "the page's switches went to the engine again";
    EXPECT_TRUE(browser->switches.scripts) << "the window keeps its own switches";
}

TEST(OptionRowsTest, EveryRowIsBoundToAKeyOfTheSettingsOrTheBrowsersDisplaySwitches)
{
    // These four are mirrored in the browser's display switches rather than in settings keys, so
    // they are exempt from the keyOf check.
    const settings::Member mirrored[] = {&S::showImages, &S::playVideos, &S::playSounds, &S::playAnimations};
    int perPage[options::kPageCount] = {};
    for (const OptionRow& row : options::optionRows()) {
        SCOPED_TRACE(row.label);
        ++perPage[static_cast<int>(row.page)];
        const bool inRegistry = std::find(std::begin(mirrored), std::end(mirrored), row.member) != std::end(mirrored);
        if (!inRegistry) {
            EXPECT_NO_THROW(settings::keyOf(row.member));
        }
        const bool choices = row.control == Control::Radio || row.control == Control::List;
        // A row has choices exactly when it is a Radio or List row.
        EXPECT_EQ(choices, !row.choices.empty());
    }
    // Every page of the sheet has at least one row.
    for (int count : perPage)
        EXPECT_GT(count, 0);
}
