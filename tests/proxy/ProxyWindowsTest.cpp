// The proxy commands in the frame, with scripted pages: the per-window web proxy, the menus,
// a page's addProxy, and the dialogs played through the scripted prompter.
#include "FrameFixture.h"

#include "address/AddressBar.h"
#include "command/CommandIds.h"
#include "frame/CChildFrame.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "page/CParavelView.h"
#include "proxy/CategoryDialog.h"
#include "proxy/ProxyDialog.h"
#include "proxy/ProxyEntryDialog.h"
#include "proxy/ProxyListEditor.h"
#include "proxy/ProxyRoom.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QNetworkProxy>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using frame::CChildFrame;
using frame::OpenRequest;
using settings::ProxyCategory;
using settings::ProxyRecord;

namespace {

const QString kPrefix = "http://wp.test/browse?u=%s";

// Each test gets a shown frame with scripted pages, a server category "Home" put first, and the
// store's web-proxy category filled with "WP", a separator and "Plain". It also gets an address
// bar and the proxy commands, installed with a counter for engine refreshes.
class ProxyWindowsTest : public FrameFixture {
protected:
    address::AddressBar* bar = nullptr;
    int engineRefreshes = 0;

    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        auto& list = store.values().proxies;
        list.insert(list.begin(), ProxyCategory{"Home", "<local>", 0, 0, {{"One", "one.test:8080", 3}, {"Two", "two.test:3128", 4}}});
        // The index from webCategory() is used unchecked, so the stored list must have such a
        // category. The three entries have speeds 3, 3 and 2.
        list[size_t(webCategory())].proxies = {{"WP", kPrefix, 3}, {"--", "--", 3}, {"Plain", "http://plain.test/", 2}};
        bar = new address::AddressBar(*frame, *pages, store, prompter, registry);
        // The callback stands for the engine refresh that proxy changes ask for, and the count
        // lets a test see that it ran.
        proxy::install(*frame, *pages, store, prompter, [this] { ++engineRefreshes; }, *bar);
        frame->resize(800, 600);
        frame->show();
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        // The application proxy belongs to the whole process, so it is reset after the frame is
        // torn down.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    // Returns the first category of non-zero type that is not for translation, or -1 when there is
    // none.
    int webCategory() const
    {
        const auto& list = store.values().proxies;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].type != 0 && list[i].translation == 0)
                return int(i);
        return -1;
    }
    CChildFrame* open(const QString& url)
    {
        CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, url, nullptr, true});
        // Loading is delivered through the event loop, so events are run before the window is
        // returned.
        settle();
        return w;
    }
    static page::ScriptedBrowser* browserOf(CChildFrame* w) { return static_cast<page::ScriptedBrowser*>(w->view()->browser()); }
    // Runs the event loop five times, so work queued while earlier events were handled also runs.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void typeAndGo(const QString& text)
    {
        // Puts text in the address box and runs Go, as a user would.
        bar->box()->setEditText(text);
        frame->runCommand(cmd::Go);
        settle();
    }
    // The drop-down menu of a bar's button.
    QMenu* dropDownOf(int band, int id) const
    {
        // Looks for the action in the band whose data is the command id and returns its tool
        // button's menu. Returns nullptr when there is no such button.
        QToolBar* bar = frame->bars()->band(band);
        for (QAction* a : bar->actions())
            if (a->data().toInt() == id)
                if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                    return button->menu();
        return nullptr;
    }
    QStringList itemsOf(QMenu* menu) const
    {
        QStringList out;
        for (QAction* a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("--") : a->text() + (a->isChecked() ? "*" : ""));
        return out;
    }
    void addProxyFrom(CChildFrame* w, const QStringList& args)
    {
        // The third argument is the page's origin, and the question shown to the user starts with
        // it.
        emit w->view()->browser()->externalCall("addProxy", args, "http://asker.test");
        settle();
    }
    QStringList namesIn(int category) const
    {
        QStringList out;
        // Each proxy in the category becomes "name|address".
        for (const ProxyRecord& p : store.values().proxies[size_t(category)].proxies)
            out << p.name + "|" + p.address;
        return out;
    }
};

}  // namespace

