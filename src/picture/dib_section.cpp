#include "picture/dib_section.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <cmath>

#include "picture/picture.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

namespace tavu {
namespace {

constexpr int kPixelSize = 3;

QRgb PixelAt(const uchar* bytes) { return qRgb(bytes[2], bytes[1], bytes[0]); }

void SetPixelAt(uchar* bytes, QRgb pixel) {
    bytes[0] = qBlue(pixel);
    bytes[1] = qGreen(pixel);
    bytes[2] = qRed(pixel);
}

QRgb Combine(QRgb target, QRgb source, RasterOperation operation) {
    switch (operation) {
        case RasterOperation::And: return target & source;
        case RasterOperation::Or: return target | source;
        case RasterOperation::Xor: return (target ^ source) | qRgb(0, 0, 0);
        case RasterOperation::Copy: break;
    }
    return source;
}

// A place between two neighbouring source pixels. In a source of one pixel both are that pixel.
struct Between {
    Between(int target, int target_length, int source_length) {
        const float place =
            static_cast<float>((source_length - 1.0) / target_length) * static_cast<float>(target);
        first = std::min(static_cast<int>(place), source_length - 1);
        second = std::min(first + 1, source_length - 1);
        share = place - static_cast<float>(first);
    }

    int Blend(int at_first, int at_second) const { return Round((1 - share) * at_first + share * at_second); }

    int first;
    int second;
    double share;
};

}  // namespace

bool cDIBSection::Create(int width, int height) {
    ClearUp();
    return CreateDIB(width, height);
}

bool cDIBSection::CreateDIB(int width, int height) {
    size_ = {width, height};
    hDib_ = QImage(size_, QImage::Format_BGR888);
    if (hDib_.isNull()) return false;
    std::fill_n(hDib_.bits(), hDib_.sizeInBytes(), 0);
    return true;
}

void cDIBSection::CreateFromPicture(const QImage& picture) {
    if (Create(picture.width(), picture.height())) LoadPictureBlt(picture);
}

QSize cDIBSection::BlockSize(int width, int height) const {
    return {width < 0 ? Width() : width, height < 0 ? Height() : height};
}

void cDIBSection::LoadPictureBlt(const QImage& source, int source_left, int source_top, int width, int height,
                                 RasterOperation operation) {
    const QImage picture = AsPicture(source);
    const QRect block = QRect(QPoint(), BlockSize(width, height)) & hDib_.rect() &
                        picture.rect().translated(-source_left, -source_top);
    for (int y = block.top(); y <= block.bottom(); ++y) {
        const QRgb* from = RowOf(picture, y + source_top) + block.left() + source_left;
        uchar* to = hDib_.scanLine(Height() - 1 - y) + block.left() * kPixelSize;
        for (int x = 0; x < block.width(); ++x, to += kPixelSize)
            SetPixelAt(to, Combine(PixelAt(to), from[x], operation));
    }
}

void cDIBSection::PaintPicture(QImage& target, int left, int top, int width, int height, int source_left,
                               int source_top, RasterOperation operation) const {
    target = AsPicture(target);
    const QPoint shift(left - source_left, top - source_top);
    const QRect block =
        QRect(QPoint(left, top), BlockSize(width, height)) & target.rect() & hDib_.rect().translated(shift);
    for (int y = block.top(); y <= block.bottom(); ++y) {
        const uchar* from =
            hDib_.scanLine(Height() - 1 - (y - shift.y())) + (block.left() - shift.x()) * kPixelSize;
        QRgb* to = RowOf(target, y) + block.left();
        for (int x = 0; x < block.width(); ++x, from += kPixelSize)
            to[x] = Combine(to[x], PixelAt(from), operation);
    }
}

bool cDIBSection::CopyToClipboard(bool as_dib) const {
    if (as_dib) {
        ShowMessage("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!");
        return false;
    }
    QImage picture(hDib_.size(), QImage::Format_RGB32);
    if (picture.isNull()) return false;
    picture.fill(Qt::black);
    PaintPicture(picture);
    QGuiApplication::clipboard()->setImage(picture);
    return true;
}

void cDIBSection::RandomiseBits(bool gray) {
    const auto draw = [] { return Round(QRandomGenerator::global()->generateDouble() * 255); };
    for (int y = 0; y < hDib_.height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            const int green = draw();
            SetPixelAt(hDib_.scanLine(y) + x * kPixelSize,
                       gray ? qRgb(green, green, green) : qRgb(draw(), green, 0));
        }
    }
}

std::unique_ptr<cDIBSection> cDIBSection::Resample(int new_height, int new_width) const {
    if (hDib_.isNull()) return nullptr;
    if (QSize(new_width, new_height) == size_) return std::make_unique<cDIBSection>(*this);
    auto target = std::make_unique<cDIBSection>();
    if (!target->Create(new_width, new_height)) return nullptr;
    ResampleDib(*target);
    return target;
}

void cDIBSection::ResampleDib(cDIBSection& target) const {
    for (int y = 0; y < target.Height(); ++y) {
        const Between rows(y, target.Height(), Height());
        const uchar* first_row = hDib_.scanLine(rows.first);
        const uchar* second_row = hDib_.scanLine(rows.second);
        const auto between_rows = [&](int byte) { return rows.Blend(first_row[byte], second_row[byte]); };
        uchar* to = target.hDib_.scanLine(y);
        for (int x = 0; x < target.Width(); ++x) {
            const Between columns(x, target.Width(), Width());
            for (int channel = 0; channel < kPixelSize; ++channel) {
                *to++ = columns.Blend(between_rows(columns.first * kPixelSize + channel),
                                      between_rows(columns.second * kPixelSize + channel));
            }
        }
    }
}

}  // namespace tavu
