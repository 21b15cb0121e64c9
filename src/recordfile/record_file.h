// A record file of the N layout or the append layout, in memory. Lines that are not changed keep their
// bytes. Every failure throws StoreError; an index is given with its brackets.
//
//   header          N layout:  [NAME]        append layout:  [APPEND]
//   key                        newest first                  oldest first, to the end of the file
//                              [EOI] ...
//                              [EOF]
#pragma once

#include <functional>

#include "platform/files.h"
#include "recordfile/header.h"
#include "recordfile/scrambling.h"

namespace tavu {

inline const QString kAppendIndex = QStringLiteral("[APPEND]");

class RecordFile {
public:
    enum class Layout { Sections, Append };

    RecordFile(const RecordFileHeader& header, FileKey key, Layout layout = Layout::Sections);
    // Both stop after the line "[EOF]", whatever follows it. Load may also throw FileError.
    static RecordFile Load(const InputFile& file);
    static RecordFile Parse(QByteArrayView bytes);

    // How many bytes of the file were text.
    qint64 TextLength() const { return text_length_; }
    QByteArray Serialize() const;

    // Records are addressed by the number of their line.
    struct Section {
        qsizetype index_line;
        bool is_append;
    };
    // The one section of an append file answers to any index.
    std::optional<Section> Find(const QString& index) const;
    // Stops when the visitor returns false.
    void Walk(const Section& section, const std::function<bool(qsizetype line, const Record&)>& visit) const;
    QList<Record> Records(const QString& index) const;
    // The indexes of the sections, in the order of the file.
    QStringList Indexes() const;

    // The number of values that a plain record of this section must have; 0 for any. Only the file's first
    // section has such a rule.
    qsizetype RecordLength(const QString& index) const;

    void Add(const QString& index, const Record& record);
    void Replace(const QString& index, qsizetype line, const Record& record);
    void Erase(qsizetype line) { lines_.removeAt(line); }
    void Erase(const Section& section);

private:
    RecordFile() = default;
    bool IsAppendFile() const;
    QByteArray Encode(const QString& index, const Record& record) const;
    std::optional<Record> LeesRecordN(const QByteArray& line) const;

    QList<QByteArray> lines_;
    FileKey key_;
    qint64 text_length_ = 0;
    bool ends_in_half_line_ = false;
};

}  // namespace tavu
