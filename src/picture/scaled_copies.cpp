#include "picture/scaled_copies.h"

#include <algorithm>

#include "picture/bitmap_writer.h"
#include "picture/decoder.h"
#include "picture/jpeg_writer.h"
#include "platform/numbers.h"

namespace tavu {
namespace {

QSize ParseSize(const QString& text) {
    const qsizetype x = text.indexOf('X', 0, Qt::CaseInsensitive);
    const QSize size(Round(Val(text.left(x))), Round(Val(text.mid(x + 1))));
    if (x < 0 || size.isEmpty()) throw std::invalid_argument("Not a picture size: " + text.toStdString());
    return size;
}

QImage LoadScaled(const QString& source, const QString& size_text, Qt::AspectRatioMode proportions,
                  int& quality) {
    quality = std::clamp(quality, 1, 100);
    const QSize box = ParseSize(size_text);
    PictureDecoder decoder(source);
    decoder.ScaleTo(proportions == Qt::KeepAspectRatio ? FitInside(decoder.TrueSize(), box) : box,
                    Fidelity::File);
    return decoder.Finish();
}

}  // namespace

void ScaleToFitJpeg(const QString& source, const QString& target, const QString& size, int& quality) {
    const cDIBSection scaled(LoadScaled(source, size, Qt::KeepAspectRatio, quality));
    SaveDibAsJpeg(scaled, target, quality);
}

void ScaleToFitBitmap(const QString& source, const QString& target, const QString& size, int& quality) {
    SaveBitmap(LoadScaled(source, size, Qt::KeepAspectRatio, quality), target);
}

void StretchToJpeg(const QString& source, const QString& target, const QString& size, int& quality) {
    const cDIBSection scaled(LoadScaled(source, size, Qt::IgnoreAspectRatio, quality));
    SaveDibAsJpeg(scaled, target, quality);
}

void StretchToBitmap(const QString& source, const QString& target, const QString& size, int& quality) {
    SaveBitmap(LoadScaled(source, size, Qt::IgnoreAspectRatio, quality), target);
}

}  // namespace tavu
