// Paths as text. Nothing here touches the disk. A folder that gets a name appended ends in a slash.
#pragma once

#include <QString>

#include <functional>

namespace tavu {

// What follows the last slash.
QString GetFileName(const QString& path);
// Up to and including the last slash; empty when there is none.
QString GetFolderOfPath(const QString& path);

QString WithSlash(const QString& folder);
QString WithoutSlash(const QString& folder);
QString AbsolutePath(const QString& path);

// True for a name that, appended to a folder, stays in that folder.
bool IsPlainFileName(const QString& name);

// The extension is given with its dot and matches in any case.
bool HasExtension(const QString& path, const QString& extension);
// The path, with the extension appended unless it has it already.
QString WithExtension(const QString& path, const QString& extension);

// The name less its extension of three or four letters, then the tail; the tail alone without such an
// extension.
QString ReplaceExtension(const QString& name, const QString& tail);
QString InsertBeforeExtension(const QString& name, const QString& suffix);

// The first of "a.jpg", "a_1.jpg", "a_2.jpg", ... that is not taken.
QString FreeName(const QString& name, const std::function<bool(const QString&)>& is_taken);

}  // namespace tavu
