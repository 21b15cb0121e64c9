// Windows and OS/2 bitmaps of 1 to 32 bits a pixel: plain, with colour masks, or run-length coded.
#include <QtEndian>

#include <array>
#include <bit>
#include <vector>

#include "picture/formats/format_reader.h"

namespace tavu {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12;
constexpr int kInfoHeaderSize = 40;

enum Compression : quint32 { kPlain = 0, kRuns8 = 1, kRuns4 = 2, kMasks = 3, kMasksWithAlpha = 6 };
enum Escape { kEndOfRow = 0, kEndOfPicture = 1, kJump = 2 };

// One colour's bits within a pixel of 16 or 32 bits.
class Mask {
public:
    explicit Mask(quint32 bits = 0) {
        if (bits == 0) return;
        const int top = std::bit_width(bits);
        shift_ = std::max(std::countr_zero(bits), top - 8);
        largest_ = bits >> shift_;
        for (quint32 value = 0; value <= largest_; ++value)
            levels_[value] = (value * 255 + largest_ / 2) / largest_;
    }

    int LevelIn(quint32 pixel) const { return levels_[(pixel >> shift_) & largest_]; }

private:
    int shift_ = 0;
    quint32 largest_ = 0;
    std::array<quint8, 256> levels_{};
};

class BitmapReader : public FormatReader {
public:
    explicit BitmapReader(ByteReader bytes) : bytes_(std::move(bytes)) {
        bytes_.Seek(kFileHeaderSize - 4);
        data_start_ = bytes_.Number(4);
        const quint32 header_size = bytes_.Number(4);
        ReadHeader(header_size);
        if (depth_ <= 8) {
            ReadPalette(kFileHeaderSize + qint64{header_size}, header_size == kCoreHeaderSize ? 3 : 4);
        } else {
            ReadMasks();
        }
        bytes_.Seek(data_start_);
    }

    QSize Size() const override { return size_; }

    bool Prepare() override {
        if (!HasRuns()) return true;
        if (runs_.empty()) runs_.resize(size_.height());
        return !ReadRun();
    }

    void ReadRow(QRgb* row) override {
        const int stored = top_down_ ? next_row_ : size_.height() - 1 - next_row_;
        ++next_row_;
        if (HasRuns()) {
            std::vector<uchar> indexes = std::move(runs_[stored]);
            indexes.resize(size_.width());
            return Convert(indexes.data(), 8, row);
        }
        const qint64 bits = qint64{size_.width()} * depth_;
        const QByteArray pixels = bytes_.ReadAt(data_start_ + (bits + 31) / 32 * 4 * stored, (bits + 7) / 8);
        Convert(reinterpret_cast<const uchar*>(pixels.data()), depth_, row);
    }

private:
    bool HasRuns() const { return compression_ == kRuns8 || compression_ == kRuns4; }

    void ReadHeader(quint32 header_size) {
        const bool core = header_size == kCoreHeaderSize;
        RequireSound(core || header_size >= kInfoHeaderSize);
        const auto width = static_cast<qint32>(bytes_.Number(core ? 2 : 4));
        const auto height = static_cast<qint32>(bytes_.Number(core ? 2 : 4));
        RequireSound(height != std::numeric_limits<qint32>::min());
        size_ = {width, std::abs(height)};
        top_down_ = height < 0;
        bytes_.Skip(2);  // planes
        depth_ = static_cast<int>(bytes_.Number(2));
        if (!core) compression_ = bytes_.Number(4);
        RequireSound(DepthSuitsCompression());
    }

    bool DepthSuitsCompression() const {
        switch (compression_) {
            case kPlain:
                return depth_ == 24 || (depth_ <= 32 && std::has_single_bit(static_cast<uint>(depth_)));
            case kRuns8: return depth_ == 8;
            case kRuns4: return depth_ == 4;
            case kMasks:
            case kMasksWithAlpha: return depth_ == 16 || depth_ == 32;
            default: return false;
        }
    }

