// The collection file: a scrambled record file that lists the photos, then their bytes back to back in the
// order of that list. Nothing is compressed.
//
//   [HEADER]     password, two free texts, compress flag, level, date
//   [FILELIST]   for each photo, the last added first: name, source folder, two free texts, 0, size
#pragma once

#include <functional>

#include "recordfile/record_file.h"
#include "services/product.h"

namespace tavu {

// The quick test for a collection: its third line opens the header.
bool HasHeaderLine(const QString& path);

struct CollectionHeader {
    QString CollectionPassword;
    QString CollectionText2;
    QString CollectionText3;
    // Both are only stored.
    bool CompressFlag = false;
    int CompressionLevel = 5;
};

struct CollectionEntry {
    QString EntryFileName;
    QString EntrySourceFolder;
    qint64 EntrySize = 0;
};

class BadCollection : public std::runtime_error {
public:
    enum class Flaw { NoHeader, Damaged, TooLarge };
    explicit BadCollection(Flaw what) : std::runtime_error("Not a sound collection file"), flaw(what) {}

    Flaw flaw;
};

// A collection comes from anyone. One that could be opened has only plain file names, and sizes that lie
// within the file. Shows no window.
class Collection {
public:
    // Throws BadCollection or FileError.
    explicit Collection(const QString& path);

    bool Accepts(const QString& password) const { return password_.isEmpty() || password_ == password; }
    const QList<CollectionEntry>& Entries() const { return entries_; }
    // Where the first photo begins; the file's first byte is 1.
    qint64 FindDataStart() const { return text_length_ + 1; }
    // Makes these bytes the whole of the target. A link is replaced, never followed. Throws FileError.
    void CopyByteRange(const QString& target, qint64 start, qint64 length) const;

private:
    void ReadTextPart();

    InputFile file_;
    QString password_;
    QList<CollectionEntry> entries_;
    qint64 text_length_ = 0;
};

// Nothing reaches the disk before AppendCollectionData, and then the file appears whole or not at all.
class CollectionWriter {
public:
    // Nothing, after a message, for a level outside 0 to 9.
    static std::optional<CollectionWriter> CreateCollectionFile(const QString& path,
                                                                const CollectionHeader& header = {});

    // Throws FileError, or StoreError for a name that cannot be stored.
    void AddFileToCollection(const QString& photo);
    // Asks before each photo whether to go on; false when the answer was no. Throws FileError, or StoreError
    // for too long a list.
    bool AppendCollectionData(const std::function<bool(const QString& name)>& go_on) const;

private:
    CollectionWriter(QString path, const CollectionHeader& header);

    QString path_;
    RecordFile text_;
    QList<CollectionEntry> entries_;
};

}  // namespace tavu
