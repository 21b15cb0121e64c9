#include "picture/decoder.h"

#include "picture/formats/format_reader.h"

namespace tavu {
namespace {

constexpr int kLongestSide = 65'535;

// The library reduces by averaging blocks, which aliases. With this much in hand our filter removes that.
constexpr double kFileFidelityMargin = 1.75;

bool IsTooLarge(QSize size) {
    return std::max(size.width(), size.height()) > kLongestSide ||
           qint64{size.width()} * size.height() > kMostPixels;
}

std::unique_ptr<FormatReader> OpenByContent(ByteReader bytes) {
    const QByteArray signature = bytes.ReadAt(0, 6);
    if (signature.startsWith("\xFF\xD8")) return OpenJpeg(std::move(bytes));
    if (signature.startsWith("BM")) return OpenBitmap(std::move(bytes));
    if (signature == "GIF87a" || signature == "GIF89a") return OpenGif(std::move(bytes));
    throw UnreadablePicture("The file is not a JPEG, BMP or GIF picture");
}

// So that callers have one kind of failure to deal with.
void FailingAsUnreadable(const auto& work) {
    try {
        work();
    } catch (const FileError& error) {
        throw UnreadablePicture(error);
    } catch (const std::bad_alloc&) {
        throw UnreadablePicture("The picture does not fit in memory", UnreadablePicture::Cause::TooLarge);
    }
}

}  // namespace

PictureDecoder::PictureDecoder(const QString& path) {
    FailingAsUnreadable([&] {
        InputFile file(path);
        stamp_ = file.Stamp();
        Open(ByteReader(std::move(file)));
    });
}

PictureDecoder::PictureDecoder(const QByteArray& bytes) { Open(ByteReader(bytes)); }

PictureDecoder::PictureDecoder(PictureDecoder&& other) noexcept = default;
PictureDecoder& PictureDecoder::operator=(PictureDecoder&& other) noexcept = default;
PictureDecoder::~PictureDecoder() = default;

void PictureDecoder::Open(ByteReader bytes) {
    reader_ = OpenByContent(std::move(bytes));
    true_size_ = reader_->Size();
    RequireSound(!true_size_.isEmpty());
    if (IsTooLarge(true_size_))
        throw UnreadablePicture("The picture is too large", UnreadablePicture::Cause::TooLarge);
    ScaleTo(true_size_);
}

void PictureDecoder::ScaleTo(QSize size, Fidelity fidelity) {
    target_size_ = size;
    least_decoded_size_ = fidelity == Fidelity::File ? size * kFileFidelityMargin : size;
}

bool PictureDecoder::Continue(std::chrono::microseconds slice) {
    const auto end = std::chrono::steady_clock::now() + slice;
    FailingAsUnreadable([&] {
        while (reader_) {
            Step();
            if (std::chrono::steady_clock::now() >= end) break;
        }
    });
    return !reader_;
}

QImage PictureDecoder::Finish() {
    FailingAsUnreadable([&] {
        while (reader_) Step();
    });
    return scaler_->Picture();
}

void PictureDecoder::Step() {
    if (!scaler_) {
        scaler_.emplace(reader_->Start(least_decoded_size_), target_size_);
    } else if (!prepared_) {
        prepared_ = reader_->Prepare();
    } else if (scaler_->Done()) {
        reader_.reset();
    } else if (QRgb* row = scaler_->NextSourceRow()) {
        reader_->ReadRow(row);
    } else {
        scaler_->MakeRow();
    }
}

QImage LoadPicture(const QString& path) { return PictureDecoder(path).Finish(); }

QImage DecodePicture(const QByteArray& bytes) { return PictureDecoder(bytes).Finish(); }

}  // namespace tavu
