#include "picture/jpeg_writer.h"

#include <QCoreApplication>

#include "picture/formats/jpeg_trap.h"
#include "platform/paths.h"
#include "platform/safe_file.h"

namespace tavu {
namespace {

constexpr auto kInitialiseFailed = "Failed to initialise the IJL library: ";
constexpr auto kSaveFailed = "Failed to save to JPG ";

class Destination : public jpeg_destination_mgr {
public:
    Destination() : jpeg_destination_mgr{} {
        init_destination = [](j_compress_ptr jpeg) { jpeg->dest->empty_output_buffer(jpeg); };
        term_destination = [](j_compress_ptr /*jpeg*/) {};
        empty_output_buffer = [](j_compress_ptr jpeg) -> boolean {
            if (!static_cast<Destination*>(jpeg->dest)->Grow()) ERREXIT(jpeg, JERR_OUT_OF_MEMORY);
            return TRUE;
        };
    }

    QByteArray Bytes() const { return bytes_.chopped(static_cast<qsizetype>(free_in_buffer)); }

private:
    bool Grow() noexcept {
        const qsizetype used = bytes_.size();
        try {
            bytes_.resize(std::max<qsizetype>(2 * used, 64 * 1024));
        } catch (const std::bad_alloc&) {
            return false;
        }
        next_output_byte = reinterpret_cast<JOCTET*>(bytes_.data() + used);
        free_in_buffer = bytes_.size() - used;
        return true;
    }

    QByteArray bytes_;
};

struct Compressor : jpeg_compress_struct {
    ~Compressor() { jpeg_destroy_compress(this); }
};

void Compress(Compressor& jpeg, const cDIBSection& picture, int quality) {
    jpeg.image_width = picture.Width();
    jpeg.image_height = picture.Height();
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (qsizetype line = picture.Height() - 1; line >= 0; --line) {
        auto* row = const_cast<JSAMPROW>(picture.DIBSectionBitsPtr() + line * picture.BytesPerScanLine());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
}

}  // namespace

JpegError::JpegError(const std::string& what_failed, int result)
    : std::runtime_error(what_failed + std::to_string(result)) {}

QString JpegError::Source() {
    return GetFileName(QCoreApplication::applicationFilePath()) + ".mIntelJPEGLibrary";
}

QByteArray EncodeJpeg(const cDIBSection& picture, int quality) {
    if (!picture.hDib()) throw JpegError(kSaveFailed, JERR_EMPTY_IMAGE);
    JpegTrap trap;
    Destination destination;
    Compressor jpeg{};
    jpeg.err = &trap;
    if (!trap.Run([&] { jpeg_create_compress(&jpeg); })) throw JpegError(kInitialiseFailed, trap.msg_code);
    jpeg.dest = &destination;
    if (!trap.Run([&] { Compress(jpeg, picture, quality); })) throw JpegError(kSaveFailed, trap.msg_code);
    return destination.Bytes();
}

bool SaveDibAsJpeg(const cDIBSection& picture, const QString& path, int quality) {
    try {
        WriteFile(path, EncodeJpeg(picture, quality), {.keep_times = true});
    } catch (const FileError&) {
        throw JpegError(kSaveFailed, JERR_FILE_WRITE);
    }
    return true;
}

}  // namespace tavu
