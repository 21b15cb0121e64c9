#include "saveas/unpacking.h"

#include "picture/picture_types.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_coding.h"
#include "saveas/folder_writer.h"
#include "services/language.h"

namespace tavu {
namespace {

std::nullopt_t Refuse(const QString& path, Text reason, Text title) {
    ShowError(Tr(Text::TheCollectionFile) + ": " + ShownName(path) + ' ' + Tr(reason), Tr(title));
    return std::nullopt;
}

Text ReasonFor(BadCollection::Flaw flaw) {
    switch (flaw) {
        case BadCollection::Flaw::NoHeader: return Text::HasNoHeader;
        case BadCollection::Flaw::TooLarge: return Text::CollectionTooLarge;
        case BadCollection::Flaw::Damaged: break;
    }
    return Text::CollectionDamaged;
}

JobOutcome Unpack(const Collection& collection, const QString& path, const QString& folder, Text caption,
                  Text description, QWidget* parent) {
    return RunAndReport(
        parent, Tr(caption) + "...", Tr(description) + ": " + GetFileName(path) + '.',
        [&](Progress& progress) { return ExtractCollectionFile(collection, folder, progress); });
}

}  // namespace

std::optional<QStringList> ReadFileListOV(const Installation& installation, const QString& path,
                                          QWidget* parent) {
    const auto collection = OpenCollectionFile(path);
    if (!collection) return std::nullopt;
    const QString& folder = installation.CollectionFolder;
    // Nothing would be written through it; one message says why, where each photo would be told apart.
    for (const QString& place : {installation.TempFolder, folder}) {
        if (!IsLink(WithoutSlash(place))) continue;
        ShowError(Tr(Text::TheCollectionFile) + ": " + ShownName(path) + ' ' +
                      Tr(Text::CollectionFolderIsALink) + '\n' + ShownName(WithoutSlash(place)),
                  Tr(Text::ErrorTitle));
        return std::nullopt;
    }
    MakeFolderTree(folder);
    QStringList left = ListFiles(folder);
    if (GetFolderOfPath(path) == folder) left.removeAll(GetFileName(path));
    DeleteWorkFiles(installation, folder, left);
    // What the folder holds besides is not the collection's: an earlier one's photo that could not be
    // deleted, or, where a link took the folder's place, the user's own.
    const JobOutcome outcome =
        Unpack(*collection, path, folder, Text::OpeningCollectionTitle, Text::OpeningCollection, parent);
    const bool failed = outcome.stopped || !outcome.failed.isEmpty();
    if (outcome.written.isEmpty() && failed) return std::nullopt;
    return outcome.written;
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
        return Refuse(path, ReasonFor(bad.flaw), Text::HasNoHeaderTitle);
    } catch (const FileError&) {
        return Refuse(path, Text::IsNotACollection, Text::IsNotACollectionTitle);
    }
}

JobOutcome ExtractCollectionFile(const Collection& collection, const QString& folder, Progress& progress) {
    FolderWriter writer(folder, progress, Text::StopUnpackingQuestion);
    progress.Begin(collection.Entries().size());
    QStringList left_out;
    qint64 start = collection.FindDataStart();
    for (const CollectionEntry& entry : collection.Entries()) {
        progress.ShowFile(entry.EntryFileName);
        const auto extract = [&](const QString& target) {
            collection.CopyByteRange(target, start, entry.EntrySize);
        };
        // Collections hold photos; anything else in one was not packed here, and could plant a file.
        if (PictureTypeOf(entry.EntryFileName) == PictureType::Other) {
            left_out << entry.EntryFileName;
        } else if (!writer.Put(entry.EntryFileName, extract)) {
            break;
        }
        start += entry.EntrySize;
        progress.Step();
    }
    JobOutcome outcome = writer.Outcome();
    outcome.left_out = left_out;
    return outcome;
}

}  // namespace tavu
