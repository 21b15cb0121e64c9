#include "services/installation.h"

#include "picture/picture_types.h"
#include "platform/desktop_entry.h"
#include "platform/desktop_mirror.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/mime_apps.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"

namespace tavu {
namespace {

const QString kInstallationKey = R"(HKEY_LOCAL_MACHINE\Software\Kestrane\Tavu)";

bool IsComplete(const Installation& installation) {
    return FileExists(installation.InstallPath + "Tavu") && FileExists(installation.InstallPath + "Mail");
}

// The folder of all users, or else the user's own.
QString SharedOrOwn(const QString& keyword) {
    const QString shared = GetSystemPath(keyword, FolderKeywords::Installer);
    return WithSlash(shared.isEmpty() ? GetSystemPath(keyword + '2', FolderKeywords::Installer) : shared);
}

QString Moved(const QString& path, const QString& left_folder, const QString& new_folder) {
    return path.startsWith(left_folder) ? new_folder + path.sliced(left_folder.size()) : path;
}

// A launcher in Tavu's own menu folder, or one that starts a program of the folder that was left, now leads
// here. A user's own launcher on the desktop stays as it is.
void FollowLaunchers(const QString& left_folder, const Installation& installation) {
    for (const QString& folder : {DesktopFolder(), MenuFolder()}) {
        for (const QString& name : ListFiles(folder, {kEntryExtension})) {
            auto link = GetShellLinkInfo(folder + name);
            if (!link || (folder != MenuFolder() && !link->target.startsWith(left_folder))) continue;
            const ShellLink before = *link;
            for (QString* path : {&link->target, &link->working_folder, &link->icon_file})
                *path = Moved(*path, left_folder, installation.InstallPath);
            if (*link != before) CreateShellLink(folder + name, *link);
        }
    }
}

}  // namespace

Installation::Installation(const QString& folder) : InstallPath(WithSlash(folder)) {}

QList<TavusPlace> TavusPlaces(const std::optional<Installation>& installation) {
    using enum TavusPlace::Kind;
    QList<TavusPlace> places{{ConfigFolder(), Folder},
                             {WindowsFolder(), Folder},
                             {MenuFolder(), Folder},
                             {DataHome() + "applications/" + kVerbEntryPrefix, NamesStartingWith},
                             {DesktopFolder() + "Tavu" + kEntryExtension, File},
                             {MimeAppsFile(), File}};
    for (const QString& file : MimeTypeFiles()) places << TavusPlace{file, File};
    if (!installation) return places;
    const Installation& at = *installation;
    for (const QString& folder : {at.HelpFolder, at.LanguageFolder, at.TempFolder})
        places << TavusPlace{folder, Folder};
    const QStringList files = QStringList{"Tavu", "Template", "Mail"} + kIconFiles +
                              QStringList{"Settings.dat",    "Templates.dat", "Contacts.dat",
                                          "Association.dat", "Translate.dat", "Installed.dat"};
    for (const QString& file : files) places << TavusPlace{at.InstallPath + file, File};
    return places;
}

void GuardTavusPlaces(const std::optional<Installation>& installation) {
    GuardPlaces(TavusPlaces(installation));
}

std::optional<Installation> RegisteredInstallation() {
    const QString path = ReadRegistryValue(kInstallationKey, "Path");
    if (path.isEmpty() || path.compare(kRegistryError, Qt::CaseInsensitive) == 0) return std::nullopt;
    return Installation(path);
}

void RegisterInstallation(const Installation& installation) {
    const RegistryBatch batch;
    CreateRegistryKey(kInstallationKey);
    WriteRegistryValue(kInstallationKey, "Path", installation.InstallPath);
}

void UnregisterInstallation() { DeleteRegistryKey("HKLM", R"(Software\Kestrane)", "Tavu"); }

namespace {

Installation Located(const QString& program_folder) {
    const Installation own(program_folder);
    const auto registered = RegisteredInstallation();
    if (registered && registered->InstallPath == own.InstallPath) return own;
    if (registered && !IsComplete(own)) return *registered;
    // Two copies that each took the registration at their start would take the double-click from each other.
    if (registered && IsComplete(*registered)) return own;
    RegisterInstallation(own);
    if (registered) FollowLaunchers(registered->InstallPath, own);
    return own;
}

}  // namespace

Installation LocateInstallation(const QString& program_folder) {
    // The registry and the launchers may be written on the way.
    GuardTavusPlaces(std::nullopt);
    const Installation located = Located(program_folder);
    GuardTavusPlaces(located);
    TidyLeftOverWrites();
    return located;
}

Installation LocateInstallation() { return LocateInstallation(ProgramFolder()); }

QString DesktopFolder() { return SharedOrOwn("DESKTOP"); }

QString MenuFolder() { return SharedOrOwn("STARTMENU\\PROGRAMMA'S") + "Tavu/"; }

void CreateTempFolders(const Installation& installation) {
    const Installation& at = installation;
    for (const QString& folder : {at.TempFolder, at.CompressFolder, at.ComprTempFolder, at.CollectionFolder,
                                  at.MailFolder, at.ToSendFolder, at.QueueFolder, at.LanguageFolder}) {
        MakeFolder(folder);
    }
}

void DeleteWorkFiles(const Installation& installation, const QString& folder, const QStringList& names) {
    KillFilesBelow(installation.InstallPath, folder, names);
}

void DeleteWorkPictures(const Installation& installation, const QString& folder) {
    DeleteWorkFiles(installation, folder, ListPictures(folder));
}

}  // namespace tavu
