// The first frame of a GIF, drawn on its screen at its place. The rest of the screen has the background
// colour, or is white when the frame has a transparent colour, which is white too.
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "picture/formats/format_reader.h"

namespace tavu {
namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

struct FreeMemory {
    void operator()(uchar* memory) const { std::free(memory); }
};

// Unpacks a frame's LZW codes into palette indexes. Every string of the code table already stands somewhere
// in the output, so a code is unpacked by copying that span: the table holds spans, not strings.
class CodeReader {
public:
    CodeReader(ByteReader& bytes, size_t pixels)
        : bytes_(bytes),
          index_bits_(bytes.Byte()),
          pixels_(pixels),
          indexes_(static_cast<uchar*>(std::calloc(pixels + kSlack, 1))) {
        if (!indexes_) throw std::bad_alloc();
        // 12 bits is the widest code, and a clear code of 12 bits leaves none for strings.
        RequireSound(index_bits_ >= 1 && index_bits_ < kLongestCode);
        clear_code_ = 1 << index_bits_;
        Clear();
    }

    const uchar* Indexes() const { return indexes_.get(); }

    // Unpacks at most `count` codes; true once all pixels are in.
    bool Unpack(int count) {
        uchar* const out = indexes_.get();
        for (; count > 0 && written_ < pixels_; --count) {
            const int code = NextCode();
            if (code == clear_code_) {
                Clear();
                continue;
            }
            if (previous_.length > 0 && next_code_ < kMostCodes) {
                table_[next_code_++] = {previous_.start, previous_.length + 1};
                if (next_code_ >= 1 << code_bits_ && code_bits_ < kLongestCode) ++code_bits_;
            }
            // The end code is no picture either: all pixels come before it.
            RequireSound(code < next_code_ && code != clear_code_ + 1);
            const size_t start = written_;
            if (code < clear_code_) {
                // An index past the palette's 256 keeps its lowest byte, as other readers show it.
                out[start] = static_cast<uchar>(code);
                previous_ = {start, 1};
            } else {
                const Span string = table_[code];
                // The newest string ends in its own first index, which is therefore written first.
                out[start] = out[string.start];
                CopyEarlier(out + start + 1, out + string.start + 1, string.length - 1);
                previous_ = string;
                previous_.start = start;
            }
            written_ += previous_.length;
        }
        return written_ >= pixels_;
    }

private:
    static constexpr int kMostCodes = 4096;
    static constexpr int kLongestCode = 12;
    // Room behind the last pixel for the longest string and for copying in whole words.
    static constexpr size_t kSlack = kMostCodes + 2 * sizeof(quint64);

    struct Span {
        size_t start = 0;
        size_t length = 0;
    };

    void Clear() {
        code_bits_ = index_bits_ + 1;
        next_code_ = clear_code_ + 2;
        previous_ = {};
    }

    // Copies a span that ends before `to` a word at a time; what it writes past its end is written again
    // later.
    static void CopyEarlier(uchar* to, const uchar* from, size_t length) {
        for (size_t done = 0; done < length; done += sizeof(quint64)) {
            quint64 word = 0;
            std::memcpy(&word, from + done, sizeof word);
            std::memcpy(to + done, &word, sizeof word);
        }
    }

    int NextCode() {
        if (bit_count_ < code_bits_) FillBits();
        RequireSound(bit_count_ >= code_bits_);
        const int code = static_cast<int>(bits_ & ((1U << code_bits_) - 1));
        bits_ >>= code_bits_;
        bit_count_ -= code_bits_;
        return code;
    }

    // Takes in whole bytes while they fit, across the lengths that cut the data into blocks. The end of the
    // data or of the file ends it; only a code that is then still needed makes the picture damaged.
    void FillBits() {
        constexpr int kRoom = 64 - 8;
        while (bit_count_ <= kRoom) {
            if (left_in_block_ == 0) {
                if (ended_ || !NextByte(left_in_block_) || left_in_block_ == 0) {
                    ended_ = true;
                    return;
                }
            }
            int byte = 0;
            if (!NextByte(byte)) {
                ended_ = true;
                return;
            }
            --left_in_block_;
            bits_ |= static_cast<quint64>(byte) << bit_count_;
            bit_count_ += 8;
        }
    }

    bool NextByte(int& byte) {
        if (at_ == ahead_.size()) {
            ahead_ = bytes_.NextBlock();
            at_ = 0;
            if (ahead_.empty()) return false;
        }
        byte = static_cast<uchar>(ahead_[at_++]);
        return true;
    }

    ByteReader& bytes_;
    int index_bits_;
    size_t pixels_;
    // Zeroed by the system and touched only where pixels come, so that a frame that claims more than its data
    // holds costs no more than the data does.
    std::unique_ptr<uchar[], FreeMemory> indexes_;
    size_t written_ = 0;
    int clear_code_ = 0;
    int code_bits_ = 0;
    int next_code_ = 0;
    std::array<Span, kMostCodes> table_;
    Span previous_;
    QByteArrayView ahead_;  // what the reader has handed out and is not yet taken
    qsizetype at_ = 0;
    quint64 bits_ = 0;
    int bit_count_ = 0;
    int left_in_block_ = 0;
    bool ended_ = false;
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
        codes_.emplace(bytes_, static_cast<size_t>(frame_.width()) * frame_.height());
    }

    QSize Size() const override { return size_; }

    bool Prepare() override {
        constexpr int kCodesAtATime = 4096;
        return codes_->Unpack(kCodesAtATime);
    }

    void ReadRow(QRgb* row) override {
        std::fill_n(row, size_.width(), background_);
        const int y = next_row_++;
        if (y < shown_.top() || y > shown_.bottom()) return;
        const int frame_row = y - frame_.top();
        const size_t place = interlaced_ ? InterlacedPlace(frame_row, frame_.height()) : frame_row;
        const uchar* stored = codes_->Indexes() + place * frame_.width();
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
        // An index past it is no colour, so white, as for the background; also where an earlier palette was.
        std::fill(palette_.begin() + colours, palette_.end(), kWhite);
        return colours;
    }

    void ReadExtension() {
        constexpr int kGraphicControl = 0xF9;
        const int label = bytes_.Byte();
        while (const int length = bytes_.Byte()) {
            if (label == kGraphicControl && length == 4) {
                const quint32 control = bytes_.Number(4);
                // Of several before one frame, the last holds.
                transparent_index_.reset();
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
        // Some writers state no screen, or one side of it: the frame then gives what is missing.
        if (size_.width() == 0) size_.setWidth(frame_.right() + 1);
        if (size_.height() == 0) size_.setHeight(frame_.bottom() + 1);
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
    int next_row_ = 0;
};

}  // namespace

std::unique_ptr<FormatReader> OpenGif(ByteReader bytes) {
    return std::make_unique<GifReader>(std::move(bytes));
}

}  // namespace tavu
