// GIF pictures of every kind, made here, shown as Qt's own reader shows them.
#include <QBuffer>
#include <QImageReader>

#include <random>

#include "picture/decoder.h"
#include "support/gif_file.h"
#include "support/testing.h"

namespace tavu {
namespace {

const std::vector<QRgb> kFour{qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255), qRgb(250, 250, 0)};

std::vector<QRgb> Shades(int count) {
    std::vector<QRgb> palette;
    for (int i = 0; i < count; ++i) palette.push_back(qRgb(i, 255 - i, i / 2));
    return palette;
}

// A diagonal across stripes, so that a row or a column out of place shows.
std::vector<uchar> Stripes(QSize size, int colours) {
    std::vector<uchar> indexes;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            indexes.push_back(x == y ? 0 : 1 + (x / 2 + y) % (colours - 1));
    return indexes;
}

// So many different strings that the code table is soon full.
std::vector<uchar> Noise(QSize size, int colours) {
    std::minstd_rand random(7);
    std::vector<uchar> indexes(static_cast<size_t>(size.width()) * size.height());
    for (uchar& index : indexes) index = random() % colours;
    return indexes;
}

GifImage Image(QRect place, int colours = 4) {
    return {.place = place, .indexes = Stripes(place.size(), colours)};
}

GifImage Interlaced(QRect place) {
    GifImage image = Image(place);
    image.interlaced = true;
    return image;
}

GifImage WithPalette(GifImage image, std::vector<QRgb> palette) {
    image.palette = std::move(palette);
    return image;
}

GifImage Transparent(GifImage image, uchar index) {
    image.transparent = index;
    return image;
}

// Graphic control extensions before the image, each with its transparent index or none; the last holds.
GifImage Controlled(GifImage image, std::vector<std::optional<uchar>> controls) {
    image.controls = std::move(controls);
    return image;
}

GifImage WithCodeSize(GifImage image, int code_size) {
    image.code_size = code_size;
    return image;
}

GifImage Noisy(QRect place, int colours) { return {.place = place, .indexes = Noise(place.size(), colours)}; }

struct Sample {
    const char* what;
    GifFile file;
};

const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples{
        {"plain", {.screen = {7, 5}, .palette = kFour, .images = {Image({0, 0, 7, 5})}}},
        {"inside the screen",
         {.screen = {10, 8}, .palette = kFour, .background = 2, .images = {Image({3, 2, 4, 3})}}},
        {"partly outside the screen", {.screen = {10, 8}, .palette = kFour, .images = {Image({7, 5, 6, 6})}}},
        {"over a screen too small", {.screen = {3, 3}, .palette = kFour, .images = {Image({0, 0, 5, 4})}}},
        {"on no screen", {.screen = {0, 0}, .palette = kFour, .images = {Image({1, 1, 5, 4})}}},
        {"on a background past the palette",
         {.screen = {8, 6}, .palette = kFour, .background = 4, .images = {Image({1, 1, 5, 4})}}},
        {"interlaced", {.screen = {5, 11}, .palette = kFour, .images = {Interlaced({0, 0, 5, 11})}}},
        {"interlaced inside the screen",
         {.screen = {9, 20}, .palette = kFour, .images = {Interlaced({2, 3, 5, 14})}}},
        {"with a palette of its own",
         {.screen = {6, 4}, .palette = kFour, .images = {WithPalette(Image({0, 0, 6, 4}, 16), Shades(16))}}},
        {"with only a palette of its own",
         {.screen = {8, 6}, .background = 2, .images = {WithPalette(Image({1, 1, 5, 4}), kFour)}}},
        {"transparent over the background",
         {.screen = {8, 6},
          .palette = kFour,
          .background = 3,
          .images = {Transparent(Image({1, 1, 5, 4}), 1)}}},
        {"first of two pictures",
         {.screen = {6, 6},
          .palette = kFour,
          .images = {Image({0, 0, 6, 6}), WithPalette(Transparent(Image({1, 1, 3, 3}), 0), Shades(4))}}},
        {"on a screen without a width",
         {.screen = {0, 3}, .palette = kFour, .images = {Image({0, 0, 2, 1})}}},
        {"on a screen without a height",
         {.screen = {3, 0}, .palette = kFour, .images = {Image({1, 1, 4, 2})}}},
        {"off a screen without a width",
         {.screen = {0, 3}, .palette = kFour, .images = {Image({1, 1, 2, 4})}}},
        {"with indexes past its palette",
         {.screen = {7, 5}, .palette = kFour, .images = {WithCodeSize(Image({0, 0, 7, 5}, 8), 3)}}},
        {"with indexes past a palette of its own",
         {.screen = {7, 5},
          .palette = Shades(16),
          .images = {WithCodeSize(WithPalette(Image({0, 0, 7, 5}, 8), kFour), 4)}}},
        {"transparent, then not, before one image",
         {.screen = {5, 4},
          .palette = kFour,
          .images = {Controlled(Image({0, 0, 5, 4}), {1, std::nullopt})}}},
        {"not transparent, then transparent, before one image",
         {.screen = {5, 4},
          .palette = kFour,
          .images = {Controlled(Image({0, 0, 5, 4}), {std::nullopt, 1})}}},
        {"transparent in one colour, then another",
         {.screen = {5, 4}, .palette = kFour, .images = {Controlled(Image({0, 0, 5, 4}), {1, 2})}}},
        {"with codes of at least 10 bits",
         {.screen = {150, 120},
          .palette = Shades(256),
          .images = {WithCodeSize(Noisy({0, 0, 150, 120}, 256), 9)}}},
        {"with codes of at least 11 bits",
         {.screen = {150, 120},
          .palette = Shades(256),
          .images = {WithCodeSize(Noisy({0, 0, 150, 120}, 256), 10)}}},
        {"with codes of 12 bits only",
         {.screen = {150, 120},
          .palette = Shades(256),
          .images = {WithCodeSize(Noisy({0, 0, 150, 120}, 256), 11)}}},
        {"with codes of 12 bits only, interlaced",
         {.screen = {9, 20}, .palette = kFour, .images = {WithCodeSize(Interlaced({2, 3, 5, 14}), 11)}}},
        {"with a full code table, cleared",
         {.screen = {150, 120},
          .palette = Shades(256),
          .images = {{.place = {0, 0, 150, 120}, .indexes = Noise({150, 120}, 256)}}}},
        {"with a full code table, kept and never cleared",
         {.screen = {150, 120},
          .palette = Shades(256),
          .images = {{.place = {0, 0, 150, 120}, .indexes = Noise({150, 120}, 256)}},
          .clear_when_full = false}},
        {"with a full code table of long strings, kept",
         {.screen = {3000, 2600},
          .palette = kFour,
          .images = {{.place = {0, 0, 3000, 2600}, .indexes = std::vector<uchar>(3000 * 2600, 2)}},
          .clear_when_full = false}},
    };
    return samples;
}

