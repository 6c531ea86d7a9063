// The page tools on the built program: saving pages, the links list and form filling, with
// the real engine on pages served on 127.0.0.1 and the files read back from disk.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

#include <QBuffer>
#include <QImage>

#include <sys/stat.h>

using namespace e2e;

namespace {

// Each test gets its own server, the links-list template beside the program, and DefaultDir
// pointing at the temporary save folder, so every saved file can be looked for at a known path.
class PageToolsE2E : public ProgramHarness {
protected:
    // A member, so it is served for the whole test; a test may still close it early, as the
    // quick-save test does before reopening from disk.
    TestServer server;

    void SetUp() override
    {
        ProgramHarness::SetUp();
        // The links-list template ships beside the program.
        QFile::copy(QFileInfo(QStringLiteral(PARAVEL_EXE)).absolutePath() + "/urllist.htm", programDir() + "urllist.htm");
        // Saves land in saveFolder(), which is where every test below reads its files back.
        setIni("Settings", "DefaultDir", saveFolder());
    }

    // The trailing slash lets file names be appended directly, as in saveFolder() + "page.html".
    QString saveFolder() const { return dir.filePath("saved") + "/"; }
    // Gives an empty array when the file is missing or unreadable, so a waitUntil on its contents
    // just keeps polling until the program has written it.
    static QByteArray fileIn(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A 40 x 30 dark green PNG built in memory; its width of 40 is what the reopened page must
    // report at the end of the quick-save test.
    static QByteArray picture()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }
    // A window of the program other than the frame whose title holds `title` (a question).
    unsigned long dialogTitled(const QString& title) const
    {
        for (unsigned long w : windowsTitled(title))
            if (w != frameWindow())
                return w;
        return 0;
    }
    // Waits for the question, focuses it with --sync so the keys reach it and not the frame, then
    // sends the keys with held modifiers cleared. Its ASSERT only leaves this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void answerDialog(const QString& title, const QString& keys)
    {
        unsigned long w = 0;
        ASSERT_TRUE(waitUntil([&] { return (w = dialogTitled(title)) != 0; })) << "no question titled " << title.toStdString();
        xdotool({"windowfocus", "--sync", QString::number(w)});
        xdotool({"key", "--clearmodifiers", keys});
    }
    PageTarget openPage(const QString& path, const QString& title)
    {
        PageTarget page;
        // The result of the wait is dropped: on timeout the page returned may have an empty id,
        // which each caller checks.
        waitUntil([&] { return (page = pageShowing(path)).title == title; });
        return page;
    }
};

// app.js renames the page to "Scripted", so waiting for that title proves the page and its script
// have loaded before the save.
TEST_F(PageToolsE2E, QuickSaveKeepsPictureStyleAndScriptBesideThePage)
{
    const QByteArray png = picture();
    const QByteArray css = "body { background: rgb(1, 2, 3); }";
    const QByteArray js = "document.title = 'Scripted';";
    server.page("/pics/dot.png", png, "image/png");
    server.page("/style.css", css, "text/css");
    server.page("/app.js", js, "application/javascript");
    server.page("/page.html", "<html><head><title>Plain</title><link rel='stylesheet' href='style.css'>"
                              "<script src='/app.js'></script></head><body><img id='pic' src='pics/dot.png'></body></html>");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/page.html")}));
    ASSERT_FALSE(openPage("/page.html", "Scripted").id.isEmpty());

    key("ctrl+e");
    // The question offers the page's name in the save folder; Enter takes it.
    ASSERT_NO_FATAL_FAILURE(answerDialog("Quick Save", "Return"));
    const QString html = saveFolder() + "page.html";
    // The wait is for the marker comment at the top, not just for the file, so a file still being
    // written does not pass.
    ASSERT_TRUE(waitUntil([&] { return fileIn(html).startsWith("<!--Download from"); }))
        << QDir(saveFolder()).entryList().join(", ").toStdString() << fileIn(html).left(200).toStdString();
    const QByteArray saved = fileIn(html);
    // The marker names the page's server address and must appear exactly once.
    EXPECT_EQ(saved.count("<!--Download from " + server.url("/page.html").toUtf8() + " -->"), 1);
    // The three resources are in "page_files", and the page points there.
    const QDir files(saveFolder() + "page_files");
    QList<QByteArray> contents;
    // The resources are matched by content, since the test does not fix their file names inside
    // page_files.
    for (const QString& name : files.entryList(QDir::Files))
        contents << fileIn(files.filePath(name));
    EXPECT_TRUE(contents.contains(png)) << files.entryList().join(", ").toStdString();
    EXPECT_TRUE(contents.contains(css)) << files.entryList().join(", ").toStdString();
    EXPECT_TRUE(contents.contains(js)) << files.entryList().join(", ").toStdString();
    EXPECT_TRUE(saved.contains("page_files/")) << saved.toStdString();

    // Opened from disk, with the server gone, the page still shows its picture.
    ASSERT_TRUE(quit());
    // With the server closed, the picture's width of 40 and the background rgb(1, 2, 3) can only
    // come from the saved files.
    server.close();
    ASSERT_NO_FATAL_FAILURE(start({html}));
    PageTarget local;
    // A file: address proves this is the copy on disk and not the served page.
    ASSERT_TRUE(waitUntil([&] { return !(local = pageShowing("page.html")).id.isEmpty() && local.url.startsWith("file:"); }));
    ASSERT_TRUE(waitUntil([&] {
        return evaluate(local, "document.readyState === 'complete' && document.images[0].complete").toBool();
    }));
    EXPECT_EQ(evaluate(local, "document.images[0].naturalWidth").toInt(), 40);
    EXPECT_EQ(evaluate(local, "getComputedStyle(document.body).backgroundColor").toString(), "rgb(1, 2, 3)");
}

TEST_F(PageToolsE2E, AutoSaveOfOriginalHtmlTwiceGivesANumberedSecondFile)
{
    // Selects the auto-save mode that the test's name calls saving the original HTML.
    setIni("Settings", "AutoSave", "2");
    // The address ends in "/name/", so the first save is name.htm and the second, finding that
    // name taken, is name[1].htm.
    server.page("/name/", titled("Named"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/name/")}));
    ASSERT_FALSE(openPage("/name/", "Named").id.isEmpty());

    key("ctrl+alt+s");
    ASSERT_TRUE(waitUntil([&] { return fileIn(saveFolder() + "name.htm").contains("Named"); }));
    key("ctrl+alt+s");
    ASSERT_TRUE(waitUntil([&] { return fileIn(saveFolder() + "name[1].htm").contains("Named"); }))
        << QDir(saveFolder()).entryList().join(", ").toStdString();
    // Exactly these two files: no second copy was written under another name.
    EXPECT_EQ(QDir(saveFolder()).entryList(QDir::Files), (QStringList{"name.htm", "name[1].htm"}));
}

TEST_F(PageToolsE2E, LinksListShowsAHostileLinkTextAndRunsNothing)
{
    // The first link's text is escaped markup that reads as a script element once unescaped; the
    // list must show it as text and run nothing.
    server.page("/links.html",
                "<html><head><title>Links</title></head><body>"
                "<a href='/one'>&quot;&lt;/script&gt;&lt;script&gt;window.ran=1&lt;/script&gt;</a>"
                "<a href='javascript:window.ran=2'>js</a>"
                "<a href='/two?a=\"&lt;/script&gt;'>two</a>"
                "<a href='mailto:someone@example.org'>mail me</a></body></html>");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/links.html")}));
    ASSERT_FALSE(openPage("/links.html", "Links").id.isEmpty());

    key("alt+l");
    PageTarget list;
    ASSERT_TRUE(waitUntil([&] {
        // The list is a generated urllisttmp.htm, filled in from the copied template.
        list = pageShowing("urllisttmp.htm");
        // Loaded, and its tables laid out: innerText reads what is rendered.
        return !list.id.isEmpty() && evaluate(list, "document.readyState").toString() == "complete" &&
               evaluate(list, "document.getElementById('links').innerText.length > 0").toBool();
    }));
    const QString text = evaluate(list, "document.body.innerText").toString();
    EXPECT_TRUE(text.contains("\"</script><script>window.ran=1</script>")) << text.toStdString();
    EXPECT_TRUE(text.contains("someone@example.org")) << text.toStdString();
    // Neither the link text nor the javascript: address set window.ran in the list page.
    EXPECT_EQ(evaluate(list, "typeof window.ran").toString(), "undefined");
    // Three address links (the javascript: one among them) and one mail link, of the four on the
    // page.
    EXPECT_EQ(evaluate(list, "urllinks.length").toInt(), 3);
    EXPECT_EQ(evaluate(list, "mailtos.length").toInt(), 1);
    // A script address is listed as text, never as a link to follow.
    EXPECT_EQ(evaluate(list, "document.querySelectorAll('a[href^=\"javascript\"]').length").toInt(), 0);
    // The list window's title is "Links - " followed by the listed page's address.
    EXPECT_FALSE(windowsTitled("Links - " + server.url("/links.html")).isEmpty());
}

TEST_F(PageToolsE2E, SavedFormFillsItsTextFieldsAndNeverThePassword)
{
    server.page("/form.html", "<html><head><title>Form</title></head><body><form>"
                              "<input name='user'><input name='city' type='text'><input name='pw' type='password'>"
                              "</form></body></html>");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/form.html")}));
    const PageTarget page = openPage("/form.html", "Form");
    ASSERT_FALSE(page.id.isEmpty());
    // The values are set by script, so no typing is needed before saving.
    evaluate(page, "document.forms[0].user.value='ann';document.forms[0].city.value='Rome';"
                   "document.forms[0].pw.value='secret';");

    key("alt+1");
    ASSERT_NO_FATAL_FAILURE(answerDialog("Paravel", "Return"));  // "Form data are saved."
    const QString data = programDir() + "LTFormData.ini";
    ASSERT_TRUE(waitUntil([&] { return fileIn(data).contains("city"); }));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(data).constData(), &st), 0);
    // The form data file must be readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(fileIn(data).contains("pw")) << fileIn(data).toStdString();
    // "Rome" is absent in plain text, yet Alt+Q brings it back below, so the value is stored in
    // some other form.
    EXPECT_FALSE(fileIn(data).contains("Rome"));

    // The user name is cleared, the city changed and the password emptied, so the fill must
    // overwrite what is there and leave the password empty.
    evaluate(page, "document.forms[0].user.value='';document.forms[0].city.value='x';document.forms[0].pw.value='';");
    key("alt+q");
    ASSERT_TRUE(waitUntil([&] { return evaluate(page, "document.forms[0].user.value").toString() == "ann"; }));
    EXPECT_EQ(evaluate(page, "document.forms[0].city.value").toString(), "Rome");
    EXPECT_EQ(evaluate(page, "document.forms[0].pw.value").toString(), "");
}

}  // namespace

namespace {

// File > Print Preview shows the page as the engine prints it, and closes again with Esc.
TEST_F(PageToolsE2E, PrintPreviewShowsThePage)
{
    server.page("/print.html", titled("Printed", "<h1>To paper</h1>"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/print.html")}));
    ASSERT_FALSE(openPage("/print.html", "Printed").id.isEmpty());

    key("alt+f");
    // "v" is the Print Preview item of the open File menu.
    key("v");
    QList<unsigned long> preview;
    // Thirty seconds, since the preview window appears only once the engine has laid out the page
    // for printing.
    ASSERT_TRUE(waitUntil([&] { return !(preview = windowsTitled("Print Preview")).isEmpty(); }, 30000))
        << "the preview opens (the menu item is not grey)";
    const QRect r = geometry(preview.front());
    // A width over 300 tells a real preview apart from an empty or collapsed window.
    EXPECT_GT(r.width(), 300);
    xdotool({"windowfocus", "--sync", QString::number(preview.front())});
    xdotool({"key", "--clearmodifiers", "Escape"});
    EXPECT_TRUE(waitUntil([&] { return windowsTitled("Print Preview").isEmpty(); }));
    EXPECT_TRUE(pageLoaded("Printed")) << "the program goes on";
}

}  // namespace