TEST_F(ProxyWindowsTest, AWindowUsingAWebProxySendsTypedAddressesThroughIt)
{
    store.values().defaultWebProxy = kPrefix;
    CChildFrame* w = open("http://a.test/page");
    auto* b = browserOf(w);
    // Turning the web proxy on reloads the current page through the prefix.
    frame->runCommand(cmd::UseWebProxy);
    EXPECT_TRUE(w->view()->webProxy().on);
    EXPECT_TRUE(frame->router().state(cmd::UseWebProxy).checked);
    EXPECT_EQ(b->navigations.last(), "http://wp.test/browse?u=http%3A%2F%2Fa.test%2Fpage") << "the page again, through it";

    // Everything after the prefix is encoded, including '?', '&', the space and '#'.
    typeAndGo("http://b.test/find?q=a&r=b c#x");
    EXPECT_EQ(b->navigations.last(), "http://wp.test/browse?u=http%3A%2F%2Fb.test%2Ffind%3Fq%3Da%26r%3Db%20c%23x");

    const auto before = b->navigations.size();
    frame->runCommand(cmd::UseWebProxy);
    EXPECT_FALSE(w->view()->webProxy().on);
    EXPECT_EQ(b->navigations.size(), before) << "turning it off does not reload";
    typeAndGo("http://c.test/");
    EXPECT_EQ(b->navigations.last(), "http://c.test/");
}

TEST_F(ProxyWindowsTest, NewWindowsStartWithTheLastPrefixOffUnlessOpenedFromAWindow)
{
    store.values().defaultWebProxy = "http://last.test/%S";
    CChildFrame* first = open("http://a.test/");
    EXPECT_EQ(first->view()->webProxy().prefix, "http://last.test/%S");
    EXPECT_FALSE(first->view()->webProxy().on);

    // Sets the prefix and turns it on directly in the first window, so the child can be checked
    // for inheriting both.
    first->view()->webProxy() = {kPrefix, true};
    page::CWebBrowser2* child = nullptr;
    bool cancel = true;
    // The scripted browser fills in a child browser. cancel false means the open went ahead.
    emit first->view()->browser()->newWindow(&child, &cancel);
    ASSERT_FALSE(cancel);
    // Playing a load makes the child appear as a frame window.
    static_cast<page::ScriptedBrowser*>(child)->playLoad("http://a.test/child", "Child");
    settle();
    CChildFrame* opened = nullptr;
    for (CChildFrame* w : pages->windowsInTabOrder())
        if (w != first)
            opened = w;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->view()->webProxy().prefix, kPrefix);
    EXPECT_TRUE(opened->view()->webProxy().on);

    // A window opened on its own takes the stored prefix again, switched off.
    CChildFrame* fresh = open("http://b.test/");
    EXPECT_EQ(fresh->view()->webProxy().prefix, "http://last.test/%S");
    EXPECT_FALSE(fresh->view()->webProxy().on);
}

