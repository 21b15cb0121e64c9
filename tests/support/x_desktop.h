// A real X server with a window manager, for the real programs. While it lives, every program that the test
// starts, in whatever way, opens its windows there. A sanitizer report of any of them fails the test.
#pragma once

#include <QFile>
#include <QImage>

#include <functional>
#include <list>
#include <optional>

#include "support/program.h"

namespace tavu {

class XDesktop {
public:
    explicit XDesktop(QSize screen = {1280, 900});
    ~XDesktop();

    Program& Start(const QString& path, const QStringList& arguments = {});

    // The identifiers of the visible windows with exactly this title.
    QStringList Windows(const QString& title) const;
    // Waits for such a window and until it has the keyboard. Throws when none comes.
    QString Focus(const QString& title) const;
    [[nodiscard]] bool WaitUntilGone(const QString& title) const;
    // Presses Enter in such a window. Throws when it does not come, or does not go.
    void Confirm(const QString& title) const;
    // Types the path into the file or folder dialog with this title, and waits for the dialog to go.
    void ChoosePath(const QString& title, const QString& path) const;
    QRect Geometry(const QString& window) const;

    // Key names as xdotool knows them, separated by blanks: "alt+f Down Return".
    void Press(const QString& keys) const;
    // Gives the window with this title the keyboard, then presses.
    void PressIn(const QString& title, const QString& keys) const;
    void Type(const QString& text) const;
    // Puts the text on the clipboard, to be pasted with ctrl+v; it stays there while the desktop lives.
    void CopyToClipboard(const QString& text);
    void Click(QPoint on_screen) const;
    // For anything else. Returns what the tool printed.
    QString Xdotool(const QStringList& arguments) const;

    // The live frame buffer, not a copy: cheap enough to poll.
    const QImage& Screen() const { return screen_; }

private:
    void MapScreen();
    // Throws, and keeps the screen, when the condition does not come to hold in time.
    void Await(const QString& what, const std::function<bool()>& condition) const;
    // Where the screen was kept, under the test's name and this suffix.
    QString KeepScreen(const QString& moment) const;

    std::list<Program> programs_;  // the server first
    QByteArray platform_before_;
    std::optional<QByteArray> font_config_before_;
    QFile frame_buffer_;
    QImage screen_;
};

}  // namespace tavu
