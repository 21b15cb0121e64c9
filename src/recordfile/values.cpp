#include "recordfile/values.h"

#include "platform/numbers.h"

namespace tavu {

double Value::ToNumber() const { return IsNumber() ? text_.toDouble() : Val(text_); }

int Value::ToInt() const { return Round(ToNumber()); }

bool Value::Is(const char* instruction) const {
    return IsInstruction() && text_.compare(QLatin1String(instruction), Qt::CaseInsensitive) == 0;
}

Values Values::FromOne(const QList<Value>& values) {
    Values array;
    array.elements_ << Value() << values << Value(kEof);
    return array;
}

Value& Values::operator[](qsizetype index) {
    while (index >= elements_.size()) elements_.emplace_back();
    return elements_[index];
}

std::optional<QList<Value>> Values::UpToEnd() const {
    for (qsizetype i = 1; i < elements_.size(); ++i) {
        if (elements_[i].IsEnd()) return elements_.sliced(1, i - 1);
    }
    return std::nullopt;
}

QStringList Values::Texts() const {
    QStringList texts;
    for (const Value& value : UpToEnd().value_or(QList<Value>())) texts << value.Text();
    return texts;
}

}  // namespace tavu
