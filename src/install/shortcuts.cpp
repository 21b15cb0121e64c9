#include "install/shortcuts.h"

#include <algorithm>

#include "install/delivery.h"
#include "install/ownership.h"
#include "install/removal.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "recordfile/lees_schrijf.h"
#include "services/language.h"
#include "services/product.h"

namespace tavu {
namespace {

constexpr qsizetype kMostJobs = 200;
constexpr int kShowWindow = 5;

Shortcut ShortcutTo(const QString& program, const QString& link_file, const Installation& installation) {
    return {link_file, program, GetFolderOfPath(program), {}, installation.InstallPath + kIconFiles.first()};
}

bool Create(const Shortcut& shortcut) {
    return CreateShellLink(shortcut.LinkFile, {.target = shortcut.LinkTarget,
                                               .working_folder = shortcut.LinkWorkingFolder,
                                               .arguments = shortcut.LinkArguments,
                                               .icon_file = shortcut.LinkIconFile,
                                               .show_command = kShowWindow});
}

// The recorded ones; an earlier Setup kept no record of them.
QStringList Candidates(const Ownership& ownership) {
    QStringList candidates = ownership.launchers;
    if (!ownership.recorded) {
        candidates << DesktopShortcutFile();
        for (const QString& name : ListFiles(MenuFolder(), {kEntryExtension}))
            candidates << MenuFolder() + name;
    }
    return candidates;
}

bool LeadsToUninstaller(const QString& path) { return IsOwnLauncher(std::nullopt, path); }

}  // namespace

QString DesktopShortcutFile() { return DesktopFolder() + "Tavu" + kEntryExtension; }

Shortcut DesktopShortcut(const Installation& installation) {
    return ShortcutTo(installation.InstallPath + kViewerProgram, DesktopShortcutFile(), installation);
}

QList<Shortcut> MenuShortcuts(const Installation& installation) {
    const QString caption = Tr(Text::UninstallShortcut).replace('/', '-');
    return {ShortcutTo(installation.InstallPath + kViewerProgram, MenuFolder() + "Tavu" + kEntryExtension,
                       installation),
            ShortcutTo(SystemFolder() + kUninstallerProgram, MenuFolder() + caption + kEntryExtension,
                       installation)};
}

RemovalOutcome DeleteShortcuts(const std::optional<Installation>& installation, const Ownership& ownership,
                               UninstallerShortcut uninstaller) {
    RemovalOutcome outcome;
    for (const QString& path : Candidates(ownership)) {
        if (!NameIsTaken(path)) continue;
        if (!IsOwnLauncher(installation, path)) {
            if (ownership.launchers.contains(path)) outcome.kept << path;
        } else if (uninstaller == UninstallerShortcut::Keep && LeadsToUninstaller(path)) {
            continue;
        } else if (!KillFile(path)) {
            outcome.stayed << path;
        }
    }
    for (const KeptAside& kept : ownership.kept_aside) {
        if (kept.aside.startsWith('/') && NameIsTaken(kept.aside)) outcome.kept << kept.aside;
    }
    RemoveFolder(WithoutSlash(MenuFolder()));
    return outcome;
}

QStringList DeleteUninstallerShortcuts(const Ownership& ownership) {
    QStringList stayed;
    for (const QString& path : Candidates(ownership)) {
        if (NameIsTaken(path) && LeadsToUninstaller(path) && !KillFile(path)) stayed << path;
    }
    RemoveFolder(WithoutSlash(MenuFolder()));
    return stayed;
}

LeesSchrijf ShortcutJobs::Store() const { return LeesSchrijf(ProductHeader(), reporter_); }

bool ShortcutJobs::Add(const Shortcut& shortcut) {
    LeesSchrijf store = Store();
    store.SData = Values::FromOne({Literal(shortcut.LinkFile), Literal(shortcut.LinkTarget),
                                   Literal(shortcut.LinkWorkingFolder), Literal(shortcut.LinkArguments),
                                   Literal(shortcut.LinkIconFile)});
    return store.SchrijfN(path_, kAppendIndex, "AAN");
}

QList<Shortcut> ShortcutJobs::All() const {
    LeesSchrijf store = Store();
    store.Match = {"1,2,3,4,5", kEof};
    store.LeesN(path_, kAppendIndex, store.LeesArray, "SSR", "MultiVar", "EOR", "more");
    QList<Shortcut> shortcuts;
    for (int row = 1; !store.MultiVar[1][row].IsEnd(); ++row) {
        const auto column = [&](size_t number) { return store.MultiVar.at(number)[row].Text(); };
        shortcuts << Shortcut{column(1), column(2), column(3), column(4), column(5)};
    }
    return shortcuts;
}

void ShortcutJobs::Delete() { KillFile(path_); }

ShortcutOutcome OrderShortcuts(const QString& source_folder, const Installation& installation,
                               const QList<Shortcut>& shortcuts) {
    Ownership ownership = ReadOwnership(installation.InstallPath);
    ShortcutOutcome outcome;
    // A file of the user's goes under its new name only once the record holds that name, so that an
    // uninstaller names it whenever Setup is stopped.
    const auto keep_aside = [&](const QString& path) {
        std::optional<KeptAside> noted;
        const auto forget_noted = [&] {
            if (noted) ownership.kept_aside.removeOne(*noted);
            noted.reset();
        };
        const auto new_name = KeepAside(path, [&](const QString& name) {
            forget_noted();
            const KeptAside entry{path, GetFolderOfPath(path) + name};
            if (!ownership.kept_aside.contains(entry)) ownership.kept_aside << *(noted = entry);
            try {
                WriteOwnership(installation.InstallPath, ownership);
            } catch (const FileError&) {
                // told with the record's own failure below
            }
        });
        if (!new_name) forget_noted();
        return new_name;
    };
    // The menu folder is Tavu's: a link or a file in its place is the user's, kept aside and not entered, and
    // Tavu makes its own folder.
    const QString menu = WithoutSlash(MenuFolder());
    const bool into_menu = std::ranges::any_of(
        shortcuts, [](const Shortcut& shortcut) { return shortcut.LinkFile.startsWith(MenuFolder()); });
    bool menu_in_the_way = false;
    if (into_menu && NameIsTaken(menu) && (IsLink(menu) || !FolderExists(menu))) {
        const auto link = LinkTarget(menu);
        if (const auto new_name = keep_aside(menu)) {
            outcome.kept_aside << menu + " \u2192 " + *new_name;
            if (link) outcome.links.insert(outcome.kept_aside.last(), *link);
        } else {
            menu_in_the_way = true;
        }
    }
    DeleteShortcuts(installation, ownership);
    ownership.launchers.clear();
    QList<Shortcut> ordered;
    for (const Shortcut& shortcut : shortcuts) {
        const QString& path = shortcut.LinkFile;
        if (menu_in_the_way && path.startsWith(MenuFolder())) {
            outcome.failed << path;
            continue;
        }
        if (NameIsTaken(path)) {
            const auto link = LinkTarget(path);
            const auto new_name = keep_aside(path);
            if (!new_name) {
                outcome.failed << path;
                continue;
            }
            outcome.kept_aside << path + " \u2192 " + *new_name;
            if (link) outcome.links.insert(outcome.kept_aside.last(), *link);
        }
        ownership.launchers << path;
        ordered << shortcut;
    }
    // Recorded before they are made, so that an uninstaller finds them whatever becomes of Setup.
    try {
        WriteOwnership(installation.InstallPath, ownership);
    } catch (const FileError&) {
        outcome.failed << installation.InstallPath + kInstalledFilesList;
    }
    if (ordered.isEmpty()) return outcome;

    // Setup says nothing of a job file that fails: it then makes the shortcuts itself.
    ShortcutJobs jobs(source_folder, [](const StoreError& /*error*/) {});
    jobs.Delete();
    const bool written = std::ranges::all_of(ordered, [&](const Shortcut& shortcut) {
        return MakeFolderTree(GetFolderOfPath(shortcut.LinkFile)) && jobs.Add(shortcut);
    });
    // Linkor tells of its failures by what it did not make. One that did not run left its job file.
    if (written) RunProgram(source_folder + kLinkorProgram);
    if (!written || NameIsTaken(source_folder + kShortcutJobsFile)) {
        jobs.Delete();
        for (const Shortcut& shortcut : ordered) {
            MakeFolderTree(GetFolderOfPath(shortcut.LinkFile));
            Create(shortcut);
        }
    }
    for (const Shortcut& shortcut : ordered) {
        const auto made = GetShellLinkInfo(shortcut.LinkFile);
        if (made && made->target == shortcut.LinkTarget) continue;
        outcome.failed << shortcut.LinkFile;
        ownership.launchers.removeAll(shortcut.LinkFile);
    }
    // What was not made is not Tavu's: a launcher of that name that the user makes later stays the user's.
    if (ownership.launchers.size() != ordered.size()) {
        try {
            WriteOwnership(installation.InstallPath, ownership);
        } catch (const FileError&) {
            if (!outcome.failed.contains(installation.InstallPath + kInstalledFilesList))
                outcome.failed << installation.InstallPath + kInstalledFilesList;
        }
    }
    return outcome;
}

QStringList RunShortcutJobs(const QString& folder, const LeesSchrijf::Reporter& reporter) {
    ShortcutJobs jobs(folder, reporter);
    QStringList failed;
    for (const Shortcut& shortcut : jobs.All().mid(0, kMostJobs)) {
        if (!Create(shortcut)) failed << shortcut.LinkFile;
    }
    jobs.Delete();
    return failed;
}

}  // namespace tavu
