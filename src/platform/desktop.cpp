#include "platform/desktop.h"

#include <QStringList>

#include <algorithm>

#include "platform/process.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

QString FileUri(const QString& path) { return "file://" + EncodeName(path).toPercentEncoding("/"); }

QString ReadSetting(const QString& schema, const QString& key) {
    const QString quoted = RunProgram("gsettings", {"get", schema, key}).value_or(QString()).trimmed();
    return quoted.mid(1, quoted.size() - 2).replace("\\\\", "\\");
}

// Without its service gsettings reports success and stores nothing, so the value is read back.
bool StoreSetting(const QString& schema, const QString& key, const QString& value) {
    return RunProgram("gsettings", {"set", schema, key, value}) && ReadSetting(schema, key) == value;
}

bool StoreBackground(const QString& schema, const QString& key, const QString& value) {
    if (!StoreSetting(schema, key, value)) return false;
    // "none" shows a plain colour in place of any picture.
    return ReadSetting(schema, "picture-options") != "none" ||
           StoreSetting(schema, "picture-options", "zoom");
}

bool SetOnGnome(const QString& path) {
    const QString schema = "org.gnome.desktop.background";
    if (!StoreBackground(schema, "picture-uri", FileUri(path))) return false;
    StoreSetting(schema, "picture-uri-dark", FileUri(path));  // older versions have no such key
    return true;
}

bool SetOnCinnamon(const QString& path) {
    return StoreBackground("org.cinnamon.desktop.background", "picture-uri", FileUri(path));
}

bool SetOnMate(const QString& path) {
    return StoreBackground("org.mate.background", "picture-filename", path);
}

bool SetOnKde(const QString& path) { return RunProgram("plasma-apply-wallpaperimage", {path}).has_value(); }

// Xfce keeps a picture for each monitor and workspace.
bool SetOnXfce(const QString& path) {
    const QStringList channel{"--channel", "xfce4-desktop"};
    const QString properties = RunProgram("xfconf-query", channel + QStringList{"--list"}).value_or("");
    bool taken = false;
    for (const QString& property : properties.split('\n')) {
        if (!property.endsWith("/last-image")) continue;
        if (RunProgram("xfconf-query", channel + QStringList{"--property", property, "--set", path})) {
            taken = true;
        }
    }
    return taken;
}

struct Desktop {
    const char* name;  // as in XDG_CURRENT_DESKTOP
    bool (*set_wallpaper)(const QString& path);
};
constexpr Desktop kDesktops[] = {{"X-Cinnamon", SetOnCinnamon}, {"Cinnamon", SetOnCinnamon},
                                 {"MATE", SetOnMate},           {"KDE", SetOnKde},
                                 {"XFCE", SetOnXfce},           {"GNOME", SetOnGnome},
                                 {"Unity", SetOnGnome},         {"Pantheon", SetOnGnome}};

}  // namespace

PageNotOpened::PageNotOpened(QString target)
    : std::runtime_error("No program to open " + target.toStdString()), target_(std::move(target)) {}

void OpenWebPage(const QString& target) {
    if (!StartProgram("xdg-open", {target}) && !StartProgram("gio", {"open", target}))
        throw PageNotOpened(target);
}

bool SetDesktopWallpaper(const QString& picture_path) {
    // The settings of a desktop that is installed but not running take a picture too, and show nothing.
    // So all are tried only when the running one does not tell its name.
    const QStringList running = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts);
    return std::ranges::any_of(kDesktops, [&](const Desktop& desktop) {
        return (running.isEmpty() || running.contains(desktop.name, Qt::CaseInsensitive)) &&
               desktop.set_wallpaper(picture_path);
    });
}

}  // namespace tavu
