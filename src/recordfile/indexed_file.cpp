#include "recordfile/indexed_file.h"

#include <QtEndian>

#include "recordfile/store_error.h"

namespace tavu {
namespace {

constexpr int kIntegerSize = 4;
constexpr int kDigitsPerInteger = 8;
constexpr qint64 kKeyPosition = 300;
constexpr qint64 kMostBytes = 16 << 20;
const QByteArray kHalfKeyEnd = "9999";

enum Mark : qint32 {
    kPlainRecord = 99929992,
    kNamedRecord = 99939993,
    kEndOfIndex = 99989998,
    kEnd = 99999999,  // of a record, or of the key
};

qint32 IntegerAt(const QByteArray& bytes, qint64 position, Routine routine) {
    if (position < 1 || position - 1 + kIntegerSize > bytes.size()) {
        throw StoreError(RunTimeError::PastEndOfFile, routine);
    }
    return qFromLittleEndian<qint32>(bytes.constData() + position - 1);
}

void AppendInteger(QByteArray& bytes, qint64 integer) {
    const qint32_le little_endian(static_cast<qint32>(integer));
    bytes.append(reinterpret_cast<const char*>(&little_endian), kIntegerSize);
}

void AppendDigits(QByteArray& bytes, const QByteArray& digits) {
    for (qsizetype i = 0; i < digits.size(); i += kDigitsPerInteger) {
        AppendInteger(bytes, digits.mid(i, kDigitsPerInteger).toInt());
    }
}

// Puts records together from the integers of an index.
class RecordAssembler {
public:
    explicit RecordAssembler(FileKey key) : key_(std::move(key)) {}

    void Take(qint32 integer) {
        if (!inside_record_) {
            inside_record_ = integer == kPlainRecord || integer == kNamedRecord;
            name_is_next_ = integer == kNamedRecord;
            if (inside_record_) records_.emplace_back();
            digits_.clear();
        } else if (integer == kEnd) {
            inside_record_ = false;
        } else {
            digits_ += QByteArray::number(std::abs(qint64{integer}));
            if (digits_.endsWith("9998")) EndValue();
        }
    }
    const QList<Record>& Records() const { return records_; }

private:
    void EndValue() {
        const Value value = DecryptData(std::exchange(digits_, {}), key_);
        if (std::exchange(name_is_next_, false)) {
            records_.last().name = value;
        } else {
            records_.last().values << value;
        }
    }

    FileKey key_;
    QList<Record> records_;
    QByteArray digits_;
    bool inside_record_ = false;
    bool name_is_next_ = false;
};

}  // namespace

IndexedFile IndexedFile::Load(const QString& path) {
    try {
        const InputFile file(path);
        return IndexedFile(file.ReadAt(0, std::min(file.Size(), kMostBytes)));
    } catch (const FileError& error) {
        throw StoreError(Fault::CannotOpen, Routine::LeesEncryptie, error);
    }
}

QByteArray IndexedFile::Build(const RecordFileHeader& header, const FileKey& key,
                              const QList<Record>& records) {
    QByteArray key_part;
    const bool has_half_integer = key.Digits().size() % kDigitsPerInteger != 0;
    AppendDigits(key_part, key.Digits() + (has_half_integer ? kHalfKeyEnd : QByteArray::number(kEnd)));

    QByteArray index;
    for (const Record& record : records) {
        AppendInteger(index, record.name ? kNamedRecord : kPlainRecord);
        if (record.name) AppendDigits(index, EncryptData(*record.name, key));
        for (const Value& value : record.values) AppendDigits(index, EncryptData(value, key));
        AppendInteger(index, kEnd);
    }

    QByteArray starts;
    QByteArray indexes;
    for (int number = 1; number <= kLastIndex + 1; ++number) {
        AppendInteger(starts, kKeyPosition + key_part.size() + indexes.size());
        if (number == 1) indexes += index;
        if (number <= kLastIndex) AppendInteger(indexes, kEndOfIndex);
    }
    return header.Serialize() + starts + key_part + indexes;
}

FileKey IndexedFile::LeesEncryptie() const {
    QByteArray digits;
    for (qint64 position = kKeyPosition;; position += kIntegerSize) {
        const qint32 integer = IntegerAt(bytes_, position, Routine::LeesEncryptie);
        const QByteArray text = QByteArray::number(integer);
        if (integer == kEnd) return FileKey(digits);
        if (text.endsWith(kHalfKeyEnd)) return FileKey(digits + text.chopped(kHalfKeyEnd.size()));
        digits += text;
    }
}

qint64 IndexedFile::LeesIndexStartPos(int index_number) const {
    return IntegerAt(bytes_, RecordFileHeader::kLength + 1 + kIntegerSize * (index_number - 1),
                     Routine::LeesIndexStartPos);
}

QList<Record> IndexedFile::Records(int index_number) const {
    RecordAssembler assembler(LeesEncryptie());
    const qint64 end = LeesIndexStartPos(index_number + 1);
    for (qint64 position = LeesIndexStartPos(index_number); position < end; position += kIntegerSize) {
        const qint32 integer = IntegerAt(bytes_, position, Routine::Lees);
        if (integer == kEndOfIndex) return assembler.Records();
        assembler.Take(integer);
    }
    throw StoreError(Fault::NoEndOfIndex, Routine::Lees);
}

}  // namespace tavu
