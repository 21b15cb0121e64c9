// The 99 bytes that every record file begins with.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavu {

struct RecordFileHeader {
    static constexpr int kLength = 99;

    QString HeaderProductName;
    QString HeaderMakerName;
    QString HeaderVersion;

    // Empty fields get their defaults and long ones are cut.
    QByteArray Serialize() const;
    static RecordFileHeader Parse(const QByteArray& bytes);
};

}  // namespace tavu
