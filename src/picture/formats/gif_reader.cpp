// The first frame of a GIF, drawn on its screen at its place. The rest of the screen has the background
// colour, or is white when the frame has a transparent colour, which is white too.
#include <QRect>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "picture/formats/format_reader.h"

namespace tavu {
namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

// Unpacks a frame's LZW codes into palette indexes.
class CodeReader {
public:
    explicit CodeReader(ByteReader& bytes) : bytes_(bytes), index_bits_(bytes.Byte()) {
        RequireSound(index_bits_ >= 1 && index_bits_ <= 8);
        clear_code_ = 1 << index_bits_;
        Clear();
    }

    // Appends what the next code stands for.
    void Unpack(std::vector<uchar>& indexes) {
        const int code = NextCode();
        if (code == clear_code_) return Clear();
        const size_t start = indexes.size();
        if (previous_.length > 0 && next_code_ < kMostCodes) {
            table_[next_code_++] = {previous_.start, previous_.length + 1};
            if (next_code_ >= 1 << code_bits_ && next_code_ < kMostCodes) ++code_bits_;
        }
        // The end code is no picture either: all pixels come before it.
        RequireSound(code < next_code_ && code != clear_code_ + 1);
        if (code < clear_code_) {
            indexes.push_back(code);
        } else {
            // The newest string ends in its own first index, which is written first.
            const Span string = table_[code];
            indexes.resize(start + string.length);
            indexes[start] = indexes[string.start];
            std::copy_n(indexes.begin() + string.start + 1, string.length - 1, indexes.begin() + start + 1);
        }
        previous_ = {start, indexes.size() - start};
    }

private:
    static constexpr int kMostCodes = 4096;

    // Every string of the table already stands somewhere in the output.
    struct Span {
        size_t start = 0;
        size_t length = 0;
    };

    void Clear() {
        code_bits_ = index_bits_ + 1;
        next_code_ = clear_code_ + 2;
        previous_ = {};
    }

    int NextCode() {
        for (; bit_count_ < code_bits_; bit_count_ += 8, --left_in_block_) {
            if (left_in_block_ == 0) left_in_block_ = bytes_.Byte();
            RequireSound(left_in_block_ > 0);
            bits_ |= bytes_.Byte() << bit_count_;
        }
        const int code = bits_ & ((1 << code_bits_) - 1);
        bits_ >>= code_bits_;
        bit_count_ -= code_bits_;
        return code;
    }

    ByteReader& bytes_;
    int index_bits_;
    int clear_code_ = 0;
    int code_bits_ = 0;
    int next_code_ = 0;
    std::array<Span, kMostCodes> table_;
    Span previous_;
    int bits_ = 0;
    int bit_count_ = 0;
    int left_in_block_ = 0;
};

// An interlaced frame stores every eighth row, then the rows halfway between those it has, three times over.
int InterlacedPlace(int y, int height) {
    if (y % 8 == 0) return y / 8;
    if (y % 4 == 0) return (height + 7) / 8 + y / 8;
    if (y % 2 == 0) return (height + 3) / 4 + y / 4;
    return (height + 1) / 2 + y / 2;
}

class GifReader : public FormatReader {
public:
    explicit GifReader(ByteReader bytes) : bytes_(std::move(bytes)) {
        palette_.fill(qRgb(0, 0, 0));
        bytes_.Seek(6);  // the signature
        size_ = ReadPair();
        const int flags = bytes_.Byte();
        const int background = bytes_.Byte();
        bytes_.Skip(1);  // pixel shape
        // Without a palette of the screen the background is black; an index past it is no colour, so white.
        if (const int colours = ReadPalette(flags))
            background_ = background < colours ? palette_[background] : kWhite;

        int introducer = 0;
        while ((introducer = bytes_.Byte()) == '!') ReadExtension();
        RequireSound(introducer == ',');
        ReadFrameHeader();
        codes_.emplace(bytes_);
    }

    QSize Size() const override { return size_; }

    bool Prepare() override {
        constexpr int kCodesAtATime = 256;
        const size_t needed = static_cast<size_t>(frame_.width()) * frame_.height();
        if (indexes_.empty()) indexes_.reserve(needed);
        for (int i = 0; i < kCodesAtATime && indexes_.size() < needed; ++i) codes_->Unpack(indexes_);
        return indexes_.size() >= needed;
    }

    void ReadRow(QRgb* row) override {
        std::fill_n(row, size_.width(), background_);
        const int y = next_row_++;
        if (y < shown_.top() || y > shown_.bottom()) return;
        const int frame_row = y - frame_.top();
        const size_t place = interlaced_ ? InterlacedPlace(frame_row, frame_.height()) : frame_row;
        const uchar* stored = indexes_.data() + place * frame_.width();
        for (int x = shown_.left(); x <= shown_.right(); ++x) row[x] = palette_[stored[x - frame_.left()]];
    }

private:
    QSize ReadPair() {
        const int across = static_cast<int>(bytes_.Number(2));
        return {across, static_cast<int>(bytes_.Number(2))};
    }

    // Returns the number of colours.
    int ReadPalette(int flags) {
        constexpr int kHasPalette = 0x80;
        constexpr int kPaletteSizeBits = 0x07;
        if (!(flags & kHasPalette)) return 0;
        const int colours = 2 << (flags & kPaletteSizeBits);
        for (int i = 0; i < colours; ++i) {
            const int red = bytes_.Byte();
            const int green = bytes_.Byte();
            palette_[i] = qRgb(red, green, bytes_.Byte());
        }
        return colours;
    }

    void ReadExtension() {
        constexpr int kGraphicControl = 0xF9;
        const int label = bytes_.Byte();
        while (const int length = bytes_.Byte()) {
            if (label == kGraphicControl && length == 4) {
                const quint32 control = bytes_.Number(4);
                if (control & 1) transparent_index_ = control >> 24;
            } else {
                bytes_.Skip(length);
            }
        }
    }

    void ReadFrameHeader() {
        constexpr int kInterlaced = 0x40;
        const QSize offset = ReadPair();
        frame_ = QRect(QPoint(offset.width(), offset.height()), ReadPair());
        // Its pixels are all kept, also those off the screen, so it is held to the limit of a picture too.
        RequireSound(!frame_.isEmpty() && qint64{frame_.width()} * frame_.height() <= kMostPixels);
        // Some writers state no screen.
        if (size_.isEmpty()) size_ = QSize(frame_.right() + 1, frame_.bottom() + 1);
        shown_ = frame_ & QRect(QPoint(0, 0), size_);
        const int flags = bytes_.Byte();
        interlaced_ = flags & kInterlaced;
        ReadPalette(flags);
        if (transparent_index_) palette_[*transparent_index_] = background_ = kWhite;
    }

    ByteReader bytes_;
    QSize size_;
    QRect frame_;
    QRect shown_;  // what of the frame is on the screen; may be empty
    QRgb background_ = qRgb(0, 0, 0);
    bool interlaced_ = false;
    std::array<QRgb, 256> palette_{};
    std::optional<quint8> transparent_index_;
    std::optional<CodeReader> codes_;
    std::vector<uchar> indexes_;
    int next_row_ = 0;
};

}  // namespace

std::unique_ptr<FormatReader> OpenGif(ByteReader bytes) {
    return std::make_unique<GifReader>(std::move(bytes));
}

}  // namespace tavu
