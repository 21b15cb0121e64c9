// Tavu's two file types, and which picture types open in Tavu on a double-click.
#pragma once

#include "services/context_menu.h"

namespace tavu {

// Registers the collection file and the picture file type, each only when it is not registered yet, and
// points their verbs here when they lead to a viewer that is gone. The desktop's defaults stay as they are.
void RegisterFileTypes(const Installation& installation);
// Takes both away again, so that they can be registered for another folder or not at all.
void UnregisterFileTypes();

// Both write the menu's verbs for the type anew. False when the desktop could not be changed.
// Either may show a failure of the record-file store, so neither belongs inside a RegistryBatch.
bool TakeOver(const Installation& installation, const ContextMenu& menu, PictureType type);
bool GiveBack(const Installation& installation, const ContextMenu& menu, PictureType type);

// Association.dat: the file type that an extension had before Tavu took it over. The latest record counts.
void WriteAssociation(const Installation& installation, PictureType type);
void RestoreAssociation(const Installation& installation, PictureType type);
// RestoreAssociation in two halves, so that the record file is read before the registry is locked: the file
// type to go back to, nothing when the type stays as it is; and the change.
std::optional<QString> FileTypeToRestore(const Installation& installation, PictureType type);
void SetFileType(PictureType type, const QString& file_type);

}  // namespace tavu
