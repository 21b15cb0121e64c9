#include "install/ownership.h"

#include <algorithm>

#include "install/delivery.h"
#include "platform/desktop_entry.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/locks.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "recordfile/record_file.h"
#include "recordfile/store_error.h"
#include "services/help_page.h"
#include "services/language.h"
#include "services/product.h"

namespace tavu {
namespace {

// The second column of a record says what it holds; the installed files have none, as an earlier list.
const QString kAsideWord = QStringLiteral("ASIDE");
const QString kFoundWord = QStringLiteral("FOUND");
const QString kLauncherWord = QStringLiteral("LAUNCHER");
const QString kFolderWord = QStringLiteral("FOLDER");
const QString kMadeWord = QStringLiteral("MADE");
const QString kUnfinishedWord = QStringLiteral("UNFINISHED");
// Written where the folders outside the installation folder were looked at.
const QString kOutsideWord = QStringLiteral("OUTSIDE");
// Written before the work folders were looked at: what lies in them may still be the user's.
const QString kUnseenWord = QStringLiteral("UNSEEN");

// The record files that Tavu makes when they are first needed, and the hand-over files of the Temp folder.
const QStringList kRecordFilesMadeLater{"Association.dat", "Contacts.dat", "Translate.dat"};
const QStringList kHandOverFiles{"Dbklik.dat", "Mail.dat", "SaveAs.dat", "SaveAsErr.dat", "Slideshow.dat"};

// An installation by a Setup that kept no list holds Tavu's programs and, beside them, a settings file that
// reads as Tavu's own or the registry's word that Tavu is installed there. A user's folder has neither by
// chance, even where it holds files with the names of Tavu's.
bool IsEarlierInstallation(const QString& install_path) {
    for (const QString& program : kInstalledPrograms) {
        if (!IsProgramFile(install_path + program)) return false;
    }
    const auto registered = RegisteredInstallation();
    return (registered && registered->InstallPath == install_path) ||
           IsOwnRecordFile(install_path + kUserFiles.first());
}

// That Setup replaced every delivered file, but kept the settings and the templates whatever they held.
QStringList EarlierInstalledFiles(const QString& install_path) {
    QStringList files;
    for (const QString& file : DeliveredFiles()) {
        const QString path = install_path + file;
        if (IsLink(path) || !(kUserFiles.contains(file) ? IsOwnRecordFile(path) : FileExists(path))) continue;
        files << file;
    }
    const Installation at(install_path);
    for (const QString& name : ListFiles(at.LanguageFolder, {kLanguageExtension})) {
        if (!IsLink(at.LanguageFolder + name))
            files << (at.LanguageFolder + name).sliced(install_path.size());
    }
    return files;
}

// Nor of the shortcuts that it made: those in their places that lead to its programs are taken for them.
QStringList EarlierLaunchers(const Installation& installation) {
    QStringList launchers{DesktopFolder() + "Tavu" + kEntryExtension};
    for (const QString& name : ListFiles(MenuFolder(), {kEntryExtension})) launchers << MenuFolder() + name;
    launchers.removeIf([&](const QString& path) { return !IsOwnLauncher(installation, path); });
    return launchers;
}

// Ours is a list of the append layout, which no other record file of Tavu's has.
std::optional<QList<Record>> ReadRecord(const QString& path) {
    if (!IsOwnRecordFile(path)) return std::nullopt;
    const RecordFile file = RecordFile::Parse(ReadFile(path));
    const auto section = file.Find(kAppendIndex);
    if (!section || !section->is_append) return std::nullopt;
    return file.Records(kAppendIndex);
}

}  // namespace

Ownership ReadOwnership(const QString& install_path) {
    Ownership ownership;
    std::optional<QList<Record>> records;
    try {
        // One that leads elsewhere is no record of Tavu's.
        if (!IsLink(install_path + kInstalledFilesList))
            records = ReadRecord(install_path + kInstalledFilesList);
    } catch (const FileError&) {
    } catch (const StoreError&) {
    }
    if (!records) {
        if (IsEarlierInstallation(install_path)) {
            ownership.installed = EarlierInstalledFiles(install_path);
            ownership.launchers = EarlierLaunchers(Installation(install_path));
            ownership.known = true;
        }
        return ownership;
    }
    ownership.known = ownership.recorded = true;
    // An earlier Setup listed only the files, one value a record, and not the shortcuts that it made: those
    // in their places that lead to its programs are taken for them.
    if (std::ranges::all_of(*records, [](const Record& record) { return record.values.size() == 1; }))
        ownership.launchers = EarlierLaunchers(Installation(install_path));
    for (const Record& record : *records) {
        const QString path = record.Column(1).Text();
        const QString kind = record.Column(2).Text();
        if (kind.isEmpty()) {
            ownership.installed << path;
        } else if (kind == kAsideWord) {
            ownership.kept_aside << KeptAside{path, record.Column(3).Text()};
        } else if (kind == kFoundWord) {
            ownership.found << path;
        } else if (kind == kLauncherWord) {
            ownership.launchers << path;
        } else if (kind == kFolderWord) {
            ownership.users_folders << path;
        } else if (kind == kMadeWord) {
            ownership.made_folders << path;
        } else if (kind == kOutsideWord) {
            ownership.outside_known = true;
        } else if (kind == kUnfinishedWord) {
            ownership.unfinished = true;
        } else if (kind == kUnseenWord) {
            ownership.known = false;
        }
    }
    return ownership;
}

void WriteOwnership(const QString& install_path, const Ownership& ownership) {
    RecordFile list(ProductHeader(), FileKey(), RecordFile::Layout::Append);
    // Every record of a file has as many values as its first.
    const auto add = [&](const QString& path, const QString& kind = {}, const QString& aside = {}) {
        list.Add(kAppendIndex, {.values = {Literal(path), Literal(kind), Literal(aside)}});
    };
    for (const QString& file : ownership.installed) add(file);
    for (const KeptAside& kept : ownership.kept_aside) add(kept.file, kAsideWord, kept.aside);
    for (const QString& file : ownership.found) add(file, kFoundWord);
    for (const QString& launcher : ownership.launchers) add(launcher, kLauncherWord);
    for (const QString& folder : ownership.users_folders) add(folder, kFolderWord);
    for (const QString& folder : ownership.made_folders) add(folder, kMadeWord);
    if (ownership.outside_known) add({}, kOutsideWord);
    if (ownership.unfinished) add({}, kUnfinishedWord);
    if (!ownership.known) add({}, kUnseenWord);
    WriteFile(install_path + kInstalledFilesList, list.Serialize(), {.follow_link = false});
}

QStringList RunTimeFiles(const Installation& installation) {
    QStringList paths{HelpPagePath(installation)};
    for (const QString& file : kRecordFilesMadeLater) paths << installation.InstallPath + file;
    for (const QString& file : kHandOverFiles) paths << installation.TempFolder + file;
    return paths;
}

QStringList WorkFolders(const Installation& installation) {
    const Installation& at = installation;
    return {at.CompressFolder, at.ComprTempFolder, at.CollectionFolder,
            at.MailFolder,     at.ToSendFolder,    at.QueueFolder};
}

QStringList TavusFolders(const Installation& installation) {
    const Installation& at = installation;
    return QStringList{at.HelpFolder, at.HelpImagesFolder, at.LanguageFolder, at.TempFolder} +
           WorkFolders(at);
}

QStringList TavusOutsideFolders() {
    const QString data = DataHome();
    const QString icons = data + "icons/";
    return {ConfigFolder(),
            LocksFolder(),
            data + "kestrane/",
            data + "kestrane/system/",
            data + "applications/",
            MenuFolder(),
            DesktopFolder(),
            data + "mime/",
            data + "mime/packages/",
            icons,
            icons + "hicolor/",
            icons + "hicolor/scalable/",
            icons + "hicolor/scalable/mimetypes/"};
}

bool IsTavusOutsideFolder(const Ownership& ownership, const QString& folder) {
    if (IsLink(WithoutSlash(folder)) || ownership.users_folders.contains(folder)) return false;
    const QString windows = DataHome() + "kestrane/";
    return ownership.outside_known ||
           QStringList{ConfigFolder(), LocksFolder(), windows, windows + "system/", MenuFolder()}.contains(
               folder);
}

bool IsTavus(const Installation& installation, const Ownership& ownership, const QString& path) {
    if (IsLink(path)) return false;
    if (path == installation.InstallPath + kInstalledFilesList) return ownership.recorded;
    if (!ownership.known) return false;
    if (ownership.launchers.contains(path)) return IsOwnLauncher(installation, path);
    if (!path.startsWith(installation.InstallPath)) return false;
    const QString below = path.sliced(installation.InstallPath.size());
    // What a write of Setup's or of the programs' left when it was stopped.
    if (ownership.installed.contains(below) || IsLeftOverOfAWrite(GetFileName(path))) return true;
    if (ownership.found.contains(below)) return false;
    if (RunTimeFiles(installation).contains(path)) {
        return ownership.recorded || !HasExtension(path, ".dat") || IsOwnRecordFile(path);
    }
    // The programs make no folders and no links in the work folders.
    return WorkFolders(installation).contains(GetFolderOfPath(path)) && FileExists(path);
}

bool IsTavusFolder(const Installation& installation, const Ownership& ownership, const QString& folder) {
    if (!ownership.known || !TavusFolders(installation).contains(folder) || IsLink(WithoutSlash(folder)))
        return false;
    return !ownership.users_folders.contains(folder.sliced(installation.InstallPath.size()));
}

bool IsOwnLauncher(const std::optional<Installation>& installation, const QString& path) {
    if (IsLink(path)) return false;
    const auto link = GetShellLinkInfo(path);
    return link && ((installation && link->target == installation->InstallPath + kViewerProgram) ||
                    link->target == SystemFolder() + kUninstallerProgram);
}

}  // namespace tavu
