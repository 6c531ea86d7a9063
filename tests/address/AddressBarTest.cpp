/*
 * Drives an address::AddressBar built over a frame whose pages are scripted browsers, and checks
 * the results in three places: the frame's page list, the navigations and commands each scripted
 * browser records, and the bar's own list of items. Each test starts with a shown frame that has
 * no page windows yet, as the first Enter creating one and a blank entry leaving the count at zero
 * both show. Settings are changed through store.values() between actions, and the next action
 * follows them. Keyboard tests send keys through QTest to the box, its line edit, a popup or the
 * frame itself. They then run the event loop, or poll with waitFor, so that queued work has landed
 * before the checks.
 */
#include "address/AddressBar.h"
#include "address/TypedUrlHistory.h"
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "command/CommandIds.h"
#include "frame/CTabBarCtrl.h"
#include "frame/FrameBars.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "page/ScriptedBrowser.h"
#include "platform/Shell.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"

#include "FrameFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace frame;

namespace {

// Fixture that owns the bar. The frame, page list, settings store, prompter and registry come from
// FrameFixture and are shared with the bar, so a test can read the bar's effects there.
class AddressBarTest : public FrameFixture {
protected:
    address::AddressBar* bar = nullptr;

    // scriptedBrowsers() makes each page record what it was asked to open instead of loading it.
    // This is what browserOf depends on.
    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        // The bar takes the frame's page list, store, prompter and registry by reference, so each
        // of them must outlive it.
        bar = new address::AddressBar(*frame, *pages, store, prompter, registry);
        frame->show();
    }
    // Acts like typing an address and pressing Enter. It sets the edit text and calls enter()
    // directly, then runs the event loop so that a window opened or navigated later is in place
    // before the assertions.
    void type(const QString& text)
    {
        bar->box()->setEditText(text);
        bar->enter();
        QCoreApplication::processEvents();
    }
    // The static_cast holds only because SetUp built the frame with scriptedBrowsers(). Every
    // view's browser is then a page::ScriptedBrowser.
    static page::ScriptedBrowser* browserOf(CChildFrame* w) { return static_cast<page::ScriptedBrowser*>(w->view()->browser()); }
};

}  // namespace

// The list is newest first and keeps one entry per address, whatever window the address opened in.
TEST_F(AddressBarTest, EnterOpensInTheActiveWindowOrANewOne)
{
    type("http://first.example/");
    ASSERT_EQ(pages->count(), 1) << "no window yet: a new one";
    CChildFrame* first = pages->activeWindow();
    type("http://second.example/");
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(browserOf(first)->navigations.last(), "http://second.example/");

    // This is changed after the bar was built, and the next Enter follows it, so the bar reads the
    // setting at each Enter.
    store.values().addressInNewWindow = true;
    type("http://third.example/");
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(bar->items(), (QStringList{"http://third.example/", "http://second.example/", "http://first.example/"}));

    type("HTTP://SECOND.EXAMPLE");
    EXPECT_EQ(bar->items().size(), 3) << "a twin in other letters is not listed again";
}

// With useSC on, F2 uses shortcuts[0]; a later test has F6 using shortcuts[4], so slots run from
// F2 upward. F5 uses shortcuts[3], which is empty here, so the key keeps its own action.
TEST_F(AddressBarTest, FunctionKeysOpenShortcutsOrKeepTheirOwnAction)
{
    type("http://page.example/");
    CChildFrame* w = pages->activeWindow();
    store.values().useSC = true;
    // F5 falls back to a refresh of the active page, which the scripted browser records as the
    // command "refresh 0".
    bar->functionKey(5);
    EXPECT_TRUE(browserOf(w)->commands.contains("refresh 0")) << "F5 with an empty entry refreshes";

    store.values().shortcuts[0] = "http://f2.example/";
    bar->functionKey(2);
    EXPECT_EQ(browserOf(w)->navigations.last(), "http://f2.example/");
    EXPECT_EQ(pages->count(), 1);
    // The second argument is Ctrl. The same shortcut then opens in a second window instead of the
    // active one.
    bar->functionKey(2, true);
    EXPECT_EQ(pages->count(), 2) << "with Ctrl held: a new window";

    store.values().useSC = false;
    // With useSC off, the stored shortcut is not opened, so the last navigation of w stays the one
    // F2 sent before.
    bar->functionKey(2);
    EXPECT_EQ(browserOf(w)->navigations.last(), "http://f2.example/") << "off: F2 is the previous window again";
}

