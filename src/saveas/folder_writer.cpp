#include "saveas/folder_writer.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace tavu {

FolderWriter::FolderWriter(const QString& folder, Progress& progress, Text stop_question)
    : folder_(WithSlash(folder)), progress_(progress), stop_question_(stop_question) {}

bool FolderWriter::Put(const QString& name, const std::function<void(const QString&)>& write) {
    const Answer answer = MayWrite(folder_ + name);
    outcome_.stopped = answer == Answer::Cancel;
    if (answer != Answer::Yes) return !outcome_.stopped;
    try {
        write(folder_ + name);
        outcome_.written << name;
    } catch (const FileError& error) {
        outcome_.failed << name;
        outcome_.failure_causes.insert(name, error.GetCause());
        outcome_.write_failed = true;
    }
    return true;
}

Answer FolderWriter::MayWrite(const QString& target) {
    if (progress_.ShouldStop(stop_question_)) return Answer::Cancel;
    return NameIsTaken(target) ? overwrite_.AskOverwrite(target) : Answer::Yes;
}

}  // namespace tavu
