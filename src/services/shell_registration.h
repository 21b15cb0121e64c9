// ExtensieKoppelingen: the file types of extensions, and their verbs. Every change reaches the desktop.
// Nothing is reported; to learn whether changes were stored, make them inside a RegistryBatch.
#pragma once

#include <QString>

namespace tavu {

inline const QString kPictureFileType = QStringLiteral("Tavu.Image");

// An extension may be given without its dot.
void RegisterExtension(const QString& extension, const QString& file_type, const QString& icon);
// Of an extension that Tavu has not given a file type: the desktop's program for it, if there is one.
QString GetExtensionFileType(const QString& extension);
void SetExtensionFileType(const QString& extension, const QString& file_type);

// An empty icon or command is left out.
void CreateFileType(const QString& name, const QString& description, const QString& icon,
                    const QString& open_command, const QString& print_command);
bool FileTypeExists(const QString& name);

// The verb is "PRINT", in any case, or else the open verb. Commands are made by ShellCommand.
QString GetVerbCommand(const QString& extension, const QString& verb);
void SetVerbCommand(const QString& extension, const QString& verb, const QString& command);

// A caption may hold any character.
void AddShellVerb(const QString& extension, const QString& caption, const QString& command);
void RemoveShellVerb(const QString& extension, const QString& caption);
// Every added verb, in whatever language it was written.
void RemoveShellVerbs(const QString& extension);

// The user's own choice of program, where the registry says that this is Windows XP.
void SetUserProgId(const QString& extension);
void ClearUserProgId(const QString& extension);

// Doubles "&" where the registry names a system whose menus would take it for a shortcut mark.
QString EscapeAmpersands(const QString& text);
// A carriage return stands for a whole line end, both as the character and at the start of the replacement.
QString ReplaceCharacter(const QString& text, QChar character, const QString& replacement);

}  // namespace tavu
