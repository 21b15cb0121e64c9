#include "saveas/unpacking.h"

#include "platform/file_list.h"
#include "platform/paths.h"
#include "services/language.h"

namespace tavu {
namespace {

std::nullopt_t Refuse(const QString& path, Text reason, Text title) {
    ShowError(Tr(Text::TheCollectionFile) + ": " + path + ' ' + Tr(reason), Tr(title));
    return std::nullopt;
}

void Unpack(const Collection& collection, const QString& path, const QString& folder, Text caption,
            Text description, QWidget* parent) {
    RunAndReport(parent, Tr(caption) + "...", Tr(description) + ": " + GetFileName(path) + '.',
                 [&](Progress& progress) { return ExtractCollectionFile(collection, folder, progress); });
}

}  // namespace

bool ReadFileListOV(const Installation& installation, const QString& path, QWidget* parent) {
    const auto collection = OpenCollectionFile(path);
    if (!collection) return false;
    const QString& folder = installation.CollectionFolder;
    MakeFolderTree(folder);
    for (const QString& name : ListFiles(folder)) {
        if (folder + name != path) KillFile(folder + name);
    }
    Unpack(*collection, path, folder, Text::OpeningCollectionTitle, Text::OpeningCollection, parent);
    return true;
}

bool ReadFileListVU(const QString& path, const QString& folder, QWidget* parent) {
    const auto collection = OpenCollectionFile(path);
    if (!collection) return false;
    Unpack(*collection, path, folder, Text::UnpackCollection, Text::UnpackingCollection, parent);
    return true;
}

std::optional<Collection> OpenCollectionFile(const QString& path, const QString& password) {
    if (!HasHeaderLine(path)) return Refuse(path, Text::IsNotACollection, Text::IsNotACollectionTitle);
    try {
        Collection collection(path);
        if (collection.Accepts(password)) return collection;
        ShowError("Het wachtwoord is onjuist!", "Onjuist wachtwoord!");
        return std::nullopt;
    } catch (const BadCollection& bad) {
        const bool no_header = bad.flaw == BadCollection::Flaw::NoHeader;
        return Refuse(path, no_header ? Text::HasNoHeader : Text::CollectionDamaged, Text::HasNoHeaderTitle);
    } catch (const FileError&) {
        return Refuse(path, Text::IsNotACollection, Text::IsNotACollectionTitle);
    }
}

JobOutcome ExtractCollectionFile(const Collection& collection, const QString& folder, Progress& progress) {
    JobOutcome outcome;
    RepeatedQuestion overwrite;
    const auto answer_for = [&](const QString& target) {
        if (progress.ShouldStop(Text::StopUnpackingQuestion)) return Answer::Cancel;
        return NameIsTaken(target) ? overwrite.AskOverwrite(target) : Answer::Yes;
    };

    progress.Begin(collection.Entries().size());
    qint64 start = collection.FindDataStart();
    for (const auto& [name, source_folder, size] : collection.Entries()) {
        progress.ShowFile(name);
        const QString target = WithSlash(folder) + name;
        const Answer answer = answer_for(target);
        outcome.stopped = answer == Answer::Cancel;
        if (outcome.stopped) break;
        try {
            if (answer == Answer::Yes) {
                collection.CopyByteRange(target, start, size);
                outcome.written << name;
            }
        } catch (const FileError&) {
            outcome.failed << name;
            outcome.write_failed = true;
        }
        start += size;
        progress.Step();
    }
    return outcome;
}

}  // namespace tavu
