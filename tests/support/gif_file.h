// GIF files written index by index, for tests that need a particular kind of GIF.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QRgb>

#include <optional>
#include <vector>

namespace tavu {

struct GifImage {
    QRect place;                 // on the screen; may reach outside it
    std::vector<QRgb> palette;   // of its own; empty for the screen's
    std::vector<uchar> indexes;  // row by row from the top, whatever the storage order
    bool interlaced = false;
    std::optional<uchar> transparent;
    // Graphic control extensions written before that of `transparent`, each with a transparent index or none.
    std::vector<std::optional<uchar>> controls;
    int code_size = 0;  // the LZW minimum code size; 0 for the least that the palette needs
};

struct GifFile {
    QSize screen;
    std::vector<QRgb> palette;  // of the screen; may be empty
    uchar background = 0;
    std::vector<GifImage> images;
    // A writer may also go on with a full code table, which then stays as it is.
    bool clear_when_full = true;
};

QByteArray GifBytes(const GifFile& file);

}  // namespace tavu
