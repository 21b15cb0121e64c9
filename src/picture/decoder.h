// Loading pictures. The content decides the format, not the name: JPEG, BMP or GIF, and nothing else.
// Every failure, also that of a file that cannot be opened, throws UnreadablePicture.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "picture/picture.h"
#include "picture/scaler.h"
#include "platform/files.h"

namespace tavu {

class ByteReader;
class FormatReader;

// How far a JPEG may be reduced while it is decoded, which is much cheaper than scaling all of it.
enum class Fidelity {
    Screen,  // as far as still covers the wanted size
    File,    // less far, so that the result matches a scaling of the full picture
};

// Decodes a picture straight to the size at which it is needed, in one go or in slices:
//     PictureDecoder decoder(path);
//     decoder.ScaleTo(FitInside(decoder.TrueSize(), box));
//     while (!decoder.Continue(5ms)) { ...other work... }
//     Show(decoder.Finish());
// A decoder that has thrown can only be dropped.
class PictureDecoder {
public:
    // Both read the header only.
    explicit PictureDecoder(const QString& path);
    explicit PictureDecoder(const QByteArray& bytes);
    PictureDecoder(PictureDecoder&& other) noexcept;
    PictureDecoder& operator=(PictureDecoder&& other) noexcept;
    ~PictureDecoder();

    QSize TrueSize() const { return true_size_; }
    // The file as it was when it was opened. The picture is the file's for as long as StampOf gives the same.
    const FileStamp& Stamp() const { return stamp_; }

    // Before any decoding; without it the picture keeps its true size.
    void ScaleTo(QSize size, Fidelity fidelity = Fidelity::Screen);
    QSize TargetSize() const { return target_size_; }

    // Works for about this long; true once the picture is complete.
    bool Continue(std::chrono::microseconds slice);
    // Does whatever work is left.
    QImage Finish();
    // Whether Finish has nothing left to do.
    bool IsComplete() const { return !reader_; }

private:
    void Open(ByteReader bytes);
    void Step();

    std::unique_ptr<FormatReader> reader_;  // until the picture is complete
    FileStamp stamp_;
    QSize true_size_;
    QSize target_size_;
    QSize least_decoded_size_;
    bool prepared_ = false;
    std::optional<Scaler> scaler_;
};

// At the true size.
QImage LoadPicture(const QString& path);
QImage DecodePicture(const QByteArray& bytes);

}  // namespace tavu
