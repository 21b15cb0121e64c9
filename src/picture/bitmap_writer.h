// Writing 24-bit Windows bitmaps.
#pragma once

#include <QImage>

#include "platform/safe_file.h"

namespace tavu {

// The length of the file that SaveBitmap writes for a picture of this size.
qint64 BitmapFileSize(QSize size);

// A file that is replaced keeps its times and mode, and stays as it was after a failure. Throws FileError.
void SaveBitmap(const QImage& picture, const QString& path, WriteOptions options = {.keep_times = true});

}  // namespace tavu
