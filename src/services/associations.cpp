#include "services/associations.h"

#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shell_classes.h"
#include "platform/shell_command.h"
#include "recordfile/lees_schrijf.h"
#include "services/language.h"
#include "services/product.h"
#include "services/shell_registration.h"

namespace tavu {
namespace {

constexpr const char* kSection = "[KOPPELING]";

QString AssociationFile(const Installation& installation) {
    return installation.InstallPath + "Association.dat";
}

std::optional<QString> PreviousFileType(const Installation& installation, PictureType type) {
    LeesSchrijf store;
    store.Match = {"2", Literal(TypeKey(type)), kEof};
    store.LeesN(AssociationFile(installation), kSection, store.LeesArray, "SSR", "SingleVar", "EOR", "1");
    return store.LeesArray[1].IsEnd() ? std::nullopt : std::optional(store.LeesArray[1].Text());
}

bool IsHeld(PictureType type) {
    return FileTypeOf(ReadRegistry(), PictureExtensions(type).first()) == kPictureFileType;
}

// Whether a double-click on a collection or on a taken-over picture would start a viewer that is gone, as
// after a move. A viewer of another copy that is still there keeps them: two copies must not take them from
// each other at every start.
bool LeadsToAViewerThatIsGone() {
    const auto picture_command = ReadRegistry().Value(CommandKey(kPictureFileType, kOpenVerb));
    for (const QString& command :
         {GetVerbCommand(kCollectionExtension, "OPEN"), picture_command.value_or("")}) {
        const QString program = ShellCommand::FromText(command).program;
        if (!program.isEmpty() && !FileExists(program)) return true;
    }
    return false;
}

void CreatePictureFileType(const Installation& installation) {
    CreateFileType(kPictureFileType, "Tavu Image", installation.InstallPath + "Tavu.icl,1",
                   ViewerCommand(installation, "/O"), ViewerCommand(installation, "/P"));
}

}  // namespace

// Nothing for a type that was never taken over. One that another copy of Tavu took has no record here, and
// goes back to the desktop's own choice.
std::optional<QString> FileTypeToRestore(const Installation& installation, PictureType type) {
    const auto previous = PreviousFileType(installation, type);
    return !previous && IsHeld(type) ? QString() : previous;
}

void SetFileType(PictureType type, const QString& file_type) {
    const RegistryBatch batch;
    for (const QString& extension : PictureExtensions(type)) SetExtensionFileType(extension, file_type);
}

void RegisterFileTypes(const Installation& installation) {
    const RegistryBatch batch;
    bool registered = false;
    if (GetVerbCommand(kCollectionExtension, "OPEN").isEmpty()) {
        RegisterExtension(kCollectionExtension, "Tavu " + Tr(Text::CollectionFile),
                          installation.InstallPath + "Tavu.icl,2");
        registered = true;
    }
    if (!FileTypeExists(kPictureFileType)) {
        CreatePictureFileType(installation);
        registered = true;
    }
    // A moved installation takes every verb of both types along at once.
    if (registered || LeadsToAViewerThatIsGone()) UpdateStandingVerbs(installation);
}

void UnregisterFileTypes() {
    RegistryBatch batch;
    batch.Tree().DeleteKey(ClassKey(kCollectionExtension));
    batch.Tree().DeleteKey(ClassKey(kPictureFileType));
}

bool TakeOver(const Installation& installation, const ContextMenu& menu, PictureType type) {
    if (!PreviousFileType(installation, type)) WriteAssociation(installation, type);
    RegistryBatch batch;
    // Also when it exists: a double-click must not lead to a folder that Tavu has been moved out of.
    CreatePictureFileType(installation);
    SetFileType(type, kPictureFileType);
    for (const QString& extension : PictureExtensions(type)) SetUserProgId(extension);
    UpdateContextMenu(installation, menu, type);
    return batch.Commit();
}

bool GiveBack(const Installation& installation, const ContextMenu& menu, PictureType type) {
    const auto file_type = FileTypeToRestore(installation, type);
    RegistryBatch batch;
    if (file_type) SetFileType(type, *file_type);
    UpdateContextMenu(installation, menu, type);
    for (const QString& extension : PictureExtensions(type)) ClearUserProgId(extension);
    return batch.Commit();
}

void WriteAssociation(const Installation& installation, PictureType type) {
    // Our own file type is nothing to go back to.
    const QString previous = IsHeld(type) ? QString() : GetExtensionFileType(PictureExtensions(type).first());
    LeesSchrijf store(ProductHeader());
    store.SData = Values::FromOne({Literal(TypeKey(type)), Literal(previous)});
    store.SchrijfN(AssociationFile(installation), kSection, "aan");
}

void RestoreAssociation(const Installation& installation, PictureType type) {
    if (const auto file_type = FileTypeToRestore(installation, type)) SetFileType(type, *file_type);
}

}  // namespace tavu
