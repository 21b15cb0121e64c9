// The record-file store. A caller fills Match or SData, makes one call and reads the results; each record
// file does that once, behind a typed face.
//
// Nothing here throws. A failure goes to the reporter, leaves the file as it was and gives an empty result;
// the operation then returns false. A missing file, section or record is no failure of a read.
// Writers of one file take turns, and a reader always sees a whole file.
#pragma once

#include <array>
#include <functional>

#include "recordfile/record_file.h"
#include "recordfile/request.h"
#include "recordfile/store_error.h"

namespace tavu {

// An index or keyword. When the caller passes a variable, that receives the normalised form.
class Argument {
public:
    Argument(const char* text) : text_(text) {}
    Argument(const QString& text) : text_(text) {}
    Argument(QString& variable) : text_(variable), variable_(&variable) {}

    const QString& Text() const { return text_; }
    const QString& Set(const QString& text);
    const QString& AsKeyword() { return Set(text_.toUpper()); }
    const QString& AsIndex();

private:
    QString text_;
    QString* variable_ = nullptr;
};

class LeesSchrijf {
public:
    using Reporter = std::function<void(const StoreError&)>;
    explicit LeesSchrijf(RecordFileHeader header = {}, Reporter reporter = ReportFileError)
        : header_(std::move(header)), reporter_(std::move(reporter)) {}

    // The request (see request.h) and "UCASE" to match in any case. Both hold for one call.
    Values Match;
    QString MatchUCase;
    // The record to write: the name of a VSR record in element 0, the values from 1, then "[EOF]".
    Values SData;
    // Results from element 1, then "[EOF]": as one list, or as one list a column with the names in column 0.
    Values LeesArray;
    std::array<Values, 21> MultiVar;

    // Record mode: "SSR", "VSR", or "VSRN" for VSR records with their names. Value mode: "SingleVar" into
    // the result, or "MultiVar". Layout: "EOR" closes each named record with "[EOR]", "HAAKJES" puts its name
    // in brackets. Flag: "1" stops at the first record that matches the keys.
    bool LeesN(const QString& path, Argument index, Values& result, Argument record_mode, Argument value_mode,
               const QString& layout, const QString& flag);
    // The same for the indexed layout, into LeesArray or MultiVar.
    bool Lees(const QString& path, int index_number, Argument record_mode, Argument value_mode,
              const QString& layout);

    bool SchrijfBestHoofd(const QString& path);
    bool CreateRecordFile(const QString& path, int scramble_flag);
    // Adds SData. A missing file is made, scrambled when the flag is "AAN".
    bool SchrijfN(const QString& path, Argument index, const QString& scramble_flag);
    // Changes the first matching record. An unset value keeps its column, "!LEEG!" empties it, and "+1",
    // "-1", "*2" or "/2" compute with it.
    bool VervangN(const QString& path, Argument index, Argument record_mode);
    // Deletes matching records, or with the record mode "INDEX" the whole section.
    bool VerwijderN(const QString& path, Argument index, Argument record_mode, const QString& flag);

    // The number of values that the section asks of a plain record (0 for any), and the number in SData.
    qsizetype RecordLengteN(const QString& path, Argument index);
    qsizetype VindLengte();

private:
    class Results;

    bool Guarded(Routine routine, const std::function<bool()>& operation);
    bool Change(const QString& path, Routine routine, const std::function<bool(RecordFile&)>& change);
    static RecordFile Open(const QString& path, Routine routine);
    static QList<std::pair<qsizetype, Record>> Select(const RecordFile& file,
                                                      const RecordFile::Section& section,
                                                      const Request& request, bool named, bool first_only);
    Request TakeRequest(Request::Conditions conditions = Request::Conditions::Recognised);
    QList<Value> DataValues() const;

    RecordFileHeader header_;
    Reporter reporter_;
};

// The fields of a line from element 1, then "[EOF]". An empty line has none.
Values Scheiden(const QString& line, QChar separator);

}  // namespace tavu
