#include "viewer/turning.h"

#include "picture/bitmap_writer.h"
#include "picture/decoder.h"
#include "picture/dib_section.h"
#include "picture/jpeg_writer.h"
#include "picture/picture.h"
#include "picture/picture_types.h"
#include "picture/turning.h"
#include "platform/application.h"
#include "platform/safe_file.h"
#include "services/language.h"
#include "services/messages.h"

namespace tavu {
namespace {

constexpr int kStoredQuality = 90;

}  // namespace

Turning::Turning(std::chrono::milliseconds store_delay) {
    store_timer_.setInterval(store_delay);
    store_timer_.callOnTimeout([this] { StoreNow(); });
}

void Turning::Turn(const QString& path, int quarter, bool store) {
    store_timer_.stop();
    // When someone else has changed the file, the turns so far belong to a picture that is gone.
    if (!IsTurned() || path != RotationOriginal || StampOf(path) != stamp_) Begin(path);

    if ((RotationCount + quarter) % 4 == 0) {
        // After a failure the picture stays turned, so that its bytes are still here for another try.
        const auto put_back = [this] { WriteFile(RotationOriginal, untouched_bytes_, {.keep_times = true}); };
        if (!stored_ || Write(put_back)) Reset();
        return;
    }
    RotationCount += quarter;
    if (store && PictureTypeOf(path) != PictureType::Gif) store_timer_.start();
}

void Turning::StoreNow() {
    if (!store_timer_.isActive()) return;
    store_timer_.stop();
    const BusyCursor decoding_turning_and_writing;
    Write([this] {
        if (PictureTypeOf(RotationOriginal) == PictureType::Bitmap) {
            SaveBitmap(WholePicture(), RotationOriginal);
        } else {
            SaveDibAsJpeg(cDIBSection(WholePicture()), RotationOriginal, kStoredQuality);
        }
    });
}

void Turning::Reset() {
    store_timer_.stop();
    RotationCount = 0;
    untouched_bytes_.clear();
    stored_ = false;
}

ScreenPicture Turning::ForScreen(const PictureCache::SizeRule& size_rule) const {
    const BusyCursor decoding;
    const auto turned = [this](QSize size) { return RotationCount % 2 != 0 ? size.transposed() : size; };
    PictureDecoder decoder(untouched_bytes_);
    const QSize true_size = turned(decoder.TrueSize());
    decoder.ScaleTo(turned(size_rule(true_size)));
    return {Turned(decoder.Finish(), RotationCount), true_size, stamp_.size};
}

QImage Turning::WholePicture() const {
    const BusyCursor decoding;
    return Turned(DecodePicture(untouched_bytes_), RotationCount);
}

// A failure leaves the turns so far as they are.
void Turning::Begin(const QString& path) {
    try {
        const InputFile file(path);
        const FileStamp stamp = file.Stamp();
        untouched_bytes_ = file.ReadAt(0, stamp.size);
        stamp_ = stamp;
    } catch (const FileError& error) {
        throw UnreadablePicture(error);
    }
    RotationOriginal = path;
    RotationCount = 0;
    stored_ = false;
}

bool Turning::Write(const std::function<void()>& write) {
    if (const auto now = StampOf(RotationOriginal); now != stamp_) {
        // The turns belong to a picture that is no longer there: they are dropped, not tried again.
        ShowError(Tr(now ? Text::TurnNotStoredChanged : Text::TurnNotStoredGone),
                  Tr(Text::PictureNotSavedTitle));
        Reset();
        if (on_turns_dropped) on_turns_dropped();
        return false;
    }
    try {
        write();
    } catch (const std::exception&) {
        ShowPictureNotSaved();
        return false;
    }
    stamp_ = StampOf(RotationOriginal).value_or(FileStamp());
    stored_ = true;
    if (on_file_written) on_file_written(RotationOriginal);
    return true;
}

}  // namespace tavu
