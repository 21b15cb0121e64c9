#include "services/wallpaper.h"

#include "picture/decoder.h"
#include "platform/process.h"
#include "platform/system_paths.h"
#include "services/language.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(SetWallpaper, GivesTheDesktopABitmapOrTellsTheUser) {
    MakeInstallation();
    const QString bitmap = DataHome() + "kestrane/Tavu_Wallpaper.bmp";
    const QString photo = WritePicture(InHome("a.jpg"));
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    ScriptedUser user;
    SetWallpaper(PlainPicture({8, 8}, Qt::black));
    const qint64 first_date = StampOf(bitmap)->modified_ns;
    SetWallpaper(photo);
    EXPECT_EQ(RunProgram("gsettings", {"get", "org.gnome.desktop.background", "picture-uri"}),
              "'file://" + bitmap + "'\n");
    EXPECT_NE(StampOf(bitmap)->modified_ns, first_date);

    {
        const FullDisk full(100);
        user.Reads(bitmap);
        SetWallpaper(PlainPicture({80, 80}, Qt::black));
    }
    EXPECT_EQ(CornersOf(LoadPicture(bitmap)), kUprightCorners);

    qputenv("XDG_CURRENT_DESKTOP", "Other");
    user.Reads(Tr(Text::WallpaperFailed));
    SetWallpaper(photo);
}

}  // namespace
}  // namespace tavu