    // The header's own count of colours is often wrong; the room before the pixels is not.
    void ReadPalette(qint64 start, int entry_size) {
        palette_.fill(qRgb(0, 0, 0));
        bytes_.Seek(start);
        const qint64 count = std::min<qint64>(1 << depth_, (data_start_ - start) / entry_size);
        RequireSound(count > 0);
        for (int i = 0; i < count; ++i) palette_[i] |= bytes_.Number(entry_size);
    }

    void ReadMasks() {
        if (compression_ != kPlain) {
            bytes_.Seek(kFileHeaderSize + kInfoHeaderSize);
            for (Mask& mask : masks_) mask = Mask(bytes_.Number(4));
        } else if (depth_ == 16) {
            masks_ = {Mask(0x7C00), Mask(0x03E0), Mask(0x001F)};
        } else {
            masks_ = {Mask(0xFF0000), Mask(0x00FF00), Mask(0x0000FF)};
        }
    }

    void Convert(const uchar* stored, int depth, QRgb* row) const {
        const int width = size_.width();
        if (depth <= 8) {
            for (int x = 0; x < width; ++x) row[x] = palette_[IndexIn(stored[x * depth / 8], x, depth)];
        } else if (depth == 24) {
            for (int x = 0; x < width; ++x, stored += 3) row[x] = qRgb(stored[2], stored[1], stored[0]);
        } else {
            for (int x = 0; x < width; ++x, stored += depth / 8) {
                const quint32 pixel =
                    depth == 16 ? qFromLittleEndian<quint16>(stored) : qFromLittleEndian<quint32>(stored);
                row[x] = qRgb(masks_[0].LevelIn(pixel), masks_[1].LevelIn(pixel), masks_[2].LevelIn(pixel));
            }
        }
    }

    // Of the pixels that share a byte, the first has the highest bits.
    static int IndexIn(uchar byte, int pixel, int depth) {
        return (byte >> (8 - depth - pixel * depth % 8)) & ((1 << depth) - 1);
    }

    // False after the last.
    bool ReadRun() {
        const int count = bytes_.Byte();
        const uchar value = bytes_.Byte();
        if (count > 0) {
            for (int i = 0; i < count; ++i) Put(IndexIn(value, i, depth_));
        } else if (value == kEndOfRow) {
            pen_ = {0, pen_.y + 1};
        } else if (value == kEndOfPicture) {
            return false;
        } else if (value == kJump) {
            pen_.x += bytes_.Byte();
            pen_.y += bytes_.Byte();
        } else {
            ReadLiteralRun(value);
        }
        return pen_.y < size_.height();
    }

    void ReadLiteralRun(int count) {
        uchar byte = 0;
        for (int i = 0; i < count; ++i) {
            if (i * depth_ % 8 == 0) byte = bytes_.Byte();
            Put(IndexIn(byte, i, depth_));
        }
        bytes_.Skip((count * depth_ + 7) / 8 % 2);
    }

    // Some writers code a row's padding too.
    void Put(int index) {
        if (pen_.x >= size_.width()) return;
        runs_[pen_.y].resize(size_.width());
        runs_[pen_.y][pen_.x++] = index;
    }

    ByteReader bytes_;
    qint64 data_start_ = 0;
    QSize size_;
    bool top_down_ = false;
    int depth_ = 0;
    quint32 compression_ = kPlain;
    std::array<QRgb, 256> palette_{};
    std::array<Mask, 3> masks_;  // red, green, blue
    int next_row_ = 0;

    // The palette indexes of a run-length coded picture, by stored row, and where the next one goes.
    std::vector<std::vector<uchar>> runs_;
    struct {
        qint64 x = 0;
        int y = 0;
    } pen_;
};

}  // namespace

std::unique_ptr<FormatReader> OpenBitmap(ByteReader bytes) {
    return std::make_unique<BitmapReader>(std::move(bytes));
}

}  // namespace tavu
