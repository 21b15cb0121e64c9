#include "picture/dib_section.h"

#include <QClipboard>
#include <QGuiApplication>

#include "support/scripted_user.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

QByteArray MemoryOf(const cDIBSection& dib) {
    return QByteArray(reinterpret_cast<const char*>(dib.DIBSectionBitsPtr()),
                      dib.BytesPerScanLine() * dib.Height());
}

TEST(DibSection, HoldsPaddedBlueGreenRedRowsBottomFirstUntilCleared) {
    cDIBSection dib(QuarteredPicture({2, 2}));
    EXPECT_EQ(MemoryOf(dib), QByteArray::fromHex("ff0000 00ffff 0000  0000ff 00ff00 0000"));
    dib.ClearUp();
    EXPECT_FALSE(dib.hdc() || dib.hDib() || dib.DIBSectionBitsPtr() || dib.Resample(1, 1));
    EXPECT_EQ(dib.Width(), 2);
    EXPECT_FALSE(dib.Create(0, 5));
}

TEST(DibSection, BlocksAreClippedAndCombined) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(2, 2));
    dib.LoadPictureBlt(QuarteredPicture({2, 2}), 1, 0);  // green over yellow, then black
    QImage target = PlainPicture({2, 2}, Qt::blue);
    dib.PaintPicture(target, 1, -1, -1, -1, 0, 0, RasterOperation::Or);
    EXPECT_EQ(CornersOf(target), (Corners{0xFF0000FF, 0xFFFFFFFF, 0xFF0000FF, 0xFF0000FF}));
}

TEST(DibSection, ResamplesBilinearlyAlsoFromASingleRow) {
    QImage ramp = PlainPicture({2, 1}, Qt::black);
    ramp.setPixel(1, 0, qRgb(10, 100, 255));
    const cDIBSection dib(ramp);
    EXPECT_EQ(MemoryOf(*dib.Resample(1, 4)), QByteArray::fromHex("000000 401902 803205 bf4b08"));
    EXPECT_EQ(MemoryOf(*dib.Resample(1, 2)), MemoryOf(dib));
    EXPECT_EQ(dib.Resample(0, 3), nullptr);
}

TEST(DibSection, NoiseIsGrayOrWithoutBlue) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(64, 1));
    dib.RandomiseBits(true);
    EXPECT_TRUE(dib.hDib()->allGray());
    dib.RandomiseBits(false);
    EXPECT_FALSE(dib.hDib()->allGray());
    for (int x = 0; x < 64; ++x) EXPECT_EQ(qBlue(dib.hDib()->pixel(x, 0)), 0);
}

TEST(DibSection, GoesToTheClipboardOnlyAsABitmap) {
    const cDIBSection dib(QuarteredPicture({5, 4}));
    ScriptedUser user;
    user.Reads("Copy as bitmap instead");
    EXPECT_FALSE(dib.CopyToClipboard(true));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_TRUE(dib.CopyToClipboard(false));
    EXPECT_EQ(QGuiApplication::clipboard()->image(), QuarteredPicture({5, 4}));
}

}  // namespace
}  // namespace tavu
