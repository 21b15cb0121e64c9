#include <QBuffer>

#include "picture/decoder.h"
#include "platform/safe_file.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }

QByteArray Bytes32(qint32 number) {
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    return bytes;
}

QByteArray BitmapFile(const QByteArray& headers, const char* pixels) {
    return "BM" + Bytes32(0) + Bytes32(0) + Bytes32(14 + headers.size()) + headers + Hex(pixels);
}

// The table is the palette or the colour masks.
QByteArray Bitmap(QSize size, int depth, int compression, const char* table, const char* pixels) {
    const QByteArray header = Bytes32(40) + Bytes32(size.width()) + Bytes32(size.height()) +
                              Bytes32(1 | depth << 16) + Bytes32(compression);
    return BitmapFile(header.leftJustified(40, '\0') + Hex(table), pixels);
}

// A letter for each pixel, a slash between the rows.
QString Letters(const QImage& picture) {
    const QHash<QRgb, char> letters{
        {0xFFFF0000, 'R'}, {0xFF00FF00, 'G'}, {0xFF0000FF, 'B'}, {0xFFFFFFFF, 'W'}};
    QString text;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) text += letters.value(picture.pixel(x, y), '?');
        text += '/';
    }
    return text.chopped(1);
}

constexpr auto kPalette = "0000ff00 00ff0000 ff000000";  // red, green, blue

const std::vector<std::pair<QByteArray, QString>>& Samples() {
    static const std::vector<std::pair<QByteArray, QString>> samples{
        {Bitmap({3, 2}, 1, 0, "0000ff00 00ff0000", "a0000000 60"), "RGG/GRG"},
        {Bitmap({3, 2}, 4, 0, kPalette, "21000000 0120"), "RGB/BGR"},
        {Bitmap({3, -2}, 8, 0, kPalette, "00010200 020100"), "RGB/BGR"},
        {Bitmap({3, 1}, 16, 0, "", "007c e003 1f00"), "RGB"},
        {Bitmap({3, 1}, 16, 3, "00f80000 e0070000 1f000000", "00f8 e007 1f00"), "RGB"},
        {Bitmap({1, 2}, 24, 0, "", "ff000000 0000ff"), "R/B"},
        {Bitmap({2, 1}, 32, 0, "", "0000ff00 00ff0080"), "RG"},
        {Bitmap({2, 1}, 32, 3, "0000f03f 00fc0f00 ff030000", "0000f03f ff030000"), "RB"},
        {Bitmap({4, 3}, 8, 1, kPalette, "0003 01020100 0302 0000 0002 0201 0101 0001"), "RRGR/RRRR/GBGB"},
        {Bitmap({5, 2}, 4, 2, kPalette, "0512 0000 0005 21021000 0001"), "BGRBG/GBGBG"},
        {BitmapFile(Hex("0c000000 0200 0100 0100 0100 0000ff ff0000"), "40"), "RB"},
        // A 2x1 frame, its second pixel transparent, on a 3x2 canvas, after a comment.
        {"GIF89a" + Hex("0300 0200 80 0000 ff0000 00ff00 21fe 02 6869 00 21f9 04 01000001 00"
                        "2c 0100 0100 0200 0100 00 02 02 440a"),
         "WWW/WRW"},
        // Interlaced, with a palette of its own: the rows are stored in the order 0, 2, 1, 3.
        {"GIF87a" + Hex("0100 0400 00 0000 2c 0000 0000 0100 0400 c1 ff0000 00ff00 0000ff ffffff 02 02 4434"),
         "R/B/G/W"},
        // One colour, so every code is the newest of the table.
        {"GIF87a" + Hex("0500 0200 80 0000 ff0000 00ff00 2c 0000 0000 0500 0200 00 02 02 8c8f"),
         "GGGGG/GGGGG"},
    };
    return samples;
}

TEST(BitmapAndGif, EveryVariantIsRead) {
    for (const auto& [bytes, letters] : Samples()) EXPECT_EQ(Letters(DecodePicture(bytes)), letters);
    for (const char* name : {"a.bmp", "a.gif"})
        EXPECT_EQ(LoadPicture(WritePicture(InHome(name), {301, 203})), QuarteredPicture({301, 203}));
}

TEST(BitmapAndGif, ACutOffFileIsUnreadableAndAChangedByteDoesNoHarm) {
    for (const auto& [bytes, letters] : Samples()) {
        // The last bytes can be an end mark that no pixel depends on.
        for (qsizetype length = 0; length < bytes.size() - 2; ++length)
            EXPECT_THROW(DecodePicture(bytes.left(length)), UnreadablePicture)
                << qPrintable(letters) << length;
        for (qsizetype place = 0; place < bytes.size(); ++place) {
            for (const char value : {'\x00', '\x80', '\xFF'}) {
                try {
                    PictureDecoder decoder(QByteArray(bytes).replace(place, 1, QByteArray(1, value)));
                    EXPECT_EQ(decoder.Finish().size(), decoder.TrueSize());
                } catch (const UnreadablePicture&) {
                }
            }
        }
    }
}

TEST(Decoder, RefusesAbsurdSizesOtherFormatsAndMissingFiles) {
    using Cause = UnreadablePicture::Cause;
    const std::pair<QSize, Cause> sizes[] = {
        {{0, 1}, Cause::Unreadable},         {{-1, 1}, Cause::Unreadable},
        {{60'000, 60'000}, Cause::TooLarge}, {{70'000, 1}, Cause::TooLarge},
        {{1, INT_MIN}, Cause::Unreadable},   {{INT_MAX, 1}, Cause::TooLarge}};
    for (const auto& [size, cause] : sizes) {
        try {
            PictureDecoder(Bitmap(size, 8, 1, kPalette, "0001"));
            ADD_FAILURE() << "Read: " << SizeText(size).toStdString();
        } catch (const UnreadablePicture& refused) {
            EXPECT_EQ(refused.cause, cause) << SizeText(size).toStdString();
        }
    }

    QBuffer png;
    ASSERT_TRUE(QuarteredPicture({8, 8}).save(&png, "PNG"));
    WriteFile(InHome("png.jpg"), png.data());
    EXPECT_THROW(LoadPicture(InHome("png.jpg")), UnreadablePicture);
    EXPECT_THROW(LoadPicture(InHome("missing.jpg")), UnreadablePicture);
}

}  // namespace
}  // namespace tavu
