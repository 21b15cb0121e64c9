#include "recordfile/request.h"

#include "platform/numbers.h"
#include "recordfile/store_error.h"

namespace tavu {

Request::Request(const Values& match, Qt::CaseSensitivity sensitivity, Conditions conditions)
    : sensitivity_(sensitivity), conditions_(conditions) {
    const Value choice = match.At(0);
    const bool everything = choice.IsUnset() || choice.IsEnd();
    if (choice.Is("EXCL")) {
        choice_ = Choice::WithoutKey;
    } else if (!everything && !choice.Is("INCL")) {
        choice_ = Choice::Listed;
        for (const QString& column : choice.Text().split(',')) columns_ << Round(Val(column));
    }

    if (match.At(1).Is("MATCHVSRNAME")) {
        name_ = match.At(2).Text();
    } else if (!everything) {
        const auto keys = match.UpToEnd();
        if (!keys) throw StoreError(RunTimeError::OutOfRange, Routine::VergelijkRecord);
        keys_ = *keys;
    }
}

bool Request::VergelijkRecord(const Record& record) const {
    if (name_) return record.name.value_or(record.Column(1)).Text().compare(*name_, sensitivity_) == 0;
    for (qsizetype i = 0; i < keys_.size(); ++i) {
        if (!Satisfies(record.Column(i + 1).Text(), keys_[i])) return false;
    }
    return true;
}

bool Request::MatchGeefRegel(qsizetype column) const {
    switch (choice_) {
        case Choice::Listed: return columns_.contains(column);
        case Choice::WithoutKey: return keys_.value(column - 1).IsUnset();
        default: return true;
    }
}

bool Request::Satisfies(const QString& text, const Value& key) const {
    if (key.IsUnset()) return true;
    const auto operand_of = [&](QLatin1String keyword) -> std::optional<QString> {
        if (conditions_ == Conditions::Ignored || !key.IsInstruction()) return std::nullopt;
        if (!key.Text().startsWith(keyword, Qt::CaseInsensitive)) return std::nullopt;
        return key.Text().sliced(keyword.size());
    };
    if (const auto start = operand_of(QLatin1String("!LINKS!"))) return text.startsWith(*start, sensitivity_);
    if (const auto end = operand_of(QLatin1String("!RECHTS!"))) return text.endsWith(*end, sensitivity_);
    if (const auto part = operand_of(QLatin1String("!BESTAAT!"))) return text.contains(*part, sensitivity_);
    return text.compare(key.Text(), sensitivity_) == 0;
}

}  // namespace tavu
