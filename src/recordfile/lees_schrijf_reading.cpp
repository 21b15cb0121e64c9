// The two readers, and the shapes in which they hand records back.
#include "recordfile/indexed_file.h"
#include "recordfile/lees_schrijf.h"

namespace tavu {

class LeesSchrijf::Results {
public:
    Results(const QString& record_mode, const QString& value_mode, const QString& layout)
        : named_(record_mode != "SSR"),
          with_names_(record_mode == "VSRN"),
          by_column_(value_mode == "MULTIVAR"),
          eor_(layout.toUpper() == "EOR") {
        if (named_ && !with_names_ && record_mode != "VSR") throw StoreError(Fault::RecordMode);
        if (!by_column_ && value_mode != "SINGLEVAR") throw StoreError(Fault::ValueMode);
    }

    bool Named() const { return named_; }
    bool ListsNames() const { return with_names_ && !by_column_; }
    bool BracketsNames() const { return ListsNames() && !eor_; }

    void Add(const Record& record, const Request& request) {
        QList<Value> chosen;
        for (qsizetype column = 1; column <= record.values.size(); ++column) {
            if (request.MatchGeefRegel(column)) chosen << record.Column(column);
        }
        const Value name = with_names_ ? record.name.value_or(Value()) : Value();
        by_column_ ? AddRow(name, chosen) : AddToList(name, chosen, request);
    }

    // Puts the results and their end marks where the caller looks for them.
    void MatchFinish(Values& list, decltype(MultiVar)& columns) {
        if (!by_column_) {
            list = Values::FromOne(list_);
            return;
        }
        for (Values& column : columns_) column[rows_ + 1] = kEof;
        columns = std::move(columns_);
    }

private:
    void AddRow(const Value& name, const QList<Value>& values) {
        if (values.size() >= std::ssize(columns_)) throw StoreError(Fault::TooManyColumns);
        columns_[0][++rows_] = name;
        for (qsizetype i = 0; i < values.size(); ++i) columns_[i + 1][rows_] = values[i];
    }

    void AddToList(const Value& name, const QList<Value>& values, const Request& request) {
        const bool framed = with_names_ && request.WantsWholeRecords();
        if (with_names_ && request.MatchGeefRegel(0)) {
            list_ << (framed && !eor_ ? Literal('[' + name.Text() + ']') : name);
        }
        list_ << values;
        if (framed && eor_) list_ << "[EOR]";
    }

    bool named_;
    bool with_names_;
    bool by_column_;
    bool eor_;
    QList<Value> list_;
    decltype(MultiVar) columns_;
    qsizetype rows_ = 0;
};

bool LeesSchrijf::LeesN(const QString& path, Argument index, Values& result, Argument record_mode,
                        Argument value_mode, const QString& layout, const QString& flag) {
    const bool succeeded = Guarded(Routine::LeesN, [&] {
        Results results(record_mode.AsKeyword(), value_mode.AsKeyword(), layout);
        const Request request = TakeRequest();
        if (FileExists(path)) {
            const RecordFile file = Open(path, Routine::LeesN);
            if (const auto section = file.Find(index.AsIndex())) {
                if (section->is_append) index.Set(kAppendIndex);
                const bool first_only = flag == "1" && request.HasKeys();
                for (const auto& match : Select(file, *section, request, results.Named(), first_only)) {
                    results.Add(match.second, request);
                }
            }
        }
        results.MatchFinish(result, MultiVar);
        return true;
    });
    if (!succeeded) result = Values::FromOne({});
    return succeeded;
}

bool LeesSchrijf::Lees(const QString& path, int index_number, Argument record_mode, Argument value_mode,
                       const QString& layout) {
    if (!FileExists(path)) {
        Match = SData = {};
        return true;
    }
    return Guarded(Routine::Lees, [&] {
        if (index_number < 1 || index_number > IndexedFile::kLastIndex) throw StoreError(Fault::IndexNumber);
        const bool name_search = Match.At(1).Is("MATCHVSRNAME");
        if (record_mode.AsKeyword() == "VSR" && name_search) record_mode.Set("VSRN");
        Results results(record_mode.Text(), value_mode.AsKeyword(), layout);
        if (results.BracketsNames() && layout.toUpper() != "HAAKJES") throw StoreError(Fault::Layout);
        if (name_search) {
            const QString name = Match.At(2).Text();
            if (!results.Named()) throw StoreError(Fault::NameSearchInPlainRecords);
            if (name.isEmpty()) throw StoreError(Fault::EmptyName);
            // The name may be asked for as it will come back.
            if (results.BracketsNames() && name.startsWith('[') && name.endsWith(']')) {
                Match[2] = Literal(name.sliced(1).chopped(1));
            }
        }

        const Request request = TakeRequest(Request::Conditions::Ignored);
        for (const Record& record : IndexedFile::Load(path).Records(index_number)) {
            if (record.name.has_value() != results.Named() || !request.VergelijkRecord(record)) continue;
            results.Add(record, request);
            if (name_search) break;
        }
        results.MatchFinish(LeesArray, MultiVar);
        return true;
    });
}

qsizetype LeesSchrijf::RecordLengteN(const QString& path, Argument index) {
    qsizetype length = 0;
    Guarded(Routine::RecordLengteN, [&] {
        length = Open(path, Routine::RecordLengteN).RecordLength(index.AsIndex());
        return true;
    });
    return length;
}

}  // namespace tavu
