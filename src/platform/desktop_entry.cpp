#include "platform/desktop_entry.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"

namespace tavu {
namespace {

// Desktop entries have no place of their own for these two.
const QString kIconIndexKey = QStringLiteral("X-Tavu-IconIndex");
const QString kShowCommandKey = QStringLiteral("X-Tavu-ShowCommand");

KeyFile ShortcutEntry(const QString& file_name, const ShellLink& link) {
    const QString name =
        HasExtension(file_name, kEntryExtension) ? file_name.chopped(kEntryExtension.size()) : file_name;
    KeyFile entry = NewDesktopEntry(name, {link.target, SplitArguments(link.arguments)}, link.icon_file);
    entry.SetValue(kEntryGroup, "Comment", "ShellLink Sample");
    entry.SetValue(kEntryGroup, "Path", link.working_folder);
    entry.SetList(kEntryGroup, "Categories", {"Graphics", "Viewer"});
    entry.SetValue(kEntryGroup, "StartupWMClass", GetFileName(link.target));
    entry.SetValue(kEntryGroup, kIconIndexKey, QString::number(link.icon_index));
    entry.SetValue(kEntryGroup, kShowCommandKey, QString::number(link.show_command));
    return entry;
}

}  // namespace

KeyFile NewDesktopEntry(const QString& name, const ShellCommand& command, const QString& icon_file) {
    KeyFile entry;
    entry.SetValue(kEntryGroup, "Type", "Application");
    entry.SetValue(kEntryGroup, "Name", name);
    entry.SetValue(kEntryGroup, "Icon", icon_file);
    entry.SetValue(kEntryGroup, "TryExec", command.program);
    entry.SetValue(kEntryGroup, "Exec", command.ExecLine());
    return entry;
}

QString IconFileOf(const QString& location) {
    for (qsizetype number = 0; number < kIconFiles.size(); ++number) {
        if (GetFileName(location) == "Tavu.icl," + QString::number(number)) {
            return GetFolderOfPath(location) + kIconFiles[number];
        }
    }
    return location;
}

bool CreateShellLink(const QString& link_path, const ShellLink& link) {
    if (link_path.isEmpty() || link.target.isEmpty()) return false;
    try {
        // A desktop starts only the entries that are executable.
        WriteFile(link_path, ShortcutEntry(GetFileName(link_path), link).Bytes(),
                  {.follow_link = false, .executable = true});
    } catch (const FileError&) {
        return false;
    }
    // GNOME's desktop also wants to be told that the entry is meant.
    if (WithoutSlash(GetFolderOfPath(link_path)) == GetSystemPath("DESKTOP")) {
        RunProgram("gio", {"set", link_path, "metadata::trusted", "true"});
    }
    return true;
}

std::optional<ShellLink> GetShellLinkInfo(const QString& link_path) {
    try {
        const KeyFile entry = KeyFile::Read(link_path);
        const auto value = [&](const QString& key) { return entry.Value(kEntryGroup, key); };
        const ShellCommand command = ShellCommand::FromExecLine(value("Exec"));
        if (command.program.isEmpty()) return std::nullopt;
        return ShellLink{.target = command.program,
                         .working_folder = value("Path"),
                         .arguments = JoinArguments(command.arguments),
                         .icon_file = value("Icon"),
                         .icon_index = value(kIconIndexKey).toInt(),
                         .show_command = value(kShowCommandKey).toInt()};
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace tavu
