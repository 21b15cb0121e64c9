#include "saveas/dialog/rendering.h"

#include "picture/bitmap_writer.h"
#include "picture/decoder.h"
#include "picture/jpeg_writer.h"
#include "platform/safe_file.h"

namespace tavu {

void Rendering::Render(PictureType type, QSize size, int quality) {
    if (size != scaled_.size()) {
        PictureBuffer.ClearUp();
        jpeg_quality_ = 0;
        scaled_ = Scaled(original_, size);
    }
    if (type == PictureType::Jpeg && quality != jpeg_quality_) {
        if (!PictureBuffer.hDib()) PictureBuffer.CreateFromPicture(scaled_);
        jpeg_ = EncodeJpeg(PictureBuffer, quality);
        jpeg_quality_ = quality;
    }
    type_ = type;
}

qint64 Rendering::ByteCount() const {
    return type_ == PictureType::Jpeg ? jpeg_.size() : BitmapFileSize(Size());
}

QImage Rendering::Appearance(QSize wanted) const {
    if (type_ != PictureType::Jpeg) return scaled_;
    PictureDecoder decoder(jpeg_);
    decoder.ScaleTo(wanted);
    return decoder.Finish();
}

// A replaced file gets today's date: under its old one, thumbnails and backups would miss the new picture.
void Rendering::SaveTo(const QString& path) const {
    if (type_ == PictureType::Jpeg) {
        WriteFile(path, jpeg_);
    } else {
        SaveBitmap(scaled_, path, {.keep_times = false});
    }
}

}  // namespace tavu
