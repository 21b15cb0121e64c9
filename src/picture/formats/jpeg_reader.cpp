// JPEG through libjpeg-turbo: baseline and progressive; colour, grey, CMYK and YCCK.
#include <algorithm>
#include <array>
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

// The library has a quicker way through a Huffman scan, which it takes only while it has 512 bytes at hand
// for each 8x8 block of the group that it decodes next, and which takes a bad code for a zero without a word.
// Offered less at a time, it checks every code: a damage is found wherever it lies, and whether the bytes
// come from a file or from memory.
constexpr qsizetype kMostBytesOffered = 511;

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

    void Offer(QByteArrayView bytes) {
        next_input_byte = reinterpret_cast<const JOCTET*>(bytes.data());
        bytes_in_buffer = bytes.size();
    }

    bool Fill() noexcept {
        try {
            if (block_.empty()) block_ = bytes_.NextBlock();
            const QByteArrayView offered = block_.first(std::min(block_.size(), kMostBytesOffered));
            block_ = block_.sliced(offered.size());
            Offer(offered);
            return bytes_in_buffer > 0;
        } catch (const std::exception&) {
            return false;  // as good as cut off here
        }
    }

    // Some cameras leave the marker out. Within a Huffman scan the library notices when more than the marker
    // is missing, and the reader sees whether a whole scan is; arithmetic coding runs on into zeros without a
    // word.
    bool SupplyEndMarker(const jpeg_decompress_struct& jpeg) {
        ran_out_ = true;
        Offer("\xFF\xD9");
        return !jpeg.arith_code;
    }

    void Skip(size_t count) {
        const size_t offered = std::min(count, bytes_in_buffer);
        next_input_byte += offered;
        bytes_in_buffer -= offered;
        const auto in_block =
            static_cast<qsizetype>(std::min(count - offered, static_cast<size_t>(block_.size())));
        block_ = block_.sliced(in_block);
        bytes_.Skip(static_cast<qint64>(count - offered) - in_block);
    }

    ByteReader bytes_;
    QByteArrayView block_;  // what the reader gave and the library has not yet been offered
    bool ran_out_ = false;
};

// What the scans so far have brought of each coefficient of each component.
class ScansSeen {
public:
    ScansSeen() {
        for (auto& component : lowest_bit_) component.fill(kNothing);
    }

    // While the scan's header is the library's current one.
    void Add(const jpeg_decompress_struct& jpeg) {
        // The library decodes a sequential scan whole, whatever its header says.
        const int first = jpeg.progressive_mode ? std::max(jpeg.Ss, 0) : 0;
        const int last = jpeg.progressive_mode ? std::min(jpeg.Se, DCTSIZE2 - 1) : DCTSIZE2 - 1;
        const int lowest = jpeg.progressive_mode ? jpeg.Al : 0;
        for (int i = 0; i < jpeg.comps_in_scan; ++i) {
            auto& bits = lowest_bit_.at(static_cast<size_t>(jpeg.cur_comp_info[i]->component_index));
            for (int k = first; k <= last; ++k) bits[static_cast<size_t>(k)] = lowest;
        }
    }

    // Every bit of every coefficient has come.
    bool Whole(const jpeg_decompress_struct& jpeg) const {
        return std::all_of(
            lowest_bit_.begin(), lowest_bit_.begin() + jpeg.num_components,
            [](const auto& bits) { return std::ranges::all_of(bits, [](int bit) { return bit == 0; }); });
    }

private:
    static constexpr int kNothing = -1;
    std::array<std::array<int, DCTSIZE2>, MAX_COMPONENTS> lowest_bit_{};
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
        if (jpeg_.buffered_image) ScanBegins();
        return QSizeF(Size()) / divisor;
    }

    bool Prepare() override {
        if (!jpeg_.buffered_image) return true;
        RequireSound(jpeg_.input_scan_number <= kMostScans);
        int reached = JPEG_SUSPENDED;
        Call([&] { reached = jpeg_consume_input(&jpeg_); });
        if (reached == JPEG_REACHED_SOS) ScanBegins();
        if (reached != JPEG_REACHED_EOI) return false;
        // Where the file ends after a scan, the scans that were still to come are missing.
        RequireSound(!source_.RanOut() || (trap_.num_warnings == 0 && scans_.Whole(jpeg_)));
        Call([&] { jpeg_start_output(&jpeg_, jpeg_.input_scan_number); });
        return true;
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

    // Warnings count from here, so that only those after the last scan say something of the file's end.
    void ScanBegins() {
        scans_.Add(jpeg_);
        trap_.num_warnings = 0;
    }

    // An interrupted copy can leave zeros for the rest of the file, and zeros decode without complaint. Such
    // a file shows itself by surplus bytes that no end marker follows.
    void CheckEnd() {
        trap_.num_warnings = 0;
        std::ignore = trap_.Run([&] { jpeg_finish_decompress(&jpeg_); });
        RequireSound(!source_.RanOut() || trap_.num_warnings == 0);
    }

    JpegTrap trap_;
    Source source_;
    ScansSeen scans_;
    Decompressor jpeg_{};
};

}  // namespace

std::unique_ptr<FormatReader> OpenJpeg(ByteReader bytes) {
    return std::make_unique<JpegReader>(std::move(bytes));
}

}  // namespace tavu
