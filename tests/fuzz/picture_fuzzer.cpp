// Picture loading, at the true size and reduced.
#include <QBuffer>

#include <optional>

#include "fuzzer.h"
#include "picture/decoder.h"
#include "picture/picture.h"
#include "platform/files.h"
#include "support/gif_file.h"
#include "support/jpeg_variants.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "support/throw_away_home.h"

namespace tavu {

QByteArrayList Seeds() {
    const ThrowAwayHome home;
    const QImage picture = QuarteredPicture({19, 17});
    QByteArrayList seeds{Compress(picture), Compress(picture, Progressive),
                         Compress(picture, Progressive, JCS_CMYK),
                         ReadFile(WritePicture(InHome("a.gif"), picture))};
    for (const auto depth : {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB32}) {
        QBuffer bitmap;
        picture.convertToFormat(depth).save(&bitmap, "BMP");
        seeds << bitmap.data();
    }
    // Interlaced, with wide codes, a palette of its own, a transparent colour after another, and reaching
    // outside its screen.
    GifImage image{.place = {3, 2, 19, 17},
                   .palette = {0xFF0000, 0x00FF00, 0x0000FF},
                   .interlaced = true,
                   .transparent = 1,
                   .controls = {0},
                   .code_size = 10};
    for (int i = 0; i < 19 * 17; ++i) image.indexes.push_back(i / 19 % 3);
    seeds << GifBytes(
        {.screen = {16, 16}, .palette = {0x000000, 0xFFFFFF}, .background = 1, .images = {image}});
    return seeds;
}

// The picture from a file or from memory; nothing when it is refused, and an empty one when it is too large
// to be worth the time (large pictures are no different, only slow).
template <class Source>
std::optional<QImage> Read(const Source& source, QSize box) {
    constexpr qint64 kMostPixels = 1 << 18;
    try {
        PictureDecoder decoder(source);
        const QSize size = decoder.TrueSize();
        if (qint64{size.width()} * size.height() > kMostPixels) return QImage();
        if (box.isValid()) decoder.ScaleTo(FitInside(size, box));
        QImage picture = decoder.Finish();
        if (picture.size() != decoder.TargetSize()) std::abort();
        return picture;
    } catch (const UnreadablePicture&) {
        return std::nullopt;
    }
}

void Fuzz(const QByteArray& input) {
    // A file is read a block at a time, memory all at once: the answer is one.
    for (const QSize box : {QSize(), QSize(4, 3)})
        if (Read(input, box) != Read(AsFile(input), box)) std::abort();
}

}  // namespace tavu
