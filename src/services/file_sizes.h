// File sizes as the user reads them: 1 Kb is 1000 bytes, and the decimal sign is the user's.
#pragma once

#include <QString>

namespace tavu {

QString FormatByteCount(qint64 bytes);
QString FormatFileSizeKb(double kilobytes);

// These two throw FileError.
QString FormatFileSize(const QString& path);
double GetFileSizeKb(const QString& path);

}  // namespace tavu
