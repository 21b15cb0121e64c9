// The indexed layout, that of the language files. After the header come 50 start positions, the key, and
// the indexes, all as 4-byte little-endian integers. Every failure throws StoreError.
#pragma once

#include "recordfile/header.h"
#include "recordfile/scrambling.h"

namespace tavu {

class IndexedFile {
public:
    static constexpr int kLastIndex = 49;

    explicit IndexedFile(QByteArray bytes) : bytes_(std::move(bytes)) {}
    static IndexedFile Load(const QString& path);
    // The bytes of a file that holds these records as index 1. Only the build writes this layout.
    static QByteArray Build(const RecordFileHeader& header, const FileKey& key, const QList<Record>& records);

    RecordFileHeader LeesBestHoofd() const { return RecordFileHeader::Parse(bytes_); }
    FileKey LeesEncryptie() const;
    // Positions count from 1.
    qint64 LeesIndexStartPos(int index_number) const;
    QList<Record> Records(int index_number) const;

private:
    QByteArray bytes_;
};

}  // namespace tavu