// F4's own job (a command of its own) opens the box's list of typed addresses and closes it.
TEST_F(AddressBarTest, F4OpensAndClosesTheListOfTypedAddresses)
{
    type("http://page.example/");
    // Shortcuts are turned off so that F4 does its own action, not a stored address.
    store.values().useSC = false;
    QAbstractItemView* list = bar->box()->view();
    // Each F4 toggles the combo box's popup: the first press shows the list and the second press
    // hides it.
    bar->functionKey(4);
    EXPECT_TRUE(list->isVisible());
    bar->functionKey(4);
    EXPECT_FALSE(list->isVisible());
}

// dropOnTab takes a tab index, and -1 means beside the tabs. A drop returns false when it is
// refused, and neither kind of drop adds to the typed list.
TEST_F(AddressBarTest, DropsOnTabsAndTheBox)
{
    type("http://a.example/");
    CChildFrame* a = pages->activeWindow();
    // A script address is refused, and tab 0 gets no navigation from it.
    EXPECT_FALSE(bar->dropOnTab(0, "javascript:alert(1)"));
    EXPECT_TRUE(bar->dropOnTab(0, "http://dropped.example/"));
    EXPECT_EQ(browserOf(a)->navigations.last(), "http://dropped.example/");
    EXPECT_TRUE(bar->dropOnTab(-1, "http://elsewhere.example/"));
    EXPECT_EQ(pages->count(), 2) << "beside the tabs: a new window";
    EXPECT_TRUE(bar->dropOnBox("http://box.example/"));
    EXPECT_EQ(pages->count(), 3) << "a drop on the box always opens a new window";
    EXPECT_EQ(bar->items(), QStringList{"http://a.example/"}) << "drops leave the list alone";
}

// Closing the frame asks one question, which the prompter answers yes, and saves the list into the
// registry. A fresh TypedUrlHistory over the same registry then reads it back.
TEST_F(AddressBarTest, TheListIsTheTypedHistoryAcrossRuns)
{
    type("http://kept.example/");
    prompter.answers = {true};
    frame->close();
    address::TypedUrlHistory history(registry);
    EXPECT_EQ(history.load(), QStringList{"http://kept.example/"});
}

