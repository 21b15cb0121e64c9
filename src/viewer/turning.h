// Turning the picture on screen, and storing the turn in its file when the user wants that.
//
// The file's bytes are kept from the first turn on, and go back when the turns add up to nothing. A file is
// only ever written while it is still the one that was read, or last written, here.
#pragma once

#include <QImage>
#include <QTimer>

#include <functional>

#include "viewer/picture_cache.h"

namespace tavu {

class Turning {
public:
    // Storing waits this long, so that a quick series of turns is stored once.
    explicit Turning(std::chrono::milliseconds store_delay);

    // After a stored turn and after a put-back.
    std::function<void(const QString& path)> on_file_written;
    // After the user was told that the file had been changed or removed by someone else before a turn could
    // be stored. The picture is no longer turned.
    std::function<void()> on_turns_dropped;

    // A quarter turn of the picture on screen: 1 to the right, -1 to the left. Throws UnreadablePicture.
    void Turn(const QString& path, int quarter, bool store);
    // Stores a turn that is still waiting.
    void StoreNow();
    // For the next picture. A turn that is still waiting is dropped.
    void Reset();

    bool IsTurned() const { return RotationCount != 0; }
    // While turned. Both start from the untouched bytes, so turns never add up their losses, and both throw
    // UnreadablePicture.
    ScreenPicture ForScreen(const PictureCache::SizeRule& size_rule) const;
    QImage WholePicture() const;

private:
    void Begin(const QString& path);
    bool Write(const std::function<void()>& write);

    int RotationCount = 0;
    QString RotationOriginal;
    QByteArray untouched_bytes_;
    FileStamp stamp_;
    bool stored_ = false;
    QTimer store_timer_;
};

}  // namespace tavu
