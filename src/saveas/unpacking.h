// Unpacking a collection file, with its questions and messages.
#pragma once

#include "saveas/collection_file.h"
#include "saveas/job_outcome.h"
#include "services/installation.h"
#include "services/progress.h"

class QWidget;

namespace tavu {

// Both show the progress window and tell the user of every failure. False when the file was refused; nothing
// has then been written or deleted. After true the user may still have stopped half-way.
// Into the folder of the open collection, which is emptied first.
bool ReadFileListOV(const Installation& installation, const QString& path, QWidget* parent);
bool ReadFileListVU(const QString& path, const QString& folder, QWidget* parent);

// Nothing, after a message, for a file that is no sound collection or has another password.
std::optional<Collection> OpenCollectionFile(const QString& path, const QString& password = {});
// Photos written before a stop stay.
JobOutcome ExtractCollectionFile(const Collection& collection, const QString& folder, Progress& progress);

}  // namespace tavu
