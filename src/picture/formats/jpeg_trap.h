// libjpeg reports a failure by a call that must not return. This carries it safely back to our code.
#pragma once

#include <QtGlobal>

#include <csetjmp>
#include <cstdio>

// The library's headers need FILE and size_t before them, and come in this order.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace tavu {

// The library's name for the layout of a QRgb in memory. It fills the fourth byte with 255.
inline constexpr J_COLOR_SPACE kPictureColourSpace =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

class JpegTrap : public jpeg_error_mgr {
public:
    JpegTrap() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr jpeg) { std::longjmp(static_cast<JpegTrap*>(jpeg->err)->exit_, 1); };
        output_message = [](j_common_ptr /*jpeg*/) {};
    }

    // False when the library gave up. The calls must hold nothing that needs a destructor.
    template <class Calls>
    [[nodiscard]] bool Run(const Calls& calls) {
        if (setjmp(exit_) != 0) return false;
        calls();
        return true;
    }

private:
    std::jmp_buf exit_{};
};

}  // namespace tavu
