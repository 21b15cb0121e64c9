#include "saveas/collection_file.h"

#include <QDate>
#include <QLocale>

#include <cerrno>

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "recordfile/store_error.h"
#include "services/product.h"

namespace tavu {
namespace {

constexpr const char* kHeader = "[HEADER]";
constexpr const char* kFileList = "[FILELIST]";

enum HeaderColumn { kPassword = 1 };
enum EntryColumn { kName = 1, kFolder = 2, kSize = 6 };

QList<Record> PlainRecords(const RecordFile& text, const char* section) {
    QList<Record> records = text.Records(section);
    records.removeIf([](const Record& record) { return record.name.has_value(); });
    return records;
}

CollectionEntry CheckedEntry(const Record& record, qint64 bytes_left) {
    bool is_number = false;
    const CollectionEntry entry{record.Column(kName).Text(), record.Column(kFolder).Text(),
                                record.Column(kSize).Text().toLongLong(&is_number)};
    if (!IsPlainFileName(entry.EntryFileName) || !is_number || entry.EntrySize < 0 ||
        entry.EntrySize > bytes_left)
        throw BadCollection(BadCollection::Flaw::Damaged);
    return entry;
}

void AppendFileBytes(const CollectionEntry& entry, SafeFile& target) {
    const InputFile photo(entry.EntrySourceFolder + entry.EntryFileName);
    // It changed after it was listed.
    if (photo.Size() != entry.EntrySize) throw FileError(photo.Path(), ESTALE);
    target.Write(photo, 0, entry.EntrySize);
}

}  // namespace

bool HasHeaderLine(const QString& path) {
    constexpr qint64 kAmpleForThreeLines = 4096;
    try {
        return InputFile(path).ReadAt(0, kAmpleForThreeLines).split('\n').value(2).trimmed() == kHeader;
    } catch (const FileError&) {
        return false;
    }
}

Collection::Collection(const QString& path) : file_(path) {
    try {
        ReadTextPart();
    } catch (const StoreError& error) {
        // The store reads only so much text, so that a hostile file cannot take all memory.
        const bool too_large = error.run_time == RunTimeError::OutOfRange && error.routine == Routine::Caller;
        throw BadCollection(too_large ? BadCollection::Flaw::TooLarge : BadCollection::Flaw::Damaged);
    }
}

void Collection::ReadTextPart() {
    const RecordFile text = RecordFile::Load(file_);
    const QList<Record> header = PlainRecords(text, kHeader);
    if (header.isEmpty()) throw BadCollection(BadCollection::Flaw::NoHeader);
    password_ = header.first().Column(kPassword).Text();

    text_length_ = text.TextLength();
    qint64 bytes_left = file_.Size() - text_length_;
    for (const Record& record : PlainRecords(text, kFileList)) {
        entries_ << CheckedEntry(record, bytes_left);
        bytes_left -= entries_.last().EntrySize;
    }
}

void Collection::CopyByteRange(const QString& target, qint64 start, qint64 length) const {
    SafeFile file(target, {.follow_link = false, .flush_new_file = false});
    file.Write(file_, start - 1, length);
    file.Commit();
}

std::optional<CollectionWriter> CollectionWriter::CreateCollectionFile(const QString& path,
                                                                       const CollectionHeader& header) {
    if (header.CompressionLevel >= 0 && header.CompressionLevel <= 9) return CollectionWriter(path, header);
    ShowError("CompressieLevel is minimaal 0 en maximaal 9!", "Ongeldig compressielevel ingesteld!");
    return std::nullopt;
}

CollectionWriter::CollectionWriter(QString path, const CollectionHeader& header)
    : path_(std::move(path)), text_(ProductHeader(), CreateFileKey()) {
    const QString CreationDate = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    text_.Add(kHeader, {.values = {Literal(header.CollectionPassword), Literal(header.CollectionText2),
                                   Literal(header.CollectionText3), header.CompressFlag ? "1" : "0",
                                   header.CompressionLevel, Literal(CreationDate)}});
}

void CollectionWriter::AddFileToCollection(const QString& photo) {
    const CollectionEntry entry{GetFileName(photo), GetFolderOfPath(photo), FileSize(photo)};
    text_.Add(kFileList,
              {.values = {Literal(entry.EntryFileName), Literal(entry.EntrySourceFolder), Literal({}),
                          Literal({}), "0", Value::Number(static_cast<double>(entry.EntrySize))}});
    entries_.prepend(entry);
}

bool CollectionWriter::AppendCollectionData(const std::function<bool(const QString&)>& go_on) const {
    SafeFile file(path_);
    file.Write(text_.Serialize());
    for (const CollectionEntry& entry : entries_) {
        if (!go_on(entry.EntryFileName)) return false;
        AppendFileBytes(entry, file);
    }
    file.Commit();
    return true;
}

}  // namespace tavu