TEST_F(ProxyWindowsTest, TheSubMenusListTheServicesAndChoosingTheCheckedOneSwitchesItOff)
{
    CChildFrame* w = open("http://a.test/");
    auto* b = browserOf(w);
    QMenu* web = frame->menus()->findMenu(cmd::MenuId::WebProxies);
    QMenu* translate = frame->menus()->findMenu(cmd::MenuId::Translators);
    ASSERT_TRUE(web && translate);
    // Menus are filled when about to show, so the signal is emitted by hand.
    emit web->aboutToShow();
    EXPECT_EQ(itemsOf(web), (QStringList{"WP(Normal)", "--", "Plain(Slow)"}));
    emit translate->aboutToShow();
    // The translators come from the stored settings; speed 4 shows as "(Fast)".
    EXPECT_EQ(itemsOf(translate), QStringList{"Read World(Fast)"});

    // Command ids count positions in the web-proxy list, separator included, so +2 is "Plain". Its
    // prefix has no %s, so the address is appended unencoded.
    frame->runCommand(cmd::WebProxyFirst + 2);
    EXPECT_EQ(w->view()->webProxy().prefix, "http://plain.test/");
    EXPECT_TRUE(w->view()->webProxy().on);
    EXPECT_EQ(store.values().defaultWebProxy, "http://plain.test/");
    EXPECT_EQ(b->navigations.last(), "http://plain.test/http://a.test/");
    emit web->aboutToShow();
    EXPECT_EQ(itemsOf(web), (QStringList{"WP(Normal)", "--", "Plain(Slow)*"}));

    const auto before = b->navigations.size();
    frame->runCommand(cmd::WebProxyFirst + 2);
    EXPECT_FALSE(w->view()->webProxy().on) << "the checked one again: off";
    EXPECT_EQ(b->navigations.size(), before) << "without reloading";
    // Position 1 is the separator.
    frame->runCommand(cmd::WebProxyFirst + 1);
    EXPECT_FALSE(w->view()->webProxy().on) << "a separator's position chooses nothing";
}

TEST_F(ProxyWindowsTest, TheGoButtonsDropDownOpensTheTypedAddressOnceThroughTheService)
{
    CChildFrame* w = open("http://a.test/");
    auto* b = browserOf(w);
    QMenu* go = dropDownOf(cmd::AddressBar, cmd::Go);
    ASSERT_NE(go, nullptr);
    emit go->aboutToShow();
    // Web proxies come first, then a separator, then the translators.
    EXPECT_EQ(itemsOf(go), (QStringList{"WP(Normal)", "--", "Plain(Slow)", "--", "Read World(Fast)"}));
    bar->box()->setEditText("http://typed.test/x?y=1");
    // Item 0 is "WP".
    go->actions().at(0)->trigger();
    settle();
    EXPECT_EQ(b->navigations.last(), "http://wp.test/browse?u=http%3A%2F%2Ftyped.test%2Fx%3Fy%3D1");
    // The window's own web proxy stays off, so the next Go goes straight to the address.
    EXPECT_FALSE(w->view()->webProxy().on) << "once only";
    typeAndGo("http://next.test/");
    EXPECT_EQ(b->navigations.last(), "http://next.test/");

    // Opened in a new window, the typed address goes through the service all the same.
    store.values().addressInNewWindow = true;
    bar->box()->setEditText("http://typed.test/new");
    go->actions().at(0)->trigger();
    settle();
    ASSERT_EQ(pages->count(), 2);
    CChildFrame* fresh = pages->activeWindow();
    ASSERT_NE(fresh, w);
    EXPECT_EQ(browserOf(fresh)->navigations.last(), "http://wp.test/browse?u=http%3A%2F%2Ftyped.test%2Fnew");
    EXPECT_FALSE(fresh->view()->webProxy().on) << "once only";
    // The address list holds the address as typed, not the service's form.
    EXPECT_EQ(bar->items().first(), "http://typed.test/new") << "the list keeps what was typed";

    // With no window open, the address opens in a new one, through the service.
    store.values().addressInNewWindow = false;
    // Close All asks nothing, so it runs without a scripted answer.
    store.values().confirmCloseAll = false;
    frame->runCommand(cmd::CloseAll);
    settle();
    ASSERT_EQ(pages->count(), 0);
    bar->box()->setEditText("http://typed.test/alone");
    go->actions().at(0)->trigger();
    settle();
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(browserOf(pages->activeWindow())->navigations.last(),
              "http://wp.test/browse?u=http%3A%2F%2Ftyped.test%2Falone");
}

