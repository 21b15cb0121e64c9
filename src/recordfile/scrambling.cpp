#include "recordfile/scrambling.h"

#include <QRandomGenerator>

#include "platform/numbers.h"
#include "platform/text_coding.h"
#include "recordfile/store_error.h"

namespace tavu {
namespace {

constexpr int kPiece = 4;
enum Operation { kAdd = 12, kSubtract = 23, kMultiply = 31 };

constexpr int kLowestCode = 15;
constexpr int kLowestNumber = 1000;
constexpr int kHighestNumber = 9990;
enum Mark { kIsText = 9994, kIsNumber = 9995, kFiller = 9997, kEndOfValue = 9998 };

int NumberAt(QByteArrayView digits, qsizetype position) {
    int number = 0;
    for (const char digit : digits.sliced(position, kPiece)) {
        if (digit < '0' || digit > '9') return 0;
        number = number * 10 + (digit - '0');
    }
    return number;
}

int Draw(int lowest, int highest) { return QRandomGenerator::system()->bounded(lowest, highest + 1); }

// Appends the piece unless it takes the highest code out of range.
bool Extend(FileKey& key, Operation operation, int operand) {
    const FileKey longer(key.Digits() + QByteArray::number(operation * 100 + operand));
    if (longer.Apply(256) > kHighestNumber) return false;
    key = longer;
    return true;
}

FileKey DrawKey() {
    const auto multiply = [](FileKey& key, int factor) { return Extend(key, kMultiply, factor * 10); };
    FileKey key;
    Extend(key, kAdd, Draw(90, 99));
    multiply(key, 4);
    while (Draw(0, 1) ? Extend(key, kAdd, Draw(10, 99)) : Extend(key, kSubtract, Draw(10, 49))) {
        int factor = Draw(2, 4);
        if (multiply(key, factor)) continue;
        while (--factor >= 2 && !multiply(key, factor)) {
        }
        break;
    }
    return key;
}

}  // namespace

FileKey::FileKey(QByteArray digits) : digits_(std::move(digits)) {
    for (qsizetype i = 0; i + kPiece <= digits_.size(); i += kPiece) {
        const auto [operation, operand] = std::div(NumberAt(digits_, i), 100);
        if (operation == kAdd) offset_ += operand;
        if (operation == kSubtract) offset_ -= operand;
        if (operation == kMultiply) {
            const int factor = operand / 10;
            factor_ *= factor;
            offset_ *= factor;
        }
    }
}

FileKey CreateFileKey() {
    FileKey key;
    while (key.Apply(kLowestCode) < kLowestNumber) key = DrawKey();
    return key;
}

QByteArray EncryptData(const Value& value, const FileKey& key) {
    QByteArray data;
    for (const uchar code : EncodeText(value.Text())) {
        const int number = Round(key.Apply(code));
        if (code < kLowestCode || number < kLowestNumber || number > kHighestNumber ||
            key.Undo(number) != code) {
            throw StoreError(Fault::ValueNotStorable, Routine::EncryptData);
        }
        data += QByteArray::number(number);
    }
    if (data.size() % (2 * kPiece) != 0) data += QByteArray::number(kFiller);
    return data + QByteArray::number(value.IsNumber() ? kIsNumber : kIsText) +
           QByteArray::number(kEndOfValue);
}

Value DecryptData(QByteArrayView data, const FileKey& key) {
    QByteArray bytes;
    bool is_number = false;
    for (qsizetype i = 0; i + kPiece <= data.size(); i += kPiece) {
        switch (const int number = NumberAt(data, i)) {
            case kIsText: is_number = false; break;
            case kIsNumber: is_number = true; break;
            case kFiller: break;
            case kEndOfValue: {
                if (!is_number) return Literal(DecodeText(bytes));
                bool whole_text_is_number = false;
                const double parsed = bytes.toDouble(&whole_text_is_number);
                return Value::Number(whole_text_is_number ? parsed : Val(DecodeText(bytes)));
            }
            default: bytes += static_cast<char>(Round(key.Undo(number)));
        }
    }
    return Literal({});
}

}  // namespace tavu
