// What a caller asks for in Match: which records, and which of their columns.
//
//   element 0    unset, "[EOF]": everything, and the keys are not looked at
//                "INCL": every column; "EXCL": those without a key; "2,3": those columns (0 is the name)
//   element 1..  the key for that column, up to "[EOF]"; unset matches anything, and a key may begin with
//                "!LINKS!", "!RECHTS!" or "!BESTAAT!" (begins with, ends with, contains)
//                or: "MATCHVSRNAME" and the name of the record
#pragma once

#include "recordfile/values.h"

namespace tavu {

class Request {
public:
    enum class Conditions { Recognised, Ignored };

    Request(const Values& match, Qt::CaseSensitivity sensitivity,
            Conditions conditions = Conditions::Recognised);

    bool HasKeys() const { return name_ || !keys_.isEmpty(); }
    const std::optional<QString>& SoughtName() const { return name_; }
    bool WantsWholeRecords() const { return choice_ != Choice::Listed; }

    // Whether the record matches the keys.
    bool VergelijkRecord(const Record& record) const;
    // Whether the column is wanted.
    bool MatchGeefRegel(qsizetype column) const;

private:
    enum class Choice { All, WithoutKey, Listed };

    bool Satisfies(const QString& text, const Value& key) const;

    Qt::CaseSensitivity sensitivity_;
    Conditions conditions_;
    Choice choice_ = Choice::All;
    QList<qsizetype> columns_;
    QList<Value> keys_;
    std::optional<QString> name_;
};

}  // namespace tavu
