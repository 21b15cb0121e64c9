// Unpacking a collection file, with its questions and messages.
#pragma once

#include "saveas/collection_file.h"
#include "saveas/job_outcome.h"
#include "services/installation.h"
#include "services/progress.h"

class QWidget;

namespace tavu {

// Both show the progress window and tell the user of every failure.
// Into the folder of the open collection, which is emptied first. The names of the photos that were unpacked,
// which are all that the folder holds of this collection. Nothing when the file, or a link in the place of
// the folder, was refused, and nothing has then been written or deleted; nothing too when the user stopped,
// or every photo failed, before one was unpacked.
std::optional<QStringList> ReadFileListOV(const Installation& installation, const QString& path,
                                          QWidget* parent);
// False when the file was refused; nothing has then been written. After true the user may still have stopped
// half-way.
bool ReadFileListVU(const QString& path, const QString& folder, QWidget* parent);

// Nothing, after a message, for a file that is no sound collection or has another password.
std::optional<Collection> OpenCollectionFile(const QString& path, const QString& password = {});
// Photos written before a stop stay.
JobOutcome ExtractCollectionFile(const Collection& collection, const QString& folder, Progress& progress);

}  // namespace tavu
