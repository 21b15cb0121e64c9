// Shows the registry's file types and verbs on the real desktop: each verb as a hidden desktop entry in the
// file manager's Open With list, and the collection file as a MIME type.
#pragma once

#include "platform/registry_tree.h"

namespace tavu {

// Writes only what differs. The default program changes for the announced extensions alone, so a choice that
// the user made in the file manager outlasts a change of the verbs. Throws FileError.
void MirrorToDesktop(const RegistryTree& registry, const QStringList& announced_extensions);

// The program, other than Tavu, that the desktop prefers for this extension; empty when there is none.
QString DesktopProgramFor(const QString& extension);

}  // namespace tavu
