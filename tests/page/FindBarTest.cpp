// The find bar of a page window, on a scripted browser: what it asks of the engine as the user
// types and presses keys, and what it shows of the engine's answers.
#include "frame/CChildFrame.h"
#include "command/CommandIds.h"
#include "page/CParavelView.h"
#include "page/FindBar.h"

#include "FrameFixture.h"

#include <QLineEdit>
#include <QTest>

using namespace frame;

namespace {

class FindBarTest : public FrameFixture {
protected:
    CChildFrame* window = nullptr;
    page::ScriptedBrowser* browser = nullptr;
    page::FindBar* bar = nullptr;
    QLineEdit* field = nullptr;

    void SetUp() override
    {
        makeFrame(scriptedBrowsers());
        frame->resize(800, 600);
        frame->show();
        frame->activateWindow();  // the frame's keys work in the active window only
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        window = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, "http://one/", nullptr, true});
        ASSERT_TRUE(waitFor([&] { return pages->activeWindow() == window && window->view()->currentAddress() == "http://one/"; }));
        // The cast relies on the frame being built with scriptedBrowsers(), so each page's browser
        // is a ScriptedBrowser.
        browser = static_cast<page::ScriptedBrowser*>(window->view()->browser());
        bar = window->view()->findBar();
        // findChild returns null when the bar has no QLineEdit named findText, and the ASSERT ends
        // the test there instead of crashing later.
        field = bar->findChild<QLineEdit*>("findText");
        ASSERT_TRUE(field);
    }

    // Ctrl+F, then the text typed into the field a key at a time.
    void findTyped(const QString& text)
    {
        frame->runCommand(cmd::Find);
        QTest::keyClicks(field, text);
    }
    // The part of the field's pixels that are red.
    double redShare() const
    {
        const QImage image = field->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts when its red channel is above 200 and green and blue are both
                // under 150; the bool adds 0 or 1.
                red += c.red() > 200 && c.green() < 150 && c.blue() < 150;
            }
        // The share runs from 0 to 1: for example, 3000 red pixels in a 200 x 30 field give 0.5.
        return double(red) / (image.width() * image.height());
    }
    // Only commands starting with find are kept, so back, stop or refresh recorded in between do
    // not disturb the expected lists.
    QStringList finds() const { return browser->commands.filter(QRegularExpression("^find")); }
};

}  // namespace

TEST_F(FindBarTest, TypingSearchesAtEachKeyAndShowsTheEnginesCount)
{
    EXPECT_FALSE(bar->isVisible());
    findTyped("ab");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(finds(), (QStringList{"find a", "find ab"}));
    EXPECT_LT(bar->geometry().top() + 1, window->view()->height()) << "the bar is inside the view";
    EXPECT_LE(browser->widget()->geometry().bottom(), bar->geometry().top()) << "the page leaves the bar its room";

    // The pair is the current match and the total, which the bar shows as 3 of 12.
    emit browser->findResult({3, 12});
    EXPECT_EQ(bar->countText(), "3 of 12");
    EXPECT_FALSE(bar->nothingFound());

    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(finds().last(), "find ") << "an emptied field takes the highlights away";
    EXPECT_EQ(bar->countText(), "");
}

TEST_F(FindBarTest, EnterAndShiftEnterAndTheNextCommandsStepThroughTheMatches)
{
    findTyped("ab");
    browser->commands.clear();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Enter);
    frame->runCommand(cmd::FindNext);
    frame->runCommand(cmd::FindPrevious);
    // Return and Enter search forward and Shift+Return searches backward; FindNext and
    // FindPrevious do the same through the frame, and every step sends the whole text again.
    EXPECT_EQ(finds(), (QStringList{"find ab", "find back ab", "find ab", "find ab", "find back ab"}));
}

TEST_F(FindBarTest, NothingFoundTurnsTheFieldRedUntilSomethingIs)
{
    findTyped("zz");
    emit browser->findResult({0, 0});
    EXPECT_TRUE(bar->nothingFound());
    EXPECT_EQ(bar->countText(), "No matches");
    // More than half the field's pixels must be red, so a red border alone would not pass; under
    // 0.1 afterwards means the colour has gone.
    EXPECT_GT(redShare(), 0.5) << "the field shows red";
    QTest::keyClick(field, Qt::Key_Backspace);
    emit browser->findResult({1, 4});
    EXPECT_FALSE(bar->nothingFound());
    EXPECT_LT(redShare(), 0.1);
    EXPECT_EQ(bar->countText(), "1 of 4");
}

TEST_F(FindBarTest, EscClosesTheBarAndClearsTheHighlightsWithoutStoppingThePage)
{
    // With the page busy, an Esc that reached the frame would record stop, so the check below
    // shows that the bar kept the key.
    browser->isBusy = true;  // Esc is also the frame's Stop key
    findTyped("ab");
    emit browser->findResult({1, 2});
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(finds().last(), "find ");
    EXPECT_FALSE(browser->commands.contains("stop")) << browser->commands.join(", ").toStdString();
    emit browser->findResult({2, 2});
    EXPECT_EQ(bar->countText(), "") << "a late answer of the ended search is not shown";

    browser->commands.clear();
    frame->runCommand(cmd::Find);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->selectedText(), "ab") << "the kept text is selected, to be typed over";
    EXPECT_EQ(finds(), QStringList{"find ab"}) << "reopening searches the kept text again";
}

TEST_F(FindBarTest, AnotherPageEndsTheSearchAndItsCount)
{
    findTyped("ab");
    emit browser->findResult({1, 5});
    browser->commands.clear();
    // A new load records an empty find, as Esc does, and drops the count; the field still holds
    // ab, so Return searches that text on the new page.
    ASSERT_TRUE(browser->playLoad("http://two/", "Two"));
    EXPECT_EQ(finds(), QStringList{"find "});
    EXPECT_EQ(bar->countText(), "");
    emit browser->findResult({1, 5});
    EXPECT_EQ(bar->countText(), "") << "a result on its way from the old page is not shown";

    QTest::keyClick(field, Qt::Key_Return);
    emit browser->findResult({2, 7});
    EXPECT_EQ(bar->countText(), "2 of 7") << "Enter searches the new page";
}
