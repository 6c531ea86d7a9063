// When a loaded page counts as on the screen: the first paint of the view, or of the engine's
// widget inside it, after the load; a view that never paints counts a moment after its load.
#include "page/FirstPicture.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Views {
    QWidget view;
    QWidget* engine = new QWidget(&view);  // the engine draws into a widget inside the view

    Views()
    {
        view.resize(200, 100);
        engine->resize(200, 100);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

TEST(FirstPictureTest, APaintAfterTheLoadShowsThePage)
{
    for (const bool paintInside : {false, true}) {
        Views w;
        page::FirstPicture picture(&w.view);
        QWidget* painter = paintInside ? w.engine : &w.view;
        painter->repaint();
        EXPECT_FALSE(picture.shown()) << "a paint before the load is not the page";

        picture.loaded();
        EXPECT_FALSE(picture.shown()) << "loaded, not drawn yet";
        painter->repaint();
        EXPECT_TRUE(picture.shown()) << (paintInside ? "the engine's widget painted" : "the view painted");
    }
}

TEST(FirstPictureTest, AViewThatNeverPaintsCountsShownShortlyAfterItsLoad)
{
    Views w;
    w.view.hide();
    page::FirstPicture picture(&w.view);
    picture.loaded();
    EXPECT_FALSE(picture.shown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture.shown(); }, 5000));
}

TEST(FirstPictureTest, AViewGoneBeforeItsLoadDoesNotCrash)
{
    auto w = std::make_unique<Views>();
    page::FirstPicture picture(&w->view);
    w.reset();
    picture.loaded();
    EXPECT_FALSE(picture.shown());
}

}  // namespace
