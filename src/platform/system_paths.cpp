#include "platform/system_paths.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

QString FolderFromEnvironment(const char* variable, const QString& fallback) {
    const QString folder = DecodeName(qgetenv(variable));
    return WithSlash(folder.startsWith('/') ? folder : fallback);
}

QString UserFolder(QStandardPaths::StandardLocation location, const QString& fallback = {}) {
    const QString folder = QStandardPaths::writableLocation(location);
    return WithoutSlash(FolderExists(folder) ? folder : fallback);
}

// Also where it cannot be made, as in the place of a link: what is written there then fails and is told,
// rather than going to the root folder.
QString MadeFolder(const QString& folder) {
    MakeFolderTree(folder);
    return folder;
}

}  // namespace

QString HomeFolder() { return FolderFromEnvironment("HOME", QDir::homePath()); }

QString ConfigHome() { return FolderFromEnvironment("XDG_CONFIG_HOME", HomeFolder() + ".config"); }

QString DataHome() { return FolderFromEnvironment("XDG_DATA_HOME", HomeFolder() + ".local/share"); }

QString ConfigFolder() { return ConfigHome() + "tavu/"; }

QString WindowsFolder() { return DataHome() + "kestrane/"; }

QString GetSystemPath(const QString& keyword, FolderKeywords keywords) {
    const QString word = keyword.toUpper();
    const QString start_menu = "STARTMENU\\PROGRAMMA'S";
    const bool installer = keywords == FolderKeywords::Installer;

    if (word == "WINDOWS") return MadeFolder(WithoutSlash(WindowsFolder()));
    if (word == "SYSTEM") return MadeFolder(WindowsFolder() + "system");
    if (word == "MIJN DOCUMENTEN") return UserFolder(QStandardPaths::DocumentsLocation);
    if (word == "PROGRAM FILES") return HomeFolder() + ".local/opt";
    if (word == "RECENT") return WithoutSlash(DataHome());
    if (installer && (word == "DESKTOP" || word == start_menu)) return {};
    if (word == (installer ? start_menu + '2' : start_menu)) return DataHome() + "applications";
    // Like the start menu, it may still have to be made.
    if (installer && word == "DESKTOP2")
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!installer && word == "MIJN AFBEELDINGEN")
        return UserFolder(QStandardPaths::PicturesLocation, HomeFolder());
    return UserFolder(QStandardPaths::DesktopLocation);
}

}  // namespace tavu
