#include <optional>

#include "picture/decoder.h"
#include "platform/safe_file.h"
#include "support/jpeg_variants.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

using namespace std::chrono_literals;

// The file road reads this much at a time.
constexpr qsizetype kFileBlock = 64 * 1024;

// The picture, or nothing when the photo is refused.
std::optional<QImage> Answer(const std::function<QImage()>& read) {
    try {
        return read();
    } catch (const UnreadablePicture&) {
        return std::nullopt;
    }
}

// The viewer reads a photo from its file, whole or reduced for the screen; a turn reads it from memory. The
// answer is one, and is returned.
std::optional<QImage> AnswerOfEveryRoad(const QByteArray& bytes) {
    WriteFile(InHome("photo.jpg"), bytes);
    const std::optional<QImage> from_file = Answer([] { return LoadPicture(InHome("photo.jpg")); });
    const std::optional<QImage> from_memory = Answer([&] { return DecodePicture(bytes); });
    const bool reduced_refused = !Answer([] {
        PictureDecoder decoder(InHome("photo.jpg"));
        decoder.ScaleTo(decoder.TrueSize() / 8);
        return decoder.Finish();
    });
    EXPECT_EQ(from_file.has_value(), from_memory.has_value());
    EXPECT_TRUE(from_file == from_memory);
    EXPECT_EQ(reduced_refused, !from_file);
    return from_file;
}

TEST(JpegReading, ReadsGreyCmykAndYcck) {
    const auto in = [](J_COLOR_SPACE space) {
        return [=](auto& jpeg) { jpeg_set_colorspace(&jpeg, space); };
    };
    const QImage grey = DecodePicture(Compress(PlainPicture({9, 9}, Qt::green), in(JCS_GRAYSCALE)));
    EXPECT_TRUE(IsNear(grey.pixel(4, 4), QColor(150, 150, 150)));

    // Inverted: no cyan, half magenta, full yellow, a fifth black.
    QImage inks(16, 16, QImage::Format_RGBA8888);
    inks.fill(QColor(255, 128, 0, 204));
    for (const J_COLOR_SPACE space : {JCS_CMYK, JCS_YCCK})
        EXPECT_TRUE(
            IsNear(DecodePicture(Compress(inks, in(space), JCS_CMYK)).pixel(8, 8), QColor(204, 102, 0)));
}

TEST(JpegReading, SlicesGiveTheSamePictureAsOneGo) {
    const QImage photo = NoisyPhoto({803, 601});
    for (const QByteArray& bytes : {Compress(photo), Compress(photo, Progressive)}) {
        WriteFile(InHome("photo.bmp"), bytes);  // the content decides
        PictureDecoder sliced(InHome("photo.bmp"));
        EXPECT_EQ(sliced.TrueSize(), photo.size());
        EXPECT_EQ(sliced.Stamp(), StampOf(InHome("photo.bmp")));
        sliced.ScaleTo({180, 135});
        int slices = 0;
        while (!sliced.Continue(0us)) ++slices;
        EXPECT_GT(slices, 135);

        PictureDecoder whole(bytes);
        whole.ScaleTo({180, 135});
        EXPECT_EQ(sliced.Finish(), whole.Finish());
        EXPECT_GT(PeakSignalToNoise(sliced.Finish(), Scaled(photo, {180, 135})), 30);
    }
}

