// The kinds of JPEG that Tavu reads but does not write.
#pragma once

#include <QImage>

#include <functional>

#include "picture/formats/jpeg_trap.h"

namespace tavu {

// The picture's bytes are handed to the library as they are, in the given colour space.
inline QByteArray Compress(
    QImage picture, const std::function<void(jpeg_compress_struct&)>& set_up = [](auto&) {},
    J_COLOR_SPACE space = kPictureColourSpace) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    uchar* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &bytes, &length);
    jpeg.image_width = picture.width();
    jpeg.image_height = picture.height();
    jpeg.input_components = 4;
    jpeg.in_color_space = space;
    jpeg_set_defaults(&jpeg);
    set_up(jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < picture.height(); ++y) {
        JSAMPROW row = picture.scanLine(y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    const QByteArray result(reinterpret_cast<char*>(bytes), static_cast<qsizetype>(length));
    free(bytes);
    return result;
}

inline void Progressive(jpeg_compress_struct& jpeg) { jpeg_simple_progression(&jpeg); }

}  // namespace tavu