TEST_F(ProxyWindowsTest, APageAddsAProxyOnlyWithTheUsersYes)
{
    CChildFrame* w = open("http://asker.test/");
    const int web = webCategory();
    struct Case {
        const char* name;
        QStringList args;
        bool yes;
        // The fourth argument picks the kind. "1" lands in the web-proxy category, while a server
        // also asks for its category in a dialog after the yes.
        int categoryDialog;  // -1: none shown; else the combo row chosen (OK)
        int category;
        bool added;
    };
    const std::vector<Case> cases = {
        {"web proxy refused", {"Evil", "http://evil.test/?u=", "5", "1"}, false, -1, web, false},
        {"web proxy accepted", {"Good", "http://good.test/?u=", "5", "1"}, true, -1, web, true},
        {"server refused", {"S", "s.test:1", "3", "0"}, false, -1, 0, false},
        {"server accepted, category chosen", {"S", "s.test:1", "3", "0"}, true, 0, 0, true},
        {"server accepted, category dialog cancelled", {"T", "t.test:1", "3", "-1"}, true, -2, 0, false},
    };
    for (const Case& c : cases) {
        prompter.pageAsked.clear();
        prompter.told.clear();
        // One yes-or-no answer is given for the page's question in each case.
        prompter.pageAnswers = {ui::PageAnswer{c.yes, {}, false}};
        if (c.categoryDialog >= 0)
            prompter.dialogAnswers.push_back([row = c.categoryDialog](QDialog& d) {
                static_cast<proxy::CategoryDialog&>(d).box()->setCurrentIndex(row);
                return true;
            });
        else if (c.categoryDialog == -2)
            prompter.dialogAnswers.push_back([](QDialog&) { return false; });
        const auto before = store.values().proxies[size_t(c.category)].proxies.size();
        addProxyFrom(w, c.args);
        ASSERT_EQ(prompter.pageAsked.size(), 1) << c.name;
        const QString asked = prompter.pageAsked[0];
        EXPECT_TRUE(asked.startsWith("http://asker.test: ")) << c.name;
        EXPECT_TRUE(asked.contains(c.args[0]) && asked.contains(c.args[1])) << asked.toStdString();
        EXPECT_EQ(store.values().proxies[size_t(c.category)].proxies.size(), before + (c.added ? 1 : 0)) << c.name;
        EXPECT_EQ(prompter.told.contains("The proxy is added successfully."), c.added) << c.name;
        // An empty answer queue shows that every scripted dialog was shown, and no more than
        // those.
        EXPECT_TRUE(prompter.dialogAnswers.empty()) << c.name;
    }
    EXPECT_TRUE(namesIn(web).contains("Good|http://good.test/?u="));
    EXPECT_TRUE(namesIn(0).contains("S|s.test:1"));
    QMenu* webMenu = frame->menus()->findMenu(cmd::MenuId::WebProxies);
    // No aboutToShow is emitted here, so the entry must come from the menus rebuilt when the proxy
    // was added; speed 5 shows as "(Faster)".
    EXPECT_TRUE(itemsOf(webMenu).contains("Good(Faster)")) << "the menus were built again";
}

TEST_F(ProxyWindowsTest, APageHasOneAddProxyQuestionOpenAtATime)
{
    CChildFrame* w = open("http://asker.test/");
    int nested = 0;
    // whileAsking runs while the first question is open. The counter lets the second request be
    // made only once.
    prompter.whileAsking = [&] {
        if (nested++ == 0)
            addProxyFrom(w, {"Second", "http://second.test/", "3", "2"});
    };
    addProxyFrom(w, {"First", "http://first.test/", "3", "2"});
    // The nested request asked nothing, so only the first question was recorded.
    ASSERT_EQ(prompter.pageAsked.size(), 1) << prompter.pageAsked.join("\n").toStdString();
    EXPECT_TRUE(prompter.pageAsked[0].contains("First"));
    // Kind "2" lands in the translator category, found here as the first category with translation
    // set.
    const int translators = [&] {
        for (size_t i = 0; i < store.values().proxies.size(); ++i)
            if (store.values().proxies[i].translation)
                return int(i);
        return -1;
    }();
    EXPECT_TRUE(namesIn(translators).contains("First|http://first.test/"));
    EXPECT_FALSE(namesIn(translators).contains("Second|http://second.test/"));
}

