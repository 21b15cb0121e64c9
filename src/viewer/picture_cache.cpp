#include "viewer/picture_cache.h"

#include <optional>

#include "picture/picture.h"
#include "platform/application.h"

namespace tavu {
namespace {

constexpr std::chrono::milliseconds kSlice(2);
// At their actual size larger neighbours would cost gigabytes.
constexpr qint64 kMostPixelsAhead = 50'000'000;

}  // namespace

PictureCache::PictureCache(SizeRule size_rule) : size_rule_(std::move(size_rule)) {
    idle_.callOnTimeout([this] { DecodeSlice(); });
}

ScreenPicture PictureCache::Get(const QString& path) {
    try {
        PictureDecoder& decoder = DecoderFor(path);
        std::optional<BusyCursor> decoding;
        if (!decoder.IsComplete()) decoding.emplace();
        return {decoder.Finish(), decoder.TrueSize(), decoder.Stamp().size};
    } catch (const UnreadablePicture&) {
        decoders_.erase(path);
        throw;
    }
}

void PictureCache::DecodeAhead(const QStringList& paths) {
    std::erase_if(decoders_, [&](const auto& entry) { return !paths.contains(entry.first); });
    to_do_ = paths;
    idle_.start();
}

// Work done earlier counts only for the same bytes and the same size on screen.
PictureDecoder& PictureCache::DecoderFor(const QString& path) {
    if (const auto found = decoders_.find(path); found != decoders_.end()) {
        PictureDecoder& decoder = found->second;
        if (decoder.Stamp() == StampOf(path) && decoder.TargetSize() == size_rule_(decoder.TrueSize()))
            return decoder;
        decoders_.erase(found);
    }
    PictureDecoder& decoder = decoders_.try_emplace(path, path).first->second;
    decoder.ScaleTo(size_rule_(decoder.TrueSize()));
    return decoder;
}

void PictureCache::DecodeSlice() {
    if (to_do_.isEmpty()) return idle_.stop();
    try {
        PictureDecoder& decoder = DecoderFor(to_do_.first());
        const qint64 pixels = qint64{decoder.TargetSize().width()} * decoder.TargetSize().height();
        if (pixels > kMostPixelsAhead || decoder.Continue(kSlice)) to_do_.removeFirst();
    } catch (const UnreadablePicture&) {
        decoders_.erase(to_do_.takeFirst());  // the user hears of it on getting there
    }
}

}  // namespace tavu