QImage ByQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return AsPicture(QImageReader(&buffer, "gif").read());
}

// Empty when they are the same.
QString FirstDifference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size())
        return SizeText(shown.size()) + " in place of " + SizeText(expected.size());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QString("%1 in place of %2 at %3, %4")
                    .arg(shown.pixel(x, y), 0, 16)
                    .arg(expected.pixel(x, y), 0, 16)
                    .arg(x)
                    .arg(y);
        }
    }
    return {};
}

TEST(Gif, EveryKindIsShownAsQtShowsIt) {
    for (const auto& [what, file] : Samples()) {
        const QByteArray bytes = GifBytes(file);
        const QImage expected = ByQt(bytes);
        ASSERT_FALSE(expected.isNull()) << what;
        try {
            EXPECT_EQ(FirstDifference(DecodePicture(bytes), expected), QString()) << what;
        } catch (const UnreadablePicture& error) {
            ADD_FAILURE() << what << ": " << error.what();
        }
    }
}

TEST(Gif, OfAnyKindIsUnreadableWhenCutOff) {
    for (auto [what, file] : Samples()) {
        // What follows the first picture is never read.
        file.images.resize(1);
        const QByteArray bytes = GifBytes(file);
        // Behind the last pixel come at most the end code, the end of its block and the end of the file.
        const qsizetype cut = bytes.size() - 5;
        for (qsizetype length = 0; length <= cut; length += std::max<qsizetype>(1, cut / 100))
            EXPECT_THROW(DecodePicture(bytes.left(length)), UnreadablePicture) << what << " " << length;
        EXPECT_THROW(DecodePicture(bytes.left(cut)), UnreadablePicture) << what;
    }
}

}  // namespace
}  // namespace tavu