TEST_F(ProxyWindowsTest, TheProxyMenuSwitchesAndTheLabelNamesTheProxyInForce)
{
    QAction* use = frame->menus()->action(cmd::UseProxy);
    ASSERT_NE(use, nullptr);
    QMenu* menu = dropDownOf(cmd::ToolBar, cmd::UseProxy);
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    EXPECT_EQ(itemsOf(menu), (QStringList{"One(Normal)", "Two(Fast)"})) << "one server category: no sub-menus";
    // Item 1 is "Two".
    menu->actions().at(1)->trigger();
    EXPECT_EQ(QNetworkProxy::applicationProxy().hostName(), "two.test");
    EXPECT_GE(engineRefreshes, 1) << "the engine is told to pick the change up";
    // The label is refreshed when the Options menu opens.
    emit frame->menus()->findMenu(cmd::MenuId::Options)->aboutToShow();
    EXPECT_EQ(use->text(), "Use &Proxy Server(Two)");
    EXPECT_TRUE(use->isChecked());
    // ProxyFirst + 1 is "Two", which is now checked, so choosing it goes direct.
    frame->runCommand(cmd::ProxyFirst + 1);
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy) << "the checked one: off";
    frame->runCommand(cmd::UseProxy);
    EXPECT_EQ(QNetworkProxy::applicationProxy().hostName(), "two.test") << "Use Proxy Server brings it back";
}

TEST_F(ProxyWindowsTest, QuickProxySettingEditsACopyAndItsOkTurnsTheChosenProxyOn)
{
    CChildFrame* w = open("http://a.test/");
    // This answer runs while the dialog is open. Dialogs take answers in order, so it queues the
    // answer for the entry dialog before newProxy opens that dialog.
    prompter.dialogAnswers.push_back([&](QDialog& d) {
        auto& dialog = static_cast<proxy::ProxyDialog&>(d);
        EXPECT_EQ(dialog.categories()->currentRow(), 0);
        dialog.proxies()->setCurrentItem(dialog.proxies()->topLevelItem(0));
        prompter.dialogAnswers.push_back([](QDialog& entry) {
            auto& e = static_cast<proxy::ProxyEntryDialog&>(entry);
            // With an empty name, the trimmed server becomes the name.
            e.nameEdit()->setText("");
            e.serverEdit()->setText("  three.test:9000 ");
            return true;
        });
        dialog.newProxy();
        dialog.bypass()->setText("*.lan");
        // setText does not emit textEdited, so the signal is sent by hand for the dialog to take
        // the new bypass.
        emit dialog.bypass()->textEdited("*.lan");
        dialog.useProxy()->setChecked(true);
        // Shows the web-proxy category and selects "WP" at row 0 before turning the web proxy on.
        dialog.categories()->setCurrentRow(webCategory());
        dialog.proxies()->setCurrentItem(dialog.proxies()->topLevelItem(0));
        dialog.useWebProxy()->setChecked(true);
        return true;
    });
    store.values().proxyList = 0;
    frame->runCommand(cmd::QuickProxySetting);
    // The two existing proxies plus the new one.
    EXPECT_EQ(store.values().proxies[0].proxies.size(), 3u);
    EXPECT_EQ(store.values().proxies[0].proxies[1].name, "three.test:9000") << "after the selected one, named by its server";
    EXPECT_EQ(store.values().defaultProxy, "three.test:9000");
    // "<local>" is appended to the typed bypass.
    EXPECT_EQ(store.values().proxyByPass, "*.lan <local>");
    EXPECT_EQ(QNetworkProxy::applicationProxy().hostName(), "three.test");
    EXPECT_TRUE(w->view()->webProxy().on);
    EXPECT_EQ(w->view()->webProxy().prefix, kPrefix);
    EXPECT_EQ(store.values().defaultWebProxy, kPrefix);

    // Adds a category inside the dialog, then cancels.
    prompter.dialogAnswers.push_back([](QDialog& d) {
        static_cast<proxy::ProxyDialog&>(d).newCategory();
        return false;
    });
    const auto categories = store.values().proxies.size();
    frame->runCommand(cmd::QuickProxySetting);
    EXPECT_EQ(store.values().proxies.size(), categories) << "Cancel keeps the list";
}

