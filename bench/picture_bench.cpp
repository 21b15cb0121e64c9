// Decoding JPEG photos, against libjpeg-turbo on its own, and GIF pictures, against Qt's own reader of the
// same bytes.
#include <QBuffer>
#include <QImageReader>

#include <array>

#include "picture/decoder.h"
#include "picture/formats/jpeg_trap.h"
#include "platform/files.h"
#include "support/figures.h"
#include "support/gif_file.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

constexpr int kRuns = 5;

// A palette of levels per channel, as a writer of a fixed palette makes it.
struct Levels {
    int red;
    int green;
    int blue;

    int Index(int r, int g, int b) const { return (r * green + g) * blue + b; }
    int Colours() const { return red * green * blue; }
    static int Value(int level, int levels) { return level * 255 / (levels - 1); }
    static int Nearest(int channel, int levels) {
        return (std::clamp(channel, 0, 255) * (levels - 1) + 127) / 255;
    }
};

std::vector<QRgb> PaletteOf(Levels levels) {
    std::vector<QRgb> palette;
    for (int r = 0; r < levels.red; ++r)
        for (int g = 0; g < levels.green; ++g)
            for (int b = 0; b < levels.blue; ++b)
                palette.push_back(qRgb(Levels::Value(r, levels.red), Levels::Value(g, levels.green),
                                       Levels::Value(b, levels.blue)));
    return palette;
}

// Each pixel to its nearest colour, as a writer without dithering does: long runs of one index.
std::vector<uchar> Posterised(const QImage& photo, Levels levels) {
    std::vector<uchar> indexes;
    indexes.reserve(static_cast<size_t>(photo.width()) * photo.height());
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb pixel = photo.pixel(x, y);
            indexes.push_back(levels.Index(Levels::Nearest(qRed(pixel), levels.red),
                                           Levels::Nearest(qGreen(pixel), levels.green),
                                           Levels::Nearest(qBlue(pixel), levels.blue)));
        }
    }
    return indexes;
}

// Floyd-Steinberg error diffusion, as a photo is usually turned into a GIF: neighbouring pixels mostly
// differ, so the strings of the code table stay short.
std::vector<uchar> Dithered(const QImage& photo, Levels levels) {
    const int width = photo.width();
    std::vector<std::array<int, 3>> error(static_cast<size_t>(width) + 2);
    std::vector<std::array<int, 3>> next_error(error.size());
    std::vector<uchar> indexes;
    indexes.reserve(static_cast<size_t>(width) * photo.height());
    const std::array<int, 3> counts{levels.red, levels.green, levels.blue};
    for (int y = 0; y < photo.height(); ++y) {
        std::ranges::fill(next_error, std::array<int, 3>{});
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = photo.pixel(x, y);
            const std::array<int, 3> wanted{qRed(pixel), qGreen(pixel), qBlue(pixel)};
            std::array<int, 3> level{};
            for (int c = 0; c < 3; ++c) {
                const int value = wanted[c] + error[x + 1][c] / 16;
                level[c] = Levels::Nearest(value, counts[c]);
                const int left = value - Levels::Value(level[c], counts[c]);
                error[x + 2][c] += left * 7;
                next_error[x][c] += left * 3;
                next_error[x + 1][c] += left * 5;
                next_error[x + 2][c] += left;
            }
            indexes.push_back(levels.Index(level[0], level[1], level[2]));
        }
        std::swap(error, next_error);
    }
    return indexes;
}

struct Kind {
    const char* what;
    Levels levels;
    std::vector<uchar> (*quantise)(const QImage&, Levels);
};

QByteArray GifPhoto(const QImage& photo, const Kind& kind, bool interlaced) {
    GifFile file{.screen = photo.size(), .palette = PaletteOf(kind.levels)};
    file.images.push_back(
        {.place = photo.rect(), .indexes = kind.quantise(photo, kind.levels), .interlaced = interlaced});
    return GifBytes(file);
}

QImage ByQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return AsPicture(QImageReader(&buffer, "gif").read());
}

double MedianSeconds(const std::function<void()>& work) {
    std::vector<double> samples(kRuns);
    for (double& sample : samples) sample = Seconds(work);
    return Median(samples);
}

