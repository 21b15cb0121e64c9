// The values that go into and come out of record files, and the arrays that carry them.
#pragma once

#include <QList>
#include <QStringList>

#include <optional>

#include "platform/numbers.h"

namespace tavu {

// A value made from a string literal may be an instruction to the store: "[EOF]", "!LEEG!", "+1",
// "!LINKS!x", or an empty "any". A Literal never is, so a QString has to say which of the two it means.
class Value {
public:
    Value() = default;
    Value(const char* instruction) : text_(instruction) {}
    Value(int number) : Value(Number(number)) {}
    static Value Instruction(const QString& text) { return {text, Kind::Instruction}; }
    static Value Number(double number) { return {PlainDecimal(number), Kind::Number}; }
    friend Value Literal(const QString& text);

    const QString& Text() const { return text_; }
    double ToNumber() const;
    int ToInt() const;
    // A tick box is stored as 1 or 0.
    bool IsOne() const { return ToNumber() == 1; }

    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsInstruction() const { return kind_ == Kind::Instruction; }
    // Instructions are recognised in any case.
    bool Is(const char* instruction) const;
    bool IsUnset() const { return IsInstruction() && text_.isEmpty(); }
    bool IsEnd() const { return IsInstruction() && text_ == u"[EOF]"; }

private:
    enum class Kind { Instruction, Literal, Number };
    Value(QString text, Kind kind) : text_(std::move(text)), kind_(kind) {}

    QString text_;
    Kind kind_ = Kind::Instruction;
};

// A path or whatever a user typed: stored as it is, and as a key it matches only itself.
// Everything that is read from a file is literal too.
inline Value Literal(const QString& text) { return {text, Value::Kind::Literal}; }

inline constexpr const char* kEof = "[EOF]";

// An array that grows as it is written. Elements that were never written are unset.
class Values {
public:
    Values() = default;
    // From element 0.
    Values(std::initializer_list<Value> elements) : elements_(elements) {}
    // The shape of SData and of results: the values from element 1, then the end mark.
    static Values FromOne(const QList<Value>& values);

    Value& operator[](qsizetype index);
    Value At(qsizetype index) const { return elements_.value(index); }

    // From element 1 up to the end mark; nothing when there is no end mark.
    std::optional<QList<Value>> UpToEnd() const;
    QStringList Texts() const;

private:
    QList<Value> elements_;
};

// A plain (SSR) record, or with a name a VSR record. Column 1 is the first value.
struct Record {
    std::optional<Value> name;
    QList<Value> values;

    Value Column(qsizetype column) const { return values.value(column - 1, Literal({})); }
};

}  // namespace tavu
