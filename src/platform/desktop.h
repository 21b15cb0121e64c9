// What Tavu asks of the running desktop.
#pragma once

#include <QString>

namespace tavu {

// Opens a web address or a file in the user's program for it. Nothing is waited for or reported.
void OpenWebPage(const QString& target);

// False when the desktop did not take the picture. The file has to stay where it is.
bool SetDesktopWallpaper(const QString& picture_path);

}  // namespace tavu
