#include "recordfile/record_file.h"

#include "platform/text_coding.h"
#include "recordfile/store_error.h"

namespace tavu {
namespace {

constexpr char kSeparator = '\x03';
const QByteArray kLineEnd = "\r\n";
const QByteArray kPlainMarker = "99929992";
const QByteArray kNamedMarker = "99939993";
const QByteArray kScrambledTerminator = "99999999";
const QByteArray kEoi = "[EOI]";
const QByteArray kAppendLine = "[APPEND]";
constexpr qsizetype kFirstBodyLine = 2;

// Far above any real file; they bound what a hostile one can cost.
constexpr qsizetype kMostBytes = 32 << 20;
constexpr qsizetype kMostLines = 500'000;
constexpr qsizetype kMostFields = 200;

bool EndsSection(const QByteArray& line) { return line == kEoi || line == kEof; }

bool BreaksALine(const QString& text) {
    return text.contains(kSeparator) || text.contains('\r') || text.contains('\n');
}

QByteArray EncodeField(const Value& value, const FileKey& key) {
    if (value.Text() == kEof || (key.IsEmpty() && BreaksALine(value.Text()))) {
        throw StoreError(Fault::ValueNotStorable);
    }
    return key.IsEmpty() ? EncodeText(value.Text()) : EncryptData(value, key);
}

}  // namespace

RecordFile::RecordFile(const RecordFileHeader& header, FileKey key, Layout layout)
    : lines_{header.Serialize(), key.Digits(), layout == Layout::Append ? kAppendLine : QByteArray(kEof)},
      key_(std::move(key)) {}

RecordFile RecordFile::Load(const InputFile& file) {
    // A collection has gigabytes of photos behind its text, so read no further than is needed.
    const QByteArray last_line = kLineEnd + kEof + kLineEnd;
    for (qint64 length = 64 << 10;; length *= 2) {
        const QByteArray start = file.ReadAt(0, length);
        if (start.size() < length || start.contains(last_line)) return Parse(start);
        if (length >= kMostBytes) throw StoreError(RunTimeError::OutOfRange);
    }
}

RecordFile RecordFile::Parse(QByteArrayView bytes) {
    RecordFile file;
    qint64& position = file.text_length_;
    while (position < bytes.size() && !(file.lines_.size() > kFirstBodyLine && file.lines_.last() == kEof)) {
        if (file.lines_.size() == kMostLines) throw StoreError(RunTimeError::OutOfRange);
        const qsizetype end = bytes.indexOf(kLineEnd, position);
        const QByteArray line =
            bytes.sliced(position, (end < 0 ? bytes.size() : end) - position).toByteArray();
        position = end < 0 ? bytes.size() : end + kLineEnd.size();
        file.ends_in_half_line_ = end < 0 && line != kEof;
        if (!file.ends_in_half_line_) file.lines_ << line;
    }
    if (file.lines_.size() < kFirstBodyLine) throw StoreError(RunTimeError::PastEndOfFile);
    file.key_ = FileKey(file.lines_[1]);
    return file;
}

QByteArray RecordFile::Serialize() const {
    if (ends_in_half_line_ || (lines_.last() != kEof && !IsAppendFile())) {
        throw StoreError(RunTimeError::PastEndOfFile);
    }
    QByteArray bytes = lines_.join(kLineEnd) + kLineEnd;
    if (bytes.size() >= kMostBytes || lines_.size() > kMostLines) throw StoreError(RunTimeError::OutOfRange);
    return bytes;
}

std::optional<RecordFile::Section> RecordFile::Find(const QString& index) const {
    const QByteArray index_line = EncodeText(index);
    for (qsizetype i = kFirstBodyLine; i < lines_.size(); ++i) {
        if (lines_[i] == kEof) return std::nullopt;
        if (lines_[i] == kAppendLine || lines_[i] == index_line) return Section{i, lines_[i] == kAppendLine};
    }
    throw StoreError(index == kAppendIndex ? Fault::NoAppendLine : Fault::Unexpected, Routine::LeesN,
                     RunTimeError::PastEndOfFile);
}

void RecordFile::Walk(const Section& section,
                      const std::function<bool(qsizetype, const Record&)>& visit) const {
    for (qsizetype i = section.index_line + 1; i < lines_.size(); ++i) {
        if (EndsSection(lines_[i])) return;
        const auto record = LeesRecordN(lines_[i]);
        if (record && !visit(i, *record)) return;
    }
    if (!section.is_append || ends_in_half_line_)
        throw StoreError(RunTimeError::PastEndOfFile, Routine::LeesN);
}

QList<Record> RecordFile::Records(const QString& index) const {
    QList<Record> records;
    if (const auto section = Find(index)) {
        Walk(*section, [&](qsizetype /*line*/, const Record& record) {
            records << record;
            return true;
        });
    }
    return records;
}

QStringList RecordFile::Indexes() const {
    QStringList indexes;
    for (qsizetype i = kFirstBodyLine; i < lines_.size() && lines_[i] != kEof; ++i) {
        if (i == kFirstBodyLine || lines_[i - 1] == kEoi) indexes << DecodeText(lines_[i]);
        if (lines_[i] == kAppendLine) break;
    }
    return indexes;
}

qsizetype RecordFile::RecordLength(const QString& index) const {
    const QByteArray index_line = EncodeText(index);
    auto line =
        std::ranges::find_if(lines_, [&](const QByteArray& l) { return l == index_line || EndsSection(l); });
    if (line == lines_.end() || *line != index_line) return 0;
    line = std::find_if(line, lines_.end(), [](const QByteArray& l) { return l.startsWith(kPlainMarker); });
    return line == lines_.end() ? 0 : line->count(kSeparator) - 1;
}

void RecordFile::Add(const QString& index, const Record& record) {
    const QByteArray index_line = EncodeText(index);
    if (BreaksALine(index) || EndsSection(index_line)) throw StoreError(Fault::ValueNotStorable);
    const QByteArray line = Encode(index, record);
    const qsizetype end = lines_.size() - (lines_.last() == kEof ? 1 : 0);

    if (index == kAppendIndex) {
        if (!IsAppendFile()) throw StoreError(Fault::NotAnAppendFile);
        lines_.insert(end, line);
    } else if (lines_.last() != kEof) {
        throw StoreError(RunTimeError::PastEndOfFile);
    } else if (const qsizetype found = lines_.indexOf(index_line, kFirstBodyLine); found >= 0) {
        lines_.insert(found + 1, line);
    } else {
        lines_.removeLast();
        lines_ << index_line << line << kEoi << kEof;
    }
}

void RecordFile::Replace(const QString& index, qsizetype line, const Record& record) {
    lines_[line] = Encode(index, record);
}

void RecordFile::Erase(const Section& section) {
    if (section.is_append) throw StoreError(Fault::AppendIsNoSection);
    const qsizetype last = lines_.indexOf(kEoi, section.index_line);
    if (last < 0) throw StoreError(RunTimeError::PastEndOfFile);
    lines_.remove(section.index_line, last - section.index_line + 1);
}

bool RecordFile::IsAppendFile() const { return lines_.value(kFirstBodyLine) == kAppendLine; }

QByteArray RecordFile::Encode(const QString& index, const Record& record) const {
    const qsizetype length = record.name ? 0 : RecordLength(index);
    if (length > 0 && length != record.values.size()) throw StoreError(Fault::RecordLength);
    if (record.values.size() >= kMostFields) throw StoreError(RunTimeError::OutOfRange);

    QList<QByteArray> fields{record.name ? kNamedMarker : kPlainMarker};
    if (record.name) fields << EncodeField(*record.name, key_);
    for (const Value& value : record.values) fields << EncodeField(value, key_);
    fields << (key_.IsEmpty() ? QByteArray(kEof) : kScrambledTerminator);
    return fields.join(kSeparator);
}

// Nothing for a line that is no record.
std::optional<Record> RecordFile::LeesRecordN(const QByteArray& line) const {
    const bool named = line.startsWith(kNamedMarker);
    if (!named && !line.startsWith(kPlainMarker)) return std::nullopt;
    if (line.count(kSeparator) > kMostFields + 1)
        throw StoreError(RunTimeError::OutOfRange, Routine::LeesRecordN);

    const QList<QByteArray> fields = line.split(kSeparator);
    Record record;
    // The first field is the marker and the last the terminator.
    for (qsizetype i = 1; i + 1 < fields.size(); ++i) {
        record.values << (key_.IsEmpty() ? Literal(DecodeText(fields[i])) : DecryptData(fields[i], key_));
    }
    if (named) record.name = record.values.isEmpty() ? Literal({}) : record.values.takeFirst();
    return record;
}

}  // namespace tavu