TEST_F(AddressBarTest, TheKeysOfTheBox)
{
    // Keys come to the combo box, as they do from a real keyboard.
    bar->box()->setFocus();
    // These are real key events, so Return has to reach the bar through the box's own key
    // handling, not through type().
    QTest::keyClicks(bar->box(), "http://typed.example/");
    QTest::keyClick(bar->box(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(pages->count(), 1) << "Return in the box opens the address";
    EXPECT_EQ(pages->addressesInTabOrder(), QStringList{"http://typed.example/"});
}

// Both passes run on the same fixture, so the count must still be zero after the second pass. No
// whitespace-only text may open a window or be listed, whatever use3721 is.
TEST_F(AddressBarTest, ABlankBoxOpensNothingAndListsNothing)
{
    for (bool keywords : {true, false}) {
        store.values().use3721 = keywords;
        type("   ");
        EXPECT_EQ(pages->count(), 0) << "keywords " << keywords;
        EXPECT_TRUE(bar->items().isEmpty()) << "keywords " << keywords;
    }
}

// loads is the baseline. Leaving the box by Tab, moving to another window and walking the list
// with the arrow keys must not add to it. Only a pick from the open list does, and each pick adds
// exactly one navigation.
TEST_F(AddressBarTest, LeavingTheBoxOpensNothingOnlyAPickDoes)
{
    type("http://listed.example/");
    page::ScriptedBrowser* browser = browserOf(pages->activeWindow());
    const int loads = browser->navigations.size();
    frame->activateWindow();
    // The frame must be the active window, or the focus changes below would send the box no
    // focus-out events to test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    // The text equals a list item: the combo box reports it "activated" as the focus leaves.
    bar->box()->setEditText("HTTP://LISTED.EXAMPLE/");
    bar->box()->setFocus();
    QTest::keyClick(bar->box()->lineEdit(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_FALSE(bar->box()->lineEdit()->hasFocus()) << "Tab moved the focus on";
    bar->box()->setFocus();
    // A separate top-level window, so the box loses focus through a change of active window rather
    // than a move inside the frame.
    QWidget other;  // a window of its own takes the focus, as a page's pop-up does
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QCoreApplication::processEvents();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    bar->box()->setFocus();
    QTest::keyClick(bar->box(), Qt::Key_Down);  // the arrows walk the list without opening
    QCoreApplication::processEvents();
    EXPECT_EQ(browser->navigations.size(), loads) << browser->navigations.join(' ').toStdString();
    EXPECT_EQ(pages->count(), 1);

    // Enter on an item of the open list is a pick: it opens.
    bar->box()->showPopup();
    QAbstractItemView* list = bar->box()->view();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(browser->navigations.size(), loads + 1);
    // The opened address is the list item in its stored form, not the upper-case text left in the
    // box.
    EXPECT_EQ(browser->navigations.last(), "http://listed.example/");

    // So is a click on an item.
    bar->box()->showPopup();
    const QRect item = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    // A mouse pick can arrive after the click has been handled, so this polls until the second
    // navigation shows up.
    EXPECT_TRUE(waitFor([&] { return browser->navigations.size() == loads + 2; }));
}

TEST_F(AddressBarTest, TypingOffersTypedAndHistoryAddressesWithTheListImage)
{
    type("http://www.example.org/");
    type("http://other.example/");
    for (int i = 0; i < bar->box()->count(); ++i)
        EXPECT_FALSE(bar->box()->itemIcon(i).isNull()) << "item " << i << " has the list image";
    QStringList asked;
    // The history source gets the text typed so far and an int that this stub ignores. It answers
    // with the same two addresses every time, and the bar's own filtering picks which of them to
    // offer.
    bar->setHistorySource([&](const QString& text, int) {
        asked << text;
        return QStringList{"http://example.net/from-history", "http://WWW.EXAMPLE.ORG"};
    });

    frame->bars()->focusAddressBox();
    QTest::keyClicks(bar->box()->lineEdit(), "exa");
    QAbstractItemView* offered = bar->completer()->popup();
    ASSERT_TRUE(offered->isVisible());
    EXPECT_EQ(asked.last(), "exa");
    QStringList rows;
    for (int r = 0; r < offered->model()->rowCount(); ++r) {
        const QModelIndex row = offered->model()->index(r, 0);
        rows << row.data().toString();
        EXPECT_FALSE(row.data(Qt::DecorationRole).value<QIcon>().isNull()) << "completion " << r << " has the image";
    }
    EXPECT_EQ(rows, (QStringList{"http://www.example.org/", "http://example.net/from-history"}));

    // The arrow brings a completion into the box; Enter opens it.
    page::ScriptedBrowser* browser = browserOf(pages->activeWindow());
    QTest::keyClick(offered, Qt::Key_Down);
    QTest::keyClick(offered, Qt::Key_Down);
    EXPECT_EQ(bar->box()->currentText(), "http://example.net/from-history");
    QTest::keyClick(offered, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(offered->isVisible());
    EXPECT_EQ(browser->navigations.last(), "http://example.net/from-history");
    // The opened completion is put first in the typed list, with the list image, like any other
    // typed address.
    EXPECT_EQ(bar->items().first(), "http://example.net/from-history") << "kept as a typed address";
    EXPECT_FALSE(bar->box()->itemIcon(0).isNull());

    // A click on a completion opens it too.
    frame->bars()->focusAddressBox();
    QTest::keyClicks(bar->box()->lineEdit(), "oth");
    ASSERT_TRUE(offered->isVisible());
    QTest::mouseClick(offered->viewport(), Qt::LeftButton, {}, offered->visualRect(offered->model()->index(0, 0)).center());
    EXPECT_TRUE(waitFor([&] { return browser->navigations.last() == "http://other.example/"; }));
}

// Ctrl+N, Alt+D and F6 are sent to the frame, not the box. Each must leave the box focused with
// all of its text selected, so that typing replaces the text.
TEST_F(AddressBarTest, CtrlNAltDAndF6PutTheFocusInTheBox)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    type("http://page.example/");
    QLineEdit* edit = bar->box()->lineEdit();
    // Gives the focus back to the page's widget and reports that the box lost it, so each key
    // below starts from the page.
    auto pageHasFocus = [&] {
        pages->activeWindow()->view()->browser()->widget()->setFocus();
        QCoreApplication::processEvents();
        return !edit->hasFocus();
    };
    auto boxHasFocusAndAllSelected = [&] {
        // A non-empty text is required, because an empty text would count as all selected without
        // anything being selected.
        return edit->hasFocus() && !edit->text().isEmpty() && edit->selectedText() == edit->text();
    };

    ASSERT_TRUE(pageHasFocus());
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return pages->count() == 2; }));
    EXPECT_TRUE(waitFor(boxHasFocusAndAllSelected)) << "a new blank window: ready to type an address";
    // The blank page's address arrives after the focus has moved. It must neither take the focus
    // away nor undo the selection.
    pages->status().showAddress(*pages->activeWindow()->view(), "about:blank");  // the blank page arrives after the focus
    EXPECT_TRUE(boxHasFocusAndAllSelected()) << "still ready to type over";

    ASSERT_TRUE(pageHasFocus());
    QTest::keyClick(frame.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(boxHasFocusAndAllSelected()) << "Alt+D";

    ASSERT_TRUE(pageHasFocus());
    QTest::keyClick(frame.get(), Qt::Key_F6);
    EXPECT_TRUE(boxHasFocusAndAllSelected()) << "F6 without a shortcut";

    store.values().useSC = true;
    // F6 uses slot 4, so with useSC on a stored address there replaces the focus action.
    store.values().shortcuts[4] = "http://f6.example/";
    ASSERT_TRUE(pageHasFocus());
    QTest::keyClick(frame.get(), Qt::Key_F6);
    EXPECT_FALSE(edit->hasFocus()) << "F6 with a shortcut opens its address instead";
    EXPECT_EQ(browserOf(pages->activeWindow())->navigations.last(), "http://f6.example/");
}

// The registry's typed-URL key holds url1, url2 and url4. Cleaning deletes url1 and url2, stops at
// the missing url3, and leaves url4.
TEST_F(AddressBarTest, CleanAddressesEmptiesTheListAndTheTypedAddressesUpToTheFirstGap)
{
    using Root = platform::Registry::Root;
    const QString key = "Software\\Microsoft\\Internet Explorer\\TypedUrls";
    registry.createKey(Root::CurrentUser, key);
    for (int n : {1, 2, 4})
        registry.writeString(Root::CurrentUser, key, QString("url%1").arg(n), QString("http://u%1/").arg(n));
    type("http://typed.example/");
    ASSERT_FALSE(bar->items().isEmpty());
    // This is checked before running, so that a command that cannot run fails here rather than as
    // a list that was not emptied.
    ASSERT_TRUE(frame->router().state(cmd::CleanAddresses).enabled);
    frame->runCommand(cmd::CleanAddresses);
    EXPECT_TRUE(bar->items().isEmpty());
    EXPECT_FALSE(registry.readString(Root::CurrentUser, key, "url1"));
    EXPECT_FALSE(registry.readString(Root::CurrentUser, key, "url2"));
    EXPECT_EQ(registry.readString(Root::CurrentUser, key, "url4"), "http://u4/") << "a value after a gap stays";
}

// While the user is typing, the page's address must not replace the box text. Once Enter has sent
// the text, the next page address shows again.
TEST_F(AddressBarTest, ThePageAddressNeverOverwritesWhatIsBeingTyped)
{
    type("http://first.example/");
    frame->bars()->focusAddressBox();
    QTest::keyClicks(bar->box()->lineEdit(), "http://typ");
    pages->status().showAddress(*pages->activeWindow()->view(), "about:blank");  // a page that finishes meanwhile
    // The partly typed text survives the page's address arriving.
    EXPECT_EQ(bar->box()->currentText(), "http://typ");
    QTest::keyClicks(bar->box()->lineEdit(), "ed.example/");
    QTest::keyClick(bar->box()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(browserOf(pages->activeWindow())->navigations.last(), "http://typed.example/");
    pages->status().showAddress(*pages->activeWindow()->view(), "http://typed.example/landed");
    EXPECT_EQ(bar->box()->currentText(), "http://typed.example/landed") << "sent: the page's address shows again";
}

// The alias editor and its own "Input Alias" dialog come through the prompter: a new alias
// typed into the inner dialog and OK on both lands in the table.
TEST_F(AddressBarTest, TheAliasEditorIsPlayedThroughThePrompter)
{
    // Answers are used in the order the dialogs show. The "New" click inside the first answer
    // opens "Input Alias", which takes the second answer.
    prompter.dialogAnswers = {
        [&](QDialog& editor) {
            for (QPushButton* b : editor.findChildren<QPushButton*>()) {
                if (b->text() == "New")
                    b->click();  // opens "Input Alias", answered below
            }
            return true;
        },
        [](QDialog& input) {
            const auto fields = input.findChildren<QLineEdit*>();
            // Returning false cancels if the dialog does not have exactly two fields. A changed
            // layout then fails the test instead of typing into the wrong field.
            if (fields.size() != 2)
                return false;
            fields[0]->setText("pv");
            fields[1]->setText("http://paravel.example/");
            return true;
        },
    };
    frame->runCommand(cmd::EditAlias);
    EXPECT_EQ(prompter.dialogsShown, (QStringList{"Set URL Alias", "Input Alias"}));
    EXPECT_EQ(store.values().aliases.count("pv"), 1u);
    // saveRequested shows that OK on the editor also asked the store to save the new table.
    EXPECT_TRUE(store.saveRequested());
}

// An address typed to its end opens as typed, even while a longer one it begins is offered.
TEST_F(AddressBarTest, AnExactlyTypedAddressIsNeverCompletedToALongerOne)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    type("http://h.example/form.html?fourth=1");
    page::ScriptedBrowser* browser = browserOf(pages->activeWindow());

    frame->bars()->focusAddressBox();
    QTest::keyClicks(bar->box()->lineEdit(), "http://h.example/form.html");
    ASSERT_TRUE(bar->completer()->popup()->isVisible()) << "the longer address is offered";
    EXPECT_EQ(bar->box()->currentText(), "http://h.example/form.html");
    // Enter goes where the keyboard is: the offered list while it shows.
    QWidget* keys = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    QTest::keyClick(keys, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(browser->navigations.last(), "http://h.example/form.html");
    // The typed text, not the longer offered address, is opened and listed.
    EXPECT_EQ(bar->items().first(), "http://h.example/form.html");
}

// The Quick Search List edits the search address of bare words too, and it is stored.
TEST_F(AddressBarTest, TheQuickSearchListEditsTheSearchAddressOfBareWords)
{
    // The dialog's "searchUrl" field must come filled with the current search address. Returning
    // false for a missing or empty field cancels, and the test then fails on the stored value.
    prompter.dialogAnswers = {[](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>("searchUrl");
        if (!field || field->text().isEmpty())
            return false;
        field->setText("http://words.example/?w=%s");
        return true;
    }};
    frame->runCommand(cmd::EditQuickSearch);
    EXPECT_EQ(store.values().searchUrl, "http://words.example/?w=%s");
    type("some words");
    // The bare words go to the new search address, with the space encoded as %20 in place of %s.
    EXPECT_EQ(browserOf(pages->activeWindow())->navigations.last(), "http://words.example/?w=some%20words");
    // A second store over the same folder and registry reloads from storage. This shows the new
    // search address was saved, not only held in memory.
    settings::SettingsStore again(folderOf(dir), registry);
    again.initialise();
    again.loadAll();
    EXPECT_EQ(again.values().searchUrl, "http://words.example/?w=%s");
}
