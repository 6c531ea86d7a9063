// Every text the frame shows goes through the translation function: a translator that marks
// what it is asked for finds no unmarked text in the menus, the bars or a question.
#include "command/CommandIds.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "command/MenuLayout.h"

#include "FrameFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

namespace {

// The translator prefixes every text it is asked for with "~", after putting n in place of %n when
// n is not negative. Any text that bypasses translation therefore shows up unmarked.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int n) const override
    {
        QString text = QString::fromUtf8(source);
        if (n >= 0)
            text.replace(QStringLiteral("%n"), QString::number(n));
        return QStringLiteral("~") + text;
    }
    bool isEmpty() const override { return false; }
};

void collect(const QString& text, QStringList& unmarked)
{
    if (!text.startsWith(QLatin1Char('~')))
        unmarked << text;
}

// Separators are skipped, and each submenu is searched recursively so nested items are checked
// too.
void collect(QMenu* menu, QStringList& unmarked)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        collect(a->text(), unmarked);
        if (a->menu())
            collect(a->menu(), unmarked);
    }
}

class TextsTest : public FrameFixture {
protected:
    MarkingTranslator marks;
    // The translator is installed before any frame is made, so texts set while the frame is built
    // are already marked.
    void SetUp() override { QCoreApplication::installTranslator(&marks); }
    void TearDown() override
    {
        dropFrame();
        QCoreApplication::removeTranslator(&marks);
    }
};

}  // namespace

TEST_F(TextsTest, MenusBarsAndQuestionsGoThroughTheTranslator)
{
    makeFrame(scriptedBrowsers());
    QStringList unmarked;
    for (QAction* top : frame->menus()->menuBar()->actions()) {
        collect(top->text(), unmarked);
        collect(top->menu(), unmarked);
    }
    QMenu tabMenu;
    frame::FrameMenus::fillOnce(&tabMenu, command::tabMenu(), frame->router());
    collect(&tabMenu, unmarked);
    for (int band : {cmd::ToolBar, cmd::AddressBar, cmd::SystemButtonsBand, cmd::LinksBar, cmd::TabBand}) {
        QToolBar* bar = frame->bars()->band(band);
        collect(bar->windowTitle(), unmarked);
        // A tool button's own text is checked. An action with no widget is checked by its action
        // text, and actions shown by any other widget are skipped.
        for (QAction* a : bar->actions()) {
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                collect(button->text(), unmarked);
            else if (!a->isSeparator() && !bar->widgetForAction(a))
                collect(a->text(), unmarked);
        }
    }
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join(" | ").toStdString();

    pages->openWindow({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address, "http://one/", nullptr, true});
    // With the close-all confirmation on, CloseAll must ask its question through the translator.
    // The answer false keeps the window open.
    store.values().confirmCloseAll = true;
    prompter.answers = {false};
    frame->runCommand(cmd::CloseAll);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked.last(), QString("~") + frame::kExitQuestion);
}
