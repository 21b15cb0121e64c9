#include "services/picture_view.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

#include "services/view_layout.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(ViewLayout, FitsAndCentresInAFrameOfThePercentage) {
    const QSize area(900, 600);
    EXPECT_EQ(LayOutFitted(area, 100, {64, 48}).picture, QRect(50, 0, 800, 600));
    EXPECT_EQ(LayOutFitted(area, 100, {4800, 6400}).picture, QRect(225, 0, 450, 600));
    EXPECT_EQ(LayOutFitted(area, 100, {2000, 100}).picture, QRect(0, 277, 900, 45));
    EXPECT_EQ(LayOutFitted(area, 100, {60000, 1}).picture.size(), QSize(900, 1));
    EXPECT_EQ(LayOutFitted(area, 50, {10, 10}).frame, QRect(225, 150, 450, 300));
    EXPECT_EQ(LayOutFitted(area, 50, {10, 10}).picture, QRect(75, 0, 300, 300));
}

TEST(ViewLayout, ActualSizeHasOnlyTheBarsThatItNeeds) {
    const struct {
        QSize picture;
        QRect viewport;
        QSize overflow;
    } cases[] = {
        {{900, 600}, {0, 0, 900, 600}, {0, 0}},      {{1000, 190}, {0, 200, 900, 190}, {100, 0}},
        {{290, 700}, {300, 0, 290, 600}, {0, 100}},  {{895, 700}, {0, 0, 890, 590}, {5, 110}},
        {{1000, 700}, {0, 0, 890, 590}, {110, 110}},
    };
    for (const auto& [picture, viewport, overflow] : cases) {
        const ActualSizeLayout layout = LayOutActualSize({900, 600}, picture, 10);
        EXPECT_EQ(layout.viewport, viewport);
        EXPECT_EQ(layout.overflow, overflow);
        EXPECT_EQ(layout.horizontal_bar.top(), viewport.top() + viewport.height());
    }
    EXPECT_EQ(LayOutActualSize({900, 600}, {100, 100}, 10).picture, QRect(400, 250, 100, 100));
}

TEST(ViewLayout, AtAFractionalDensityRoundsToTheScreenPixelsOfTheBox) {
    const struct {
        QSize logical;
        qreal ratio;
        QSize device;
    } cases[] = {
        {{1777, 1333}, 1.5, {2665, 1999}}, {{20, 3}, 1.15, {23, 3}},
        {{1000, 999}, 1.25, {1250, 1248}}, {{1333, 7}, 1.75, {2332, 12}},
        {{683, 512}, 2.25, {1536, 1152}},  {{640, 480}, 1, {640, 480}},
    };
    for (const auto& [logical, ratio, device] : cases) {
        EXPECT_EQ(DevicePixelsOf(logical, ratio), device) << ratio;
        const QSize box = LogicalSizeFor(device, ratio);
        EXPECT_EQ(box, logical) << ratio;
        for (const QSize odd : {device + QSize(1, 1), device - QSize(1, 1)}) {
            const QSize least = LogicalSizeFor(odd, ratio);
            EXPECT_EQ(DevicePixelsOf(least, ratio).boundedTo(odd), odd)
                << ratio << ' ' << testing::PrintToString(odd);
            EXPECT_LT(DevicePixelsOf(least - QSize(1, 1), ratio).width(), odd.width()) << ratio;
        }
    }
    EXPECT_EQ(DevicePixelsOf({3, 1}, 0.5), QSize(1, 1));  // never none
}

// At 150 % the picture's box, 203 logical pixels high at 99 from the top, covers 304 screen pixels, not 305.
TEST(PictureViewDensity, AFittedPictureKeepsItsLastColumnAndRow) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto dense = std::find_if(screens.begin(), screens.end(),
                                    [](const QScreen* screen) { return screen->devicePixelRatio() == 1.5; });
    ASSERT_NE(dense, screens.end());
    PictureView view;
    view.setScreen(*dense);
    view.move((*dense)->geometry().topLeft());
    view.resize(305, 402);
    view.show();
    ASSERT_EQ(view.devicePixelRatioF(), 1.5);

    const QSize true_size(1200, 800);
    const QSize wanted = view.WantedSize(true_size);
    QImage edged = PlainPicture(wanted, Qt::red);
    QPainter(&edged).fillRect(wanted.width() - 1, 0, 1, wanted.height(), Qt::green);
    QPainter(&edged).fillRect(0, wanted.height() - 1, wanted.width(), 1, Qt::green);
    view.SetPicture(edged, true_size);
    const QImage shown = view.grab().toImage();

    int green = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) green += IsNear(shown.pixel(x, y), Qt::green) ? 1 : 0;
    }
    EXPECT_EQ(green, wanted.width() + wanted.height() - 1) << testing::PrintToString(wanted);
}

class PictureViewTest : public testing::Test {
protected:
    PictureViewTest() {
        view.resize(300, 200);
        view.show();
    }

    PictureView view;
};

TEST_F(PictureViewTest, ShowsThePictureFittedAndScrollsItAtActualSize) {
    view.SetPicture(QuarteredPicture({1200, 800}));
    EXPECT_EQ(CornersOf(view.grab().toImage()), kUprightCorners);

    view.ShowZoomedView(-5);
    EXPECT_TRUE(view.ZoomedView());
    EXPECT_EQ(view.grab().toImage().pixel(150, 100), kUprightCorners[0]);
    for (int i = 0; i < 20; ++i) {
        QWheelEvent down({}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &down);
    }
    Find<QScrollBar>(view, "FlatScrollBar1").setValue(900);
    EXPECT_EQ(view.grab().toImage().pixel(150, 100), kUprightCorners[3]);

    view.ShowZoomedView(150);
    EXPECT_EQ(Find<QWidget>(view, "Picture1").size(), view.size());
    EXPECT_FALSE(Find<QScrollBar>(view, "FlatScrollBar1").isVisible());
    view.Clear();
    EXPECT_FALSE(Find<QWidget>(view, "Image1").isVisible());
}

TEST_F(PictureViewTest, AsksItsOwnerForTheSizeThatItNeeds) {
    const QSize true_size(1200, 800);
    QList<QSize> supplied;
    view.on_wants_other_size = [&] {
        supplied << view.WantedSize(true_size);
        view.SetPicture(QuarteredPicture(supplied.last()), true_size);
    };
    view.on_wants_other_size();
    EXPECT_EQ(static_cast<ImageBox&>(Find<QWidget>(view, "Image1")).Image().constBits(),
              view.Picture().constBits());

    view.resize(450, 400);
    view.resize(600, 600);
    ASSERT_TRUE(WaitUntil([&] { return supplied.size() == 2; }));
    view.ShowZoomedView(0);
    view.ShowZoomedView(ZoomModeOfItem(3));  // it has the whole picture by now
    EXPECT_EQ(supplied, (QList<QSize>{{300, 200}, {600, 400}, true_size}));
    EXPECT_EQ(Find<QWidget>(view, "Image1").size(), QSize(300, 200));
}

}  // namespace
}  // namespace tavu