// Each against the other, taken in turns so that a change in the machine's speed falls on both alike.
std::pair<double, double> MedianSecondsOfEach(const std::function<void()>& one,
                                              const std::function<void()>& other) {
    constexpr int kJpegRuns = 15;
    std::vector<double> ones(kJpegRuns);
    std::vector<double> others(kJpegRuns);
    for (int run = 0; run < kJpegRuns; ++run) {
        ones[run] = Seconds(one);
        others[run] = Seconds(other);
    }
    return {Median(ones), Median(others)};
}

// The library as fast as it goes: with all the bytes at hand, so that it takes its quicker way through the
// scan, into the pixels that Tavu asks of it. Tavu checks every code, which may cost up to 5 % more.
QImage ByTheLibrary(const QByteArray& jpeg) {
    QImage picture;
    DecodeByTheLibrary(
        jpeg,
        [&](const jpeg_decompress_struct& decoder) {
            if (picture.isNull()) {
                picture = QImage(static_cast<int>(decoder.output_width),
                                 static_cast<int>(decoder.output_height), QImage::Format_RGB32);
            }
            return picture.scanLine(static_cast<int>(decoder.output_scanline));
        },
        kPictureColourSpace);
    return picture;
}

void JpegFigures() {
    constexpr QSize kPhoto(6000, 4000);
    const QString path = WritePicture(InHome("photo.jpg"), NoisyPhoto(kPhoto));
    const QByteArray jpeg = ReadFile(path);
    PrintHeading(
        QString("A 24-megapixel JPEG photo of %1 MB at full size").arg(jpeg.size() / 1e6, 0, 'f', 1));
    if (LoadPicture(path) != ByTheLibrary(jpeg) || DecodePicture(jpeg) != ByTheLibrary(jpeg))
        std::printf("  the decodes differ\n");
    const auto [file, library_with_file] =
        MedianSecondsOfEach([&] { LoadPicture(path); }, [&] { ByTheLibrary(ReadFile(path)); });
    const auto [memory, library] =
        MedianSecondsOfEach([&] { DecodePicture(jpeg); }, [&] { ByTheLibrary(jpeg); });
    std::printf("  %.0f ms from the file, %.0f ms from memory; the library on its own %.0f and %.0f ms\n",
                file * 1000, memory * 1000, library_with_file * 1000, library * 1000);
    PrintAtMost("time from the file, against the library on its own", file / library_with_file, 1.05, "x");
    PrintAtMost("time from memory, against the library on its own", memory / library, 1.05, "x");
    // The viewer's own case, which has no counterpart in the library.
    const double for_screen = MedianSeconds([&] {
        PictureDecoder decoder(path);
        decoder.ScaleTo(FitInside(decoder.TrueSize(), {1920, 1080}));
        decoder.Finish();
    });
    std::printf("  fitted into 1920x1080 from the file: %.0f ms\n", for_screen * 1000);
}

}  // namespace

void RunBenchmark() {
    JpegFigures();
    constexpr QSize kPhoto(4000, 3000);
    const QImage photo = NoisyPhoto(kPhoto);
    const Kind kinds[] = {
        {"a photo in 256 colours, dithered", {8, 8, 4}, Dithered},
        {"a photo in 216 colours, not dithered", {6, 6, 6}, Posterised},
    };
    for (const Kind& kind : kinds) {
        for (const bool interlaced : {false, true}) {
            const QByteArray gif = GifPhoto(photo, kind, interlaced);
            PrintHeading(QString("A 12-megapixel GIF of %1 MB: %2%3")
                             .arg(gif.size() / 1e6, 0, 'f', 1)
                             .arg(kind.what, interlaced ? ", interlaced" : ""));
            if (DecodePicture(gif) != ByQt(gif)) std::printf("  the two decodes differ\n");
            const double ours = MedianSeconds([&] { DecodePicture(gif); });
            const double qt = MedianSeconds([&] { ByQt(gif); });
            std::printf("  %.0f ms, Qt's reader %.0f ms\n", ours * 1000, qt * 1000);
            PrintAtMost("time against Qt's reader", ours / qt, 1, "x");
        }
    }
}

}  // namespace tavu
