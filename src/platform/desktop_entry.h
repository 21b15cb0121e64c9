// Desktop entries: the files through which menus, desktops and file managers start a program.
#pragma once

#include <optional>

#include "platform/key_file.h"
#include "platform/shell_command.h"

namespace tavu {

inline const QString kEntryGroup = QStringLiteral("Desktop Entry");
inline const QString kEntryExtension = QStringLiteral(".desktop");

// The entry hides itself once its program is gone.
KeyFile NewDesktopEntry(const QString& name, const ShellCommand& command, const QString& icon_file);

// The icon files of an installation, numbered as in the icon location "Tavu.icl,1".
inline const QStringList kIconFiles{"Tavu.svg", "Tavu-picture.svg", "Tavu-collection.svg"};
// The file behind an icon location; a location without a number is a file itself.
QString IconFileOf(const QString& location);

struct ShellLink {
    QString target;
    QString working_folder;
    QString arguments;
    QString icon_file;
    int icon_index = 0;
    int show_command = 0;

    bool operator==(const ShellLink&) const = default;
};

// A shortcut, which shows under its file's name. False when it was not made; its folder must exist.
bool CreateShellLink(const QString& link_path, const ShellLink& link);
std::optional<ShellLink> GetShellLinkInfo(const QString& link_path);

}  // namespace tavu
