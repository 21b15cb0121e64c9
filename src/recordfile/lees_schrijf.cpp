// What reading and writing have in common.
#include "recordfile/lees_schrijf.h"

namespace tavu {

const QString& Argument::Set(const QString& text) {
    if (variable_) *variable_ = text;
    return text_ = text;
}

const QString& Argument::AsIndex() {
    const QString index = text_.startsWith('[') ? text_ : '[' + text_ + ']';
    return Set(index.toUpper() == kAppendIndex ? kAppendIndex : index);
}

// The report comes after the operation has unwound, so no lock is held while the user reads it.
bool LeesSchrijf::Guarded(Routine routine, const std::function<bool()>& operation) {
    std::optional<StoreError> failure;
    try {
        return operation();
    } catch (const StoreError& error) {
        failure = error;
    } catch (const FileError& error) {
        failure = StoreError(Fault::Unexpected, routine, error);
    }
    if (failure->routine == Routine::Caller) failure->routine = routine;
    reporter_(*failure);

    Match = {};
    MatchUCase.clear();
    LeesArray = Values::FromOne({});
    MultiVar.fill(LeesArray);
    return false;
}

RecordFile LeesSchrijf::Open(const QString& path, Routine routine) {
    try {
        return RecordFile::Load(InputFile(path));
    } catch (const FileError& error) {
        throw StoreError(Fault::CannotOpen, routine, error);
    }
}

QList<std::pair<qsizetype, Record>> LeesSchrijf::Select(const RecordFile& file,
                                                        const RecordFile::Section& section,
                                                        const Request& request, bool named, bool first_only) {
    QList<std::pair<qsizetype, Record>> matches;
    file.Walk(section, [&](qsizetype line, const Record& record) {
        if (record.name.has_value() != named || !request.VergelijkRecord(record)) return true;
        matches.emplace_back(line, record);
        return !first_only && !request.SoughtName();
    });
    return matches;
}

Request LeesSchrijf::TakeRequest(Request::Conditions conditions) {
    const bool any_case = std::exchange(MatchUCase, {}).toUpper() == "UCASE";
    return {std::exchange(Match, {}), any_case ? Qt::CaseInsensitive : Qt::CaseSensitive, conditions};
}

Values Scheiden(const QString& line, QChar separator) {
    QList<Value> fields;
    if (!line.isEmpty()) {
        for (const QString& field : line.split(separator)) fields << Literal(field);
    }
    return Values::FromOne(fields);
}

}  // namespace tavu
