// JPEG through libjpeg-turbo: baseline and progressive; colour, grey, CMYK and YCCK.
#include <span>

#include "picture/formats/format_reader.h"
#include "picture/formats/jpeg_trap.h"

namespace tavu {
namespace {

// A real file has about ten. Each is a pass over the whole picture, however few bytes it takes.
constexpr int kMostScans = 100;

// After these warnings the library would go on with pixels that it makes up.
void FailOnLostPixels(j_common_ptr jpeg, int level) {
    if (level >= 0) return;  // only a trace
    ++jpeg->err->num_warnings;
    switch (jpeg->err->msg_code) {
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_BOGUS_PROGRESSION: jpeg->err->error_exit(jpeg); break;
        default: break;
    }
}

class Source : public jpeg_source_mgr {
public:
    explicit Source(ByteReader bytes) : jpeg_source_mgr{}, bytes_(std::move(bytes)) {
        init_source = term_source = [](j_decompress_ptr /*jpeg*/) {};
        resync_to_restart = jpeg_resync_to_restart;
        skip_input_data = [](j_decompress_ptr jpeg, long count) { Of(jpeg).Skip(std::max(count, 0L)); };
        fill_input_buffer = [](j_decompress_ptr jpeg) -> boolean {
            if (!Of(jpeg).Fill() && !Of(jpeg).SupplyEndMarker(*jpeg)) ERREXIT(jpeg, JERR_INPUT_EOF);
            return TRUE;
        };
    }

    bool RanOut() const { return ran_out_; }

private:
    static Source& Of(j_decompress_ptr jpeg) { return *static_cast<Source*>(jpeg->src); }

    void Offer(QByteArrayView block) {
        next_input_byte = reinterpret_cast<const JOCTET*>(block.data());
        bytes_in_buffer = block.size();
    }

    bool Fill() noexcept {
        try {
            Offer(bytes_.NextBlock());
            return bytes_in_buffer > 0;
        } catch (const std::exception&) {
            return false;  // as good as cut off here
        }
    }

    // Some cameras leave the marker out. Only within a lone Huffman scan does the library notice when more
    // than the marker is missing.
    bool SupplyEndMarker(const jpeg_decompress_struct& jpeg) {
        ran_out_ = true;
        Offer("\xFF\xD9");
        return jpeg.output_scan_number == 1 && !jpeg.buffered_image && !jpeg.arith_code;
    }

    void Skip(size_t count) {
        const size_t at_hand = std::min(count, bytes_in_buffer);
        next_input_byte += at_hand;
        bytes_in_buffer -= at_hand;
        bytes_.Skip(static_cast<qint64>(count - at_hand));
    }

    ByteReader bytes_;
    bool ran_out_ = false;
};

// Files with Adobe's marker, nearly all, store what the inks leave of white; the others store the inks.
void InksToColours(std::span<QRgb> row, bool stored_inverted) {
    for (QRgb& pixel : row) {
        if (!stored_inverted) pixel = ~pixel;
        const auto* left = reinterpret_cast<const uchar*>(&pixel);
        const auto channel = [&](int ink) { return (left[ink] * left[3] + 127) / 255; };
        pixel = qRgb(channel(0), channel(1), channel(2));
    }
}

class JpegReader : public FormatReader {
public:
    explicit JpegReader(ByteReader bytes) : source_(std::move(bytes)) {
        trap_.emit_message = FailOnLostPixels;
        jpeg_.err = &trap_;
        Call([&] {
            jpeg_create_decompress(&jpeg_);
            jpeg_.src = &source_;
            jpeg_read_header(&jpeg_, TRUE);
        });
    }

    QSize Size() const override {
        return {static_cast<int>(jpeg_.image_width), static_cast<int>(jpeg_.image_height)};
    }

    QSizeF Start(QSize least) override {
        int divisor = 8;
        while (divisor > 1 &&
               (Size().width() / divisor < least.width() || Size().height() / divisor < least.height()))
            divisor /= 2;
        jpeg_.scale_denom = divisor;
        if (jpeg_.out_color_space != JCS_CMYK) jpeg_.out_color_space = kPictureColourSpace;
        Call([&] {
            // Left to itself the library would take in all scans in this one call.
            jpeg_.buffered_image = jpeg_has_multiple_scans(&jpeg_);
            jpeg_start_decompress(&jpeg_);
        });
        return QSizeF(Size()) / divisor;
    }

    bool Prepare() override {
        if (!jpeg_.buffered_image) return true;
        RequireSound(jpeg_.input_scan_number <= kMostScans);
        bool complete = false;
        Call([&] {
            complete = jpeg_consume_input(&jpeg_) == JPEG_REACHED_EOI;
            if (complete) jpeg_start_output(&jpeg_, jpeg_.input_scan_number);
        });
        return complete;
    }

    void ReadRow(QRgb* row) override {
        auto* samples = reinterpret_cast<JSAMPROW>(row);
        Call([&] { jpeg_read_scanlines(&jpeg_, &samples, 1); });
        if (jpeg_.out_color_space == JCS_CMYK)
            InksToColours({row, jpeg_.output_width}, jpeg_.saw_Adobe_marker);
        if (jpeg_.output_scanline == jpeg_.output_height) CheckEnd();
    }

private:
    struct Decompressor : jpeg_decompress_struct {
        ~Decompressor() { jpeg_destroy_decompress(this); }
    };

    void Call(const auto& calls) { RequireSound(trap_.Run(calls)); }

    // An interrupted copy can leave zeros for the rest of the file, and zeros decode without complaint. Such
    // a file shows itself by surplus bytes that no end marker follows.
    void CheckEnd() {
        trap_.num_warnings = 0;
        std::ignore = trap_.Run([&] { jpeg_finish_decompress(&jpeg_); });
        RequireSound(!source_.RanOut() || trap_.num_warnings == 0);
    }

    JpegTrap trap_;
    Source source_;
    Decompressor jpeg_{};
};

}  // namespace

std::unique_ptr<FormatReader> OpenJpeg(ByteReader bytes) {
    return std::make_unique<JpegReader>(std::move(bytes));
}

}  // namespace tavu
