// The windowing system that the programs ask Qt for, by the desktop that they start on.
#include "platform/application.h"

#include "support/testing.h"

namespace tavu {
namespace {

TEST(Application, TakesX11OnAWaylandDesktopThatRunsX11Programs) {
    const std::pair<QStringList, QString> cases[] = {
        {{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, "xcb"},
        {{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}, "xcb"},
        {{"XDG_SESSION_TYPE=Wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"}, "xcb"},
        {{"WAYLAND_DISPLAY=wayland-0"}, ""},  // no X11 server: Qt's own choice, and its own word
        {{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="}, ""},
        {{"DISPLAY=:0"}, ""},
        {{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"}, ""},
        {{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}, ""},
        {{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"}, ""},
        {{}, ""},
    };
    for (const auto& [variables, platform] : cases) {
        QProcessEnvironment environment;
        for (const QString& variable : variables) {
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        }
        EXPECT_EQ(ChosenPlatform(environment), platform) << variables.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace tavu
