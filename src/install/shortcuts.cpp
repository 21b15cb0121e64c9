#include "install/shortcuts.h"

#include <algorithm>

#include "install/delivery.h"
#include "install/removal.h"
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

QStringList DeleteMenuShortcuts() {
    return DeleteFolderTree(MenuFolder(),
                            [](const QString& path) { return HasExtension(path, kEntryExtension); });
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

QStringList OrderShortcuts(const QString& source_folder, const QList<Shortcut>& shortcuts) {
    if (shortcuts.isEmpty()) return {};
    // Setup says nothing of a job file that fails: it then makes the shortcuts itself.
    ShortcutJobs jobs(source_folder, [](const StoreError& /*error*/) {});
    jobs.Delete();
    const bool written = std::ranges::all_of(shortcuts, [&](const Shortcut& shortcut) {
        return MakeFolderTree(GetFolderOfPath(shortcut.LinkFile)) && jobs.Add(shortcut);
    });
    if (written && StartProgram(source_folder + kLinkorProgram)) return {};

    jobs.Delete();
    QStringList failed;
    for (const Shortcut& shortcut : shortcuts) {
        MakeFolderTree(GetFolderOfPath(shortcut.LinkFile));
        if (!Create(shortcut)) failed << shortcut.LinkFile;
    }
    return failed;
}

void RunShortcutJobs(const QString& folder, const LeesSchrijf::Reporter& reporter) {
    ShortcutJobs jobs(folder, reporter);
    for (const Shortcut& shortcut : jobs.All().mid(0, kMostJobs)) Create(shortcut);
    jobs.Delete();
}

}  // namespace tavu
