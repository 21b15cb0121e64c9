#include "picture/scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "picture/picture.h"

namespace tavu {
namespace {

constexpr size_t kChannels = 4;
using Channels = float __attribute__((vector_size(kChannels * sizeof(float))));

constexpr double kFilterRadius = 2;

double CatmullRom(double distance) {
    const double d = std::abs(distance);
    if (d < 1) return (1.5 * d - 2.5) * d * d + 1;
    return d < kFilterRadius ? ((-0.5 * d + 2.5) * d - 4) * d + 2 : 0;
}

void AddWeighted(std::span<float> sums, const QRgb* row, float weight) {
    const auto* bytes = reinterpret_cast<const uchar*>(row);
    for (size_t i = 0; i < sums.size(); ++i) sums[i] += weight * bytes[i];
}

void TruncateToPixels(std::span<const float> values, QRgb* row) {
    auto* bytes = reinterpret_cast<uchar*>(row);
    for (size_t i = 0; i < values.size(); ++i)
        bytes[i] = std::clamp<qint16>(static_cast<qint16>(values[i]), 0, 255);
}

}  // namespace

Scaler::Axis::Axis(double source_extent, int target_length)
    : source_length(static_cast<int>(std::ceil(source_extent))) {
    const double step = source_extent / target_length;
    const double spread = std::max(step, 1.0);
    const double radius = kFilterRadius * spread;
    taps = std::min(static_cast<int>(std::ceil(2 * radius)), source_length);
    for (int target = 0; target < target_length; ++target) {
        const double centre = (target + 0.5) * step - 0.5;
        const int start =
            std::clamp(static_cast<int>(std::floor(centre - radius)) + 1, 0, source_length - taps);
        first.push_back(start);
        double total = 0;
        for (int source = start; source < start + taps; ++source)
            total += weights.emplace_back(CatmullRom((source - centre) / spread));
        for (float& weight : std::span(weights).last(taps)) weight /= total;
    }
}

Scaler::Scaler(QSizeF source, QSize target)
    : across_(source.width(), target.width()),
      down_(source.height(), target.height()),
      same_size_(source == target),
      picture_(NewPicture(target)),
      recent_rows_(NewPicture({across_.source_length, down_.taps})),
      wide_row_(across_.source_length * kChannels),
      narrow_row_(target.width() * kChannels) {}

QRgb* Scaler::NextSourceRow() {
    if (same_size_) return RowOf(picture_, rows_made_++);
    return rows_taken_ < down_.first[rows_made_] + down_.taps ? SourceRow(rows_taken_++) : nullptr;
}

void Scaler::MakeRow() {
    BlendRows();
    BlendColumns();
    TruncateToPixels(narrow_row_, RowOf(picture_, rows_made_++));
}

QRgb* Scaler::SourceRow(int y) { return RowOf(recent_rows_, y % down_.taps); }

void Scaler::BlendRows() {
    std::ranges::fill(wide_row_, 0.0F);
    const float* weights = down_.WeightsOf(rows_made_);
    for (int tap = 0; tap < down_.taps; ++tap) {
        if (weights[tap] != 0) AddWeighted(wide_row_, SourceRow(down_.first[rows_made_] + tap), weights[tap]);
    }
}

void Scaler::BlendColumns() {
    const int width = picture_.width();
    const int taps = across_.taps;
    for (int x = 0; x < width; ++x) {
        const float* weights = across_.WeightsOf(x);
        const float* source = &wide_row_[across_.first[x] * kChannels];
        Channels sum = Channels{} + 0.5F;  // so that truncating it rounds
        for (int tap = 0; tap < taps; ++tap) {
            Channels pixel;
            std::memcpy(&pixel, source + tap * kChannels, sizeof pixel);
            sum += pixel * weights[tap];
        }
        std::memcpy(&narrow_row_[x * kChannels], &sum, sizeof sum);
    }
}

QImage Scaled(const QImage& picture, QSize size) {
    if (picture.size() == size) return picture;
    Scaler scaler(picture.size(), size);
    for (int y = 0; !scaler.Done();) {
        if (QRgb* row = scaler.NextSourceRow()) {
            std::copy_n(RowOf(picture, y++), picture.width(), row);
        } else {
            scaler.MakeRow();
        }
    }
    return scaler.Picture();
}

}  // namespace tavu
