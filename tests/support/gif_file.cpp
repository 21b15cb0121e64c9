#include "support/gif_file.h"

#include <QDataStream>
#include <QIODevice>

#include <bit>
#include <map>
#include <utility>

namespace tavu {
namespace {

constexpr int kMostCodes = 4096;
constexpr int kLongestCode = 12;

// At least 2 bits, as the format wants, and at least enough for the palette.
int IndexBits(size_t colours) {
    return std::max(2, static_cast<int>(std::bit_width(std::max<size_t>(colours, 2) - 1)));
}

// Codes of any width, low bit first, cut into blocks of at most 255 bytes.
class CodeWriter {
public:
    void Write(int code, int bits) {
        bits_ |= static_cast<quint32>(code) << bit_count_;
        for (bit_count_ += bits; bit_count_ >= 8; bit_count_ -= 8, bits_ >>= 8)
            bytes_ += static_cast<char>(bits_);
    }

    QByteArray Blocks() {
        if (bit_count_ > 0) bytes_ += static_cast<char>(bits_);
        QByteArray blocks;
        for (qsizetype at = 0; at < bytes_.size(); at += 255) {
            const QByteArray block = bytes_.mid(at, 255);
            blocks += static_cast<char>(block.size()) + block;
        }
        return blocks + '\0';
    }

private:
    QByteArray bytes_;
    quint32 bits_ = 0;
    int bit_count_ = 0;
};

QByteArray Compress(const std::vector<uchar>& indexes, int index_bits, bool clear_when_full) {
    const int clear = 1 << index_bits;
    CodeWriter out;
    std::map<std::pair<int, uchar>, int> table;
    int next_code = 0;
    int code_bits = 0;
    const auto restart = [&] {
        table.clear();
        next_code = clear + 2;
        code_bits = index_bits + 1;
    };
    // A clear code at the start is usual but not needed.
    if (clear_when_full) out.Write(clear, index_bits + 1);
    restart();
    int prefix = indexes.empty() ? -1 : indexes.front();
    for (size_t i = 1; i < indexes.size(); ++i) {
        const uchar index = indexes[i];
        if (const auto found = table.find({prefix, index}); found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.Write(prefix, code_bits);
        if (next_code < kMostCodes) {
            table[{prefix, index}] = next_code++;
            // The reader learns of each new code one code later, so its width grows one code later too.
            if (next_code > 1 << code_bits && code_bits < kLongestCode) ++code_bits;
        } else if (clear_when_full) {
            out.Write(clear, code_bits);
            restart();
        }
        prefix = index;
    }
    if (prefix >= 0) out.Write(prefix, code_bits);
    out.Write(clear + 1, code_bits);
    return static_cast<char>(index_bits) + out.Blocks();
}

// Every eighth row from the first, every eighth from the fifth, every fourth from the third, then the odd
// ones.
std::vector<uchar> Interlaced(const std::vector<uchar>& indexes, QSize size) {
    std::vector<uchar> stored;
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int y = first; y < size.height(); y += step) {
            const auto row = indexes.begin() + static_cast<qsizetype>(y) * size.width();
            stored.insert(stored.end(), row, row + size.width());
        }
    }
    return stored;
}

void WritePalette(QDataStream& out, const std::vector<QRgb>& palette) {
    const size_t size = size_t{1} << IndexBits(palette.size());
    for (size_t i = 0; i < size; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : 0;
        out << static_cast<quint8>(qRed(colour)) << static_cast<quint8>(qGreen(colour))
            << static_cast<quint8>(qBlue(colour));
    }
}

quint8 PaletteFlags(const std::vector<QRgb>& palette) {
    return palette.empty() ? 0 : static_cast<quint8>(0x80 | (IndexBits(palette.size()) - 1));
}

}  // namespace

QByteArray GifBytes(const GifFile& file) {
    QByteArray gif("GIF89a");
    QDataStream out(&gif, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    out << static_cast<quint16>(file.screen.width()) << static_cast<quint16>(file.screen.height())
        << PaletteFlags(file.palette) << file.background << quint8{0};
    if (!file.palette.empty()) WritePalette(out, file.palette);
    for (const GifImage& image : file.images) {
        auto controls = image.controls;
        if (image.transparent) controls.push_back(image.transparent);
        for (const std::optional<uchar>& transparent : controls)
            out << quint8{'!'} << quint8{0xF9} << quint8{4} << static_cast<quint8>(transparent ? 1 : 0)
                << quint16{0} << transparent.value_or(0) << quint8{0};
        out << quint8{','} << static_cast<quint16>(image.place.left())
            << static_cast<quint16>(image.place.top()) << static_cast<quint16>(image.place.width())
            << static_cast<quint16>(image.place.height())
            << static_cast<quint8>(PaletteFlags(image.palette) | (image.interlaced ? 0x40 : 0));
        if (!image.palette.empty()) WritePalette(out, image.palette);
        const auto& palette = image.palette.empty() ? file.palette : image.palette;
        const QByteArray codes =
            Compress(image.interlaced ? Interlaced(image.indexes, image.place.size()) : image.indexes,
                     image.code_size ? image.code_size : IndexBits(palette.size()), file.clear_when_full);
        out.writeRawData(codes.data(), static_cast<int>(codes.size()));
    }
    out << quint8{';'};
    return gif;
}

}  // namespace tavu
