#include "support/test_pictures.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <random>

#include "picture/bitmap_writer.h"
#include "picture/jpeg_writer.h"
#include "picture/picture.h"
#include "picture/picture_types.h"
#include "picture/scaler.h"
#include "platform/safe_file.h"

namespace tavu {
namespace {

constexpr int kJpegQuality = 90;

QImage RandomPixels(QSize size, std::minstd_rand& random) {
    QImage picture = NewPicture(size);
    for (int y = 0; y < size.height(); ++y)
        std::generate_n(RowOf(picture, y), size.width(), [&] { return random() | qRgb(0, 0, 0); });
    return picture;
}

// With seven bits an index and a table that is cleared before it grows, every code is one byte.
QByteArray GifOf(const QImage& picture) {
    constexpr int kLevels = 5;
    constexpr quint8 kIndexBits = 7;
    constexpr quint8 kClear = 1 << kIndexBits;
    const auto level = [](int channel) { return (channel * (kLevels - 1) + 127) / 255; };
    const auto channel = [](int index) { return static_cast<quint8>(index % kLevels * 255 / (kLevels - 1)); };
    const auto width = static_cast<quint16>(picture.width());
    const auto height = static_cast<quint16>(picture.height());

    QByteArray gif("GIF89a");
    QDataStream out(&gif, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    out << width << height << quint8{0x80 | (kIndexBits - 1)} << quint16{0};
    for (int i = 0; i < kClear; ++i)
        out << channel(i / kLevels / kLevels) << channel(i / kLevels) << channel(i);
    out << quint8{','} << quint32{0} << width << height << quint8{0} << kIndexBits;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int index =
                (level(qRed(pixel)) * kLevels + level(qGreen(pixel))) * kLevels + level(qBlue(pixel));
            out << quint8{2} << kClear << static_cast<quint8>(index);
        }
    }
    out << quint8{1} << quint8{kClear + 1} << quint8{0} << quint8{';'};
    return gif;
}

}  // namespace

QImage PlainPicture(QSize size, QColor colour) {
    QImage picture = NewPicture(size);
    picture.fill(colour);
    return picture;
}

QImage QuarteredPicture(QSize size) {
    QImage picture = NewPicture(size);
    for (int y = 0; y < size.height(); ++y) {
        const size_t left = y < size.height() / 2 ? 0 : 2;
        std::fill_n(RowOf(picture, y), size.width(), kUprightCorners[left + 1]);
        std::fill_n(RowOf(picture, y), size.width() / 2, kUprightCorners[left]);
    }
    return picture;
}

Corners CornersOf(const QImage& picture) {
    const auto at = [&](int column, int row) {
        const QRgb pixel = picture.pixel(picture.width() * column / 4, picture.height() * row / 4);
        return qRgb(qRed(pixel) / 128 * 255, qGreen(pixel) / 128 * 255, qBlue(pixel) / 128 * 255);
    };
    return {at(1, 1), at(3, 1), at(1, 3), at(3, 3)};
}

QImage NoisyPhoto(QSize size, int seed) {
    constexpr int kNoise = 10;
    constexpr int kEdgeContrast = 40;
    std::minstd_rand random(seed);
    QImage photo = Scaled(RandomPixels({9, 6}, random), size);
    const QImage texture = Scaled(RandomPixels((size / 24).expandedTo({1, 1}), random), size);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = RowOf(photo, y);
        const QRgb* detail = RowOf(texture, y);
        for (int x = 0; x < size.width(); ++x) {
            const int light = (qGreen(detail[x]) - 128) / 4 + (qRed(detail[x]) > 190 ? kEdgeContrast : 0) +
                              static_cast<int>(random() % (kNoise + 1)) - kNoise / 2;
            const auto lit = [&](int channel) { return std::clamp(channel + light, 0, 255); };
            row[x] = qRgb(lit(qRed(row[x])), lit(qGreen(row[x])), lit(qBlue(row[x])));
        }
    }
    return photo;
}

QString WritePicture(const QString& path, const QImage& picture) {
    switch (PictureTypeOf(path)) {
        case PictureType::Bitmap: SaveBitmap(picture, path); break;
        case PictureType::Gif: WriteFile(path, GifOf(picture), {.flush_new_file = false}); break;
        default: WriteFile(path, EncodeJpeg(cDIBSection(picture), kJpegQuality), {.flush_new_file = false});
    }
    return path;
}

QString WritePicture(const QString& path, QSize size) { return WritePicture(path, QuarteredPicture(size)); }

bool IsNear(QColor a, QColor b) {
    constexpr int kTolerance = 12;
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())}) <= kTolerance;
}

double PeakSignalToNoise(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 0;
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int error : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += error * error;
        }
    }
    return 10 * std::log10(255.0 * 255.0 * 3 * a.width() * a.height() / squares);
}

}  // namespace tavu
