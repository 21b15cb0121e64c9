// Shows the registry's file types and verbs on the real desktop: each verb as a hidden desktop entry in the
// file manager's Open With list, and the collection file as a MIME type.
#pragma once

#include "platform/registry_tree.h"

namespace tavu {

// Writes only what differs. The default program changes for the announced extensions alone, so a choice that
// the user made in the file manager outlasts a change of the verbs. Throws FileError.
void MirrorToDesktop(const RegistryTree& registry, const QStringList& announced_extensions);

// Once the registry holds none of Tavu's types: takes away what is left of their MIME type, and the caches of
// the user's MIME database when that leaves it defining no type. The folders stay, for the one who knows
// whether Tavu made them. Returns what stays in the database that is neither the desktop's nor Tavu's.
QStringList ForgetMimeTypes();

// The files that define the collection's MIME type: its package and its icon.
QStringList MimeTypeFiles();

// The program, other than Tavu, that the desktop prefers for this extension; empty when there is none.
QString DesktopProgramFor(const QString& extension);

}  // namespace tavu
