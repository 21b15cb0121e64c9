#include "services/wallpaper.h"

#include "picture/bitmap_writer.h"
#include "picture/decoder.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/system_paths.h"
#include "services/language.h"
#include "services/messages.h"

namespace tavu {

QString WallpaperFile() { return WithSlash(GetSystemPath("WINDOWS")) + "Tavu_Wallpaper.bmp"; }

void SetWallpaper(const QImage& picture) {
    const BusyCursor writing_and_telling_the_desktop;
    const QString bitmap = WallpaperFile();
    try {
        // A desktop sees by its date that the file holds another picture.
        SaveBitmap(picture, bitmap, {.keep_times = false});
    } catch (const FileError&) {
        ShowFileNotSaved(bitmap);
        return;
    }
    if (!SetDesktopWallpaper(bitmap)) ShowError(Tr(Text::WallpaperFailed), Tr(Text::ErrorTitle));
}

void SetWallpaper(const QString& picture_path) {
    const BusyCursor decoding;
    SetWallpaper(LoadPicture(picture_path));
}

}  // namespace tavu