TEST_F(ProxyWindowsTest, ExportAndImportThroughTheCommands)
{
    store.values().proxies[0].proxies.push_back({"S", "socks=1.2.3.4:1080", 1});
    const QString file = dir.filePath("Home.txt");
    // The dialog shown first is accepted, and the file queue gives the path to export to.
    prompter.dialogAnswers.push_back([](QDialog&) { return true; });
    prompter.files.push_back(file);
    frame->runCommand(cmd::ExportProxies);
    // Each line is the address, "@" with the scheme, and "#" with the name; the SOCKS entry's
    // prefix moves behind the address.
    EXPECT_EQ(readFile(file), "one.test:8080@HTTP#One\ntwo.test:3128@HTTP#Two\n1.2.3.4:1080@SOCKS#S\n");
    // The suggested file name is the category's name.
    EXPECT_EQ(prompter.suggestedFiles.value(0), "Home.txt");

    // One line renames the known proxy, one has no valid host and port, and one adds a new SOCKS
    // proxy named by its address.
    writeFile(file, "one.test:8080#Renamed$1\nbad line:1\nnew.test:1@SOCKS\n");
    prompter.files.push_back(file);
    prompter.dialogAnswers.push_back([](QDialog& d) {
        auto& c = static_cast<proxy::CategoryDialog&>(d);
        // The import's category dialog shows its clean box. Accepting it as it stands keeps the
        // existing proxies, as the result below shows.
        EXPECT_TRUE(!c.cleanBox()->isHidden());
        return true;
    });
    frame->runCommand(cmd::ImportProxies);
    EXPECT_EQ(namesIn(0), (QStringList{"Renamed|one.test:8080", "Two|two.test:3128", "S|socks=1.2.3.4:1080",
                                       "new.test:1|socks=new.test:1"}));
    EXPECT_TRUE(prompter.told.contains("2 lines imported, 1 lines skipped.")) << prompter.told.join("\n").toStdString();
}

TEST_F(ProxyWindowsTest, TheDialogRefusesADragOntoTheOtherKindAndAsksBeforeDeletingACategory)
{
    // A dialog on its own editor, outside the commands, so drops and deletes can be driven
    // directly.
    proxy::ProxyListEditor editor(store.values().proxies, {"one.test:8080", 0, true, kPrefix, false});
    proxy::ProxyDialog dialog(editor, prompter);
    dialog.proxies()->setCurrentItem(dialog.proxies()->topLevelItem(0));
    // Row 0 is a server and the target holds web proxies, so the drop is refused with a message.
    dialog.dropOn(webCategory(), false);
    EXPECT_EQ(prompter.told, QStringList{"Can't move this proxy."});
    EXPECT_EQ(dialog.proxies()->topLevelItemCount(), 2) << "nothing moved";

    const int added = editor.newCategory();
    // The new category holds servers, so the copy is accepted, and the shown list keeps its two
    // rows.
    dialog.dropOn(added, true);
    EXPECT_EQ(editor.list()[size_t(added)].proxies.size(), 1u) << "Ctrl held: a copy";
    EXPECT_EQ(dialog.proxies()->topLevelItemCount(), 2);

    // The first question gets No and the second gets Yes.
    prompter.answers = {false, true};
    dialog.categories()->setCurrentRow(0);
    dialog.deleteCategory();
    EXPECT_EQ(prompter.asked.last(), "Do you really want to delete this category?");
    EXPECT_EQ(editor.list()[0].name, "Home") << "No keeps it";
    dialog.deleteCategory();
    EXPECT_NE(editor.list()[0].name, "Home");
    EXPECT_EQ(editor.proxy(), "") << "the chosen proxy's category went";
}
