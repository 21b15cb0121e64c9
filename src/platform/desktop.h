// What Tavu asks of the running desktop.
#pragma once

#include <QString>

#include <stdexcept>

namespace tavu {

// Neither of the desktop's means of opening a page or a file (xdg-open, gio) is installed.
class PageNotOpened : public std::runtime_error {
public:
    explicit PageNotOpened(QString target);
    const QString& Target() const { return target_; }

private:
    QString target_;
};

// Opens a web address or a file in the user's program for it. Nothing is waited for; throws PageNotOpened
// when there is nothing to hand it to.
void OpenWebPage(const QString& target);

// False when the desktop did not take the picture. The file has to stay where it is.
bool SetDesktopWallpaper(const QString& picture_path);

}  // namespace tavu
