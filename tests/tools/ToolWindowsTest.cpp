/*
 * Tests the tool windows on a frame whose pages are scripted: when a stored window rectangle is
 * used, the links list that fills a template file with a page's links, the text collector that
 * loads and saves its file, and the mailer that hands a page or link to a mail program. The
 * fixture builds the frame, then a ToolCommands over it. Each test runs a command through the
 * frame and waits for the tool's signal before checking files, window state and stored values.
 */
#include "FrameFixture.h"

#include "command/CommandIds.h"
#include "frame/CChildFrame.h"
#include "frame/ToolCommands.h"
#include "page/CParavelView.h"
#include "tools/LinksList.h"
#include "tools/PageMailer.h"
#include "tools/TextCollector.h"
#include "tools/ToolWindowPlace.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using frame::CChildFrame;
using frame::OpenRequest;

namespace {

// Traced from the cases: tops 1 and 999 pass, while 0, 1000 and -5 fail. A zero width fails even
// with the valid top 100.
TEST(ToolWindowPlaceTest, StoredRectangleIsUsedOnlyWithAWidthAndATopFrom1To999)
{
    struct Case {
        int top, width;
        bool used;
    } cases[] = {{1, 300, true}, {999, 300, true}, {0, 300, false}, {1000, 300, false}, {-5, 300, false}, {100, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(tools::ToolWindowPlace::usable(c.top, c.width), c.used) << c.top << " " << c.width;
}

// The links list, the collector and mail on a frame whose pages are scripted.
class ToolWindowsTest : public FrameFixture {
protected:
    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        // ToolCommands shares the fixture's store and prompter, so store values set in a test
        // decide where tool windows open.
        tools = new frame::ToolCommands(*frame, *pages, store, prompter, scriptedBrowsers());
    }
    page::ScriptedBrowser* open(const QString& url)
    {
        CChildFrame* w = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, url, nullptr, true});
        // Several event passes let the scripted navigation finish before the browser is read; the
        // cast holds because the frame was built from scriptedBrowsers().
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return static_cast<page::ScriptedBrowser*>(w->view()->browser());
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // A missing file yields "(missing)", so it can never compare equal to expected empty
        // content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        // ASSERT_TRUE in a void helper returns only from the helper; the calling test keeps
        // running.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    frame::ToolCommands* tools = nullptr;
};

TEST_F(ToolWindowsTest, LinksListWritesThePagesLinksIntoTheTemplate)
{
    write(tools->linksList()->templatePath(), "<script><!--LINK LIST HERE--></script>");
    store.values().linkListTop = 0;  // not a place to use: the window keeps its own size
    store.values().linkListWidth = 500;
    page::ScriptedBrowser* b = open("http://host/page.html");
    // Each answered entry is a pair of address and text; the expected page shows links written as
    // text then address, and quotes escaped as \". Closing tags are escaped as <\/. A mailto goes
    // to its own array with its address standing in for the empty text.
    b->scriptAnswer = [](const QString&) {
        return QVariantList{QVariantList{"http://a/?q=\"</script>", "say \"</script><script>x()</script>"},
                            QVariantList{"mailto:m@n", ""}};
    };
    QSignalSpy shown(tools->linksList(), &tools::LinksList::listShown);
    frame->runCommand(cmd::LinksList);
    ASSERT_TRUE(waitFor([&] { return !shown.isEmpty(); }));
    const QByteArray page = read(tools->linksList()->generatedPath());
    EXPECT_EQ(page, "<script>var urllinks = new LinkArray(\r\n"
                    "\"say \\\"<\\/script><script>x()<\\/script>\",\"http://a/?q=\\\"<\\/script>\");\r\n"
                    "var mailtos = new MailtoArray(\r\n\"mailto:m@n\",\"mailto:m@n\");</script>");
    EXPECT_EQ(tools->linksList()->window()->windowTitle(), "Links - http://host/page.html");
    // Top 0 fails the placement rule, so the stored width of 500 is ignored and the window keeps
    // 300.
    EXPECT_EQ(tools->linksList()->window()->width(), 300);
}

TEST_F(ToolWindowsTest, LinksListWithoutTemplateOnlyShowsTheWindow)
{
    open("http://host/page.html");
    QSignalSpy shown(tools->linksList(), &tools::LinksList::listShown);
    frame->runCommand(cmd::LinksList);
    ASSERT_TRUE(waitFor([&] { return !shown.isEmpty(); }));
    // With no template nothing is generated, and the title does not name the page.
    EXPECT_FALSE(QFile::exists(tools->linksList()->generatedPath()));
    EXPECT_EQ(tools->linksList()->window()->windowTitle(), "Links List");
    EXPECT_TRUE(tools->linksList()->window()->isVisible());
}

TEST_F(ToolWindowsTest, CollectorKeepsItsTextAndAnEmptyPadKeepsTheFile)
{
    tools::TextCollector* c = tools->collector();
    write(c->filePath(), "kept text");
    store.values().collectTop = 120;
    store.values().collectLeft = 30;
    store.values().collectWidth = 250;
    store.values().collectHeight = 160;
    QSignalSpy loaded(c, &tools::TextCollector::loaded);
    frame->runCommand(cmd::Collector);
    ASSERT_TRUE(waitFor([&] { return !loaded.isEmpty(); }));
    EXPECT_EQ(c->editor()->toPlainText(), "kept text");
    // The stored top 120 and width 250 pass the placement rule, so the stored size is applied.
    EXPECT_EQ(c->window()->size(), QSize(250, 160));

    // Emptied and closed: the file stays as it was.
    c->editor()->clear();
    QSignalSpy written(c, &tools::TextCollector::written);
    // Running the command on a shown collector hides it; with an empty editor no write happens and
    // the file keeps its old text.
    frame->runCommand(cmd::Collector);
    EXPECT_FALSE(c->window()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(read(c->filePath()), "kept text");

    // Shown again with new text and closed: the new text replaces the file.
    frame->runCommand(cmd::Collector);
    c->editor()->setPlainText("new\nlines");
    frame->runCommand(cmd::Collector);
    ASSERT_TRUE(waitFor([&] { return !written.isEmpty(); }));
    // The first argument of written is true here, as the new text was saved.
    EXPECT_TRUE(written.first().at(0).toBool());
    EXPECT_EQ(read(c->filePath()), "new\nlines");
    // Closing stores the window's width back into the store.
    EXPECT_EQ(store.values().collectWidth, c->window()->width());
}

class MailTest : public ToolWindowsTest {
protected:
    void SetUp() override
    {
        ToolWindowsTest::SetUp();
        // The launcher stands in for a mail program: it records each argument list and reports
        // success according to haveMailProgram.
        mailer = new tools::PageMailer(access(), prompter, [this](const QStringList& arguments) {
            calls << arguments;
            return haveMailProgram;
        });
    }
    void TearDown() override
    {
        delete mailer;
        ToolWindowsTest::TearDown();
    }
    tools::ToolPages& access() { return accessOf(*tools); }
    static tools::ToolPages& accessOf(frame::ToolCommands& t) { return t.pageAccess(); }

    tools::PageMailer* mailer = nullptr;
    QList<QStringList> calls;
    bool haveMailProgram = true;
};

TEST_F(MailTest, PageGoesAsACopyWithItsBaseAndTheCopyGoesAway)
{
    page::ScriptedBrowser* b = open("http://host/a\"b/page.php?x=1");
    b->savedContent = "<p>text</p>";
    QSignalSpy handed(mailer, &tools::PageMailer::handedOver);
    mailer->mailPage();
    ASSERT_TRUE(waitFor([&] { return !handed.isEmpty(); }));
    const QString attachment = handed.first().at(0).toString();
    EXPECT_TRUE(attachment.endsWith("/page.html")) << attachment.toStdString();
    // The quote in the address becomes &quot; in the BASE tag, and the .php name is saved as
    // page.html.
    EXPECT_EQ(read(attachment), "<BASE HREF=\"http://host/a&quot;b/page.php?x=1\">\n<p>text</p>");
    EXPECT_EQ(QDir(QFileInfo(attachment).absolutePath()).entryList(QDir::Files), QStringList{"page.html"})
        << "the engine's own copy is gone";
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls.first().contains("--attach"));
    const QString folder = mailer->temporaryFolder();
    // Deleting the mailer must remove its temporary folder along with the copies.
    delete mailer;
    mailer = nullptr;
    EXPECT_FALSE(QDir(folder).exists()) << "the copies go when the program closes";
}

TEST_F(MailTest, LinkGoesAsANewMailAndNoMailProgramIsSaid)
{
    open("http://host/page.html");
    mailer->mailLink();
    ASSERT_EQ(calls.size(), 1);
    // Only the position of the subject flag is checked; its text is taken from the call itself.
    EXPECT_EQ(calls.first().mid(0, 2), (QStringList{"--subject", calls.first().value(1)}));
    EXPECT_EQ(calls.first().mid(2), (QStringList{"--body", "http://host/page.html"}));
    haveMailProgram = false;
    mailer->mailLink();
    // A false return from the launcher makes the mailer tell the prompter that no mail client was
    // found.
    EXPECT_TRUE(prompter.told.contains("mail client not found\n")) << prompter.told.join("|").toStdString();
}

}  // namespace
