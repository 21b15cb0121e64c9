// Decoding GIF pictures, against Qt's own reader of the same bytes.
#include <QBuffer>
#include <QImageReader>

#include "picture/decoder.h"
#include "support/figures.h"
#include "support/gif_file.h"
#include "support/test_pictures.h"

namespace tavu {
namespace {

constexpr int kRuns = 5;
constexpr int kLevels = 6;

// A photo in a palette of six levels a channel, as a GIF writer that clears its code table would store it.
QByteArray GifPhoto(QSize size, bool interlaced) {
    const QImage photo = NoisyPhoto(size);
    GifFile file{.screen = size};
    for (int i = 0; i < kLevels * kLevels * kLevels; ++i) {
        const auto channel = [](int level) { return level % kLevels * 255 / (kLevels - 1); };
        file.palette.push_back(qRgb(channel(i / kLevels / kLevels), channel(i / kLevels), channel(i)));
    }
    GifImage image{.place = photo.rect(), .interlaced = interlaced};
    const auto level = [](int channel) { return (channel * (kLevels - 1) + 127) / 255; };
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = photo.pixel(x, y);
            image.indexes.push_back((level(qRed(pixel)) * kLevels + level(qGreen(pixel))) * kLevels +
                                    level(qBlue(pixel)));
        }
    }
    file.images.push_back(std::move(image));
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

}  // namespace

void RunBenchmark() {
    constexpr QSize kPhoto(4000, 3000);
    for (const bool interlaced : {false, true}) {
        const QByteArray gif = GifPhoto(kPhoto, interlaced);
        PrintHeading(QString("A 12-megapixel GIF of %1 MB%2")
                         .arg(gif.size() / 1e6, 0, 'f', 1)
                         .arg(interlaced ? ", interlaced" : ""));
        if (DecodePicture(gif) != ByQt(gif)) std::printf("  the two decodes differ\n");
        const double ours = MedianSeconds([&] { DecodePicture(gif); });
        const double qt = MedianSeconds([&] { ByQt(gif); });
        std::printf("  %.0f ms, Qt's reader %.0f ms\n", ours * 1000, qt * 1000);
        PrintAtMost("time against Qt's reader", ours / qt, 1, "x");
    }
}

}  // namespace tavu