TEST(JpegReading, ADamagedFileNeverGivesAPartOfThePicture) {
    const QImage photo = NoisyPhoto({200, 150});
    const QByteArray baseline = Compress(photo);
    const QByteArray progressive = Compress(photo, Progressive);
    const QByteArray arithmetic = Compress(photo, [](auto& jpeg) { jpeg.arith_code = TRUE; });
    const QByteArray half = baseline.left(baseline.size() / 2);
    const qsizetype dimensions = baseline.indexOf("\xFF\xC0") + 5;
    const std::pair<const char*, QByteArray> cases[] = {
        {"cut off in the header", baseline.left(100)},
        {"cut off", half},
        {"cut off in the last row", baseline.chopped(12)},
        {"cut off and closed", half + "\xFF\xD9"},
        {"ends in zeros", half + QByteArray(100'000, '\0')},
        {"progressive, ends in zeros", progressive.chopped(300) + QByteArray(100'000, '\0')},
        {"a scan is missing", progressive.left(progressive.lastIndexOf("\xFF\xC4"))},
        {"arithmetic, cut off", arithmetic.chopped(200)},
        {"claims more than it has", QByteArray(baseline).replace(dimensions, 4, "\x20\x20\x20\x20")},
        {"absurd size", QByteArray(baseline).replace(dimensions, 4, "\xFE\xFE\xFE\xFE")},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(AnswerOfEveryRoad(bytes)) << what;
}

// The library has a quicker way for a baseline scan that it takes only while plenty of bytes are at hand, and
// that way turned a bad code into a zero without a word.
TEST(JpegReading, ADamageIsFoundWhereverItFallsAndHoweverThePhotoIsRead) {
    const QImage picture = NoisyPhoto({2000, 1500});
    // Eight stuffed 0xFF bytes: more ones in a row than any Huffman code has.
    const QByteArray damage = QByteArray("\xFF\x00", 2).repeated(8);
    for (const QByteArray& photo : {Compress(picture), Compress(picture, Progressive)}) {
        ASSERT_GT(photo.size(), 3 * kFileBlock);
        const qsizetype offsets[] = {20'000,
                                     kFileBlock - 4000,
                                     kFileBlock - 1000,
                                     kFileBlock - 8,
                                     kFileBlock + 300,
                                     2 * kFileBlock - 3000,
                                     2 * kFileBlock - 600,
                                     photo.size() - 5000,
                                     photo.size() - 700};
        for (const qsizetype offset : offsets) {
            SCOPED_TRACE(testing::Message() << "damaged at " << offset << " of " << photo.size() << " bytes");
            EXPECT_FALSE(AnswerOfEveryRoad(QByteArray(photo).replace(offset, damage.size(), damage)));
        }
    }
}

TEST(JpegReading, HarmlessFlawsAreForgiven) {
    const QImage photo = NoisyPhoto({200, 150});
    const QByteArray sound = Compress(photo);
    for (const QByteArray& flawed : {sound.chopped(2), QByteArray(sound + "trailer"),
                                     QByteArray(sound.chopped(2) + QByteArray(50, 'x') + "\xFF\xD9"),
                                     QByteArray(sound).insert(sound.indexOf("\xFF\xDB"), "junk")})
        EXPECT_EQ(AnswerOfEveryRoad(flawed), DecodePicture(sound));
}

// Every scan is whole, so nothing of the picture is missing.
TEST(JpegReading, APhotoThatLacksOnlyItsEndMarkerIsShown) {
    const QImage photo = NoisyPhoto({200, 150});
    // One scan for each colour component, without the others.
    const auto apart = [](auto& jpeg) {
        static const jpeg_scan_info kScans[] = {
            {1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
        jpeg.scan_info = kScans;
        jpeg.num_scans = 3;
    };
    for (const QByteArray& sound : {Compress(photo), Compress(photo, Progressive), Compress(photo, apart)}) {
        EXPECT_EQ(AnswerOfEveryRoad(sound.chopped(2)), DecodePicture(sound));
        // Cut off after a scan: the rest of the picture is missing.
        EXPECT_FALSE(AnswerOfEveryRoad(sound.left(sound.lastIndexOf("\xFF\xDA"))));
    }
}

// A camera puts up to 64 KB of its own data before the picture, which the library skips unread: here end
// markers.
TEST(JpegReading, SkipsWhatItDoesNotReadAcrossWhatIsReadAtATime) {
    const QByteArray sound = Compress(NoisyPhoto({200, 150}));
    QByteArray with_data = sound;
    for (const int length : {60'000, 60'000, 1'000}) {
        const QByteArray segment = QByteArray("\xFF\xE1") + static_cast<char>(length >> 8) +
                                   static_cast<char>(length & 0xFF) +
                                   QByteArray("\xFF\xD9").repeated((length - 2) / 2);
        with_data.insert(2, segment);
    }
    ASSERT_GT(with_data.indexOf("\xFF\xDB"), kFileBlock);
    EXPECT_EQ(AnswerOfEveryRoad(with_data), DecodePicture(sound));
}

TEST(JpegReading, RefusesMoreScansThanAnyRealFileHas) {
    std::vector<jpeg_scan_info> scans{{3, {0, 1, 2}, 0, 0, 0, 0}};
    for (int component = 0; component < 3; ++component) {
        for (int k = 1; k < DCTSIZE2; ++k) scans.push_back({1, {component}, k, k, 0, 0});
    }
    const QByteArray bytes = Compress(QuarteredPicture({16, 16}), [&](auto& jpeg) {
        jpeg.scan_info = scans.data();
        jpeg.num_scans = static_cast<int>(scans.size());
    });
    EXPECT_THROW(DecodePicture(bytes), UnreadablePicture);
}

TEST(JpegReading, OpensAHundredMegapixels) {
    const QImage whole = DecodePicture(Compress(QuarteredPicture({12'000, 8'400})));
    EXPECT_EQ(whole.size(), QSize(12'000, 8'400));
    EXPECT_EQ(CornersOf(whole), kUprightCorners);
}

}  // namespace
}  // namespace tavu
