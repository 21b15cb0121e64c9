// A picture as the desktop's wallpaper.
#pragma once

#include <QImage>

namespace tavu {

// The bitmap that the desktop is given.
QString WallpaperFile();

// The desktop gets a bitmap of its own, so the photo may be moved or deleted afterwards. The user is told
// when that cannot be written or the desktop does not take it.
void SetWallpaper(const QImage& picture);
// Throws UnreadablePicture.
void SetWallpaper(const QString& picture_path);

}  // namespace tavu
