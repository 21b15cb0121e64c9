// Pictures at the size at which they are shown. The ones that will be asked for next are decoded while the
// user looks, in slices short enough that a key never waits.
#pragma once

#include <QTimer>

#include <functional>
#include <map>

#include "picture/decoder.h"

namespace tavu {

struct ScreenPicture {
    QImage image;
    QSize true_size;
    qint64 file_size = 0;
};

class PictureCache {
public:
    // The screen pixels that a picture of this true size takes.
    using SizeRule = std::function<QSize(QSize)>;
    explicit PictureCache(SizeRule size_rule);

    // As the file is now. Throws UnreadablePicture.
    ScreenPicture Get(const QString& path);
    // Keeps these pictures, decoding them in this order, and forgets all others.
    void DecodeAhead(const QStringList& paths);

private:
    PictureDecoder& DecoderFor(const QString& path);
    void DecodeSlice();

    SizeRule size_rule_;
    std::map<QString, PictureDecoder> decoders_;
    QStringList to_do_;
    QTimer idle_;
};

}  // namespace tavu
