// Scrambling turns each byte of a value into four digits. It keeps a file unreadable at a glance and no
// more: the key stands in the same file.
#pragma once

#include <QByteArray>

#include "recordfile/values.h"

namespace tavu {

// Pieces of four digits, an operation and its operand each: 12 adds, 23 subtracts, and 31 multiplies by
// the operand's first digit. Any other piece does nothing. A plain file has the empty key.
class FileKey {
public:
    explicit FileKey(QByteArray digits = {});

    const QByteArray& Digits() const { return digits_; }
    bool IsEmpty() const { return digits_.isEmpty(); }

    double Apply(double code) const { return code * factor_ + offset_; }
    double Undo(double number) const { return factor_ > 0 ? (number - offset_) / factor_ : 0; }

private:
    QByteArray digits_;
    // All pieces folded into one step.
    double factor_ = 1;
    double offset_ = 0;
};

// A random key that takes every code from 15 to 255 into 1000..9990.
FileKey CreateFileKey();

// Throws StoreError for a value that would not come back.
QByteArray EncryptData(const Value& value, const FileKey& key);
Value DecryptData(QByteArrayView data, const FileKey& key);

}  // namespace tavu
