#include <QDir>

#include "picture/bitmap_writer.h"
#include "picture/decoder.h"
#include "picture/jpeg_writer.h"
#include "picture/scaled_copies.h"
#include "picture/turning.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(Scaling, AveragesFineDetailAndKeepsPlainColoursExact) {
    QImage stripes = PlainPicture({1000, 700}, Qt::black);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = y % 2; x < stripes.width(); x += 2) RowOf(stripes, y)[x] = qRgb(255, 255, 255);
    }
    for (const QSize size : {QSize(333, 233), QSize(97, 31), QSize(1, 1)})
        EXPECT_GT(PeakSignalToNoise(Scaled(stripes, size), PlainPicture(size, QColor(127, 127, 127))), 40);

    const QColor colour(255, 3, 130);
    for (const QSize from : {QSize(1, 1), QSize(2, 300), QSize(70, 50)})
        EXPECT_EQ(Scaled(PlainPicture(from, colour), {41, 53}), PlainPicture({41, 53}, colour));
}

TEST(Scaling, NeitherShiftsNorBlursThePicture) {
    const QImage photo = NoisyPhoto({300, 200});
    EXPECT_GT(PeakSignalToNoise(Scaled(Scaled(photo, {777, 555}), photo.size()), photo), 40);
}

TEST(ScaledCopies, FitOrStretchAndClampTheQuality) {
    const QString source = WritePicture(InHome("tall.gif"), {120, 160});
    const std::tuple<decltype(&StretchToJpeg), QByteArray, QSize> cases[] = {
        {ScaleToFitJpeg, "\xFF\xD8", {150, 200}},
        {ScaleToFitBitmap, "BM", {150, 200}},
        {StretchToJpeg, "\xFF\xD8", {201, 200}},
        {StretchToBitmap, "BM", {201, 200}},
    };
    for (const auto& [routine, signature, size] : cases) {
        int quality = 250;
        routine(source, InHome("out"), "201X200", quality);
        EXPECT_EQ(quality, 100);
        EXPECT_TRUE(ReadFile(InHome("out")).startsWith(signature));
        EXPECT_EQ(LoadPicture(InHome("out")).size(), size);
        EXPECT_EQ(CornersOf(LoadPicture(InHome("out"))), kUprightCorners);
        for (const char* bad : {"800", "0x600", "x"})
            EXPECT_THROW(routine(source, InHome("out"), bad, quality), std::invalid_argument);
    }
    EXPECT_EQ(FileSize(InHome("out")), BitmapFileSize({201, 200}));
}

TEST(ScaledCopies, ReducedDecodingMatchesAScalingOfTheFullPicture) {
    const QString source = WritePicture(InHome("photo.jpg"), NoisyPhoto({1603, 1205}));
    for (const QSize size : {QSize(200, 150), QSize(110, 83), QSize(457, 343)}) {
        int quality = 1;
        StretchToBitmap(source, InHome("out.bmp"), SizeText(size), quality);
        EXPECT_GT(PeakSignalToNoise(LoadPicture(InHome("out.bmp")), Scaled(LoadPicture(source), size)), 35);
    }
}

TEST(Writers, KeepTheDateOfAPhotoAndThePhotoItselfOnAFullDisk) {
    const QString path = WritePicture(InHome("photo.jpg"));
    const FileStamp before = *StampOf(path);
    const QImage photo = NoisyPhoto({800, 600});
    {
        const FullDisk full(4096);
        EXPECT_THAT([&] { SaveDibAsJpeg(cDIBSection(photo), path, 90); },
                    testing::ThrowsMessage<JpegError>(testing::StartsWith("Failed to save to JPG ")));
        EXPECT_THROW(SaveBitmap(photo, path), FileError);
    }
    EXPECT_THROW(SaveDibAsJpeg(cDIBSection(), path, 90), JpegError);
    EXPECT_THROW(SaveDibAsJpeg(cDIBSection(PlainPicture({65'501, 1}, Qt::red)), path, 90), JpegError);
    EXPECT_EQ(StampOf(path), before);

    EXPECT_TRUE(SaveDibAsJpeg(cDIBSection(photo), path, 90));
    EXPECT_GT(PeakSignalToNoise(LoadPicture(path), photo), 35);
    SaveBitmap(photo, path);
    EXPECT_EQ(StampOf(path)->modified_ns, before.modified_ns);
}

TEST(Turning, GoesTheNamedWayWithoutLoss) {
    const auto [red, green, blue, yellow] = kUprightCorners;
    const QString source = WritePicture(InHome("a.bmp"), {30, 20});
    RoteerRechts(source, InHome("right.bmp"));
    RoteerLinks(source, InHome("left.bmp"));
    EXPECT_EQ(CornersOf(LoadPicture(InHome("right.bmp"))), (Corners{blue, red, yellow, green}));
    EXPECT_EQ(CornersOf(LoadPicture(InHome("left.bmp"))), (Corners{green, yellow, red, blue}));

    const QImage photo = NoisyPhoto({67, 45});
    EXPECT_EQ(Turned(Turned(Turned(photo, 1), -2), 5), photo);
}

TEST(Pictures, ConvertingScalingAndTurningStartNoThread) {
    const auto threads = [] { return QDir("/proc/self/task").count(); };
    const auto before = threads();
    QImage transparent(1600, 1200, QImage::Format_RGBA8888);
    transparent.fill(QColor(0, 0, 255, 0));
    EXPECT_EQ(Scaled(Turned(AsPicture(transparent), 1), {600, 800}), PlainPicture({600, 800}, Qt::white));
    EXPECT_EQ(threads(), before);
}

}  // namespace
}  // namespace tavu
