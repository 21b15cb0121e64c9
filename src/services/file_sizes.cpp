#include "services/file_sizes.h"

#include <QLocale>

#include <cmath>

#include "platform/files.h"

namespace tavu {
namespace {

constexpr double kKilo = 1000;

QString AtMostTwoDecimals(double number) {
    return QString::number(std::round(number * 100) / 100, 'f', QLocale::FloatingPointShortest)
        .replace('.', QLocale().decimalPoint());
}

}  // namespace

QString FormatByteCount(qint64 bytes) {
    const double kilobytes = static_cast<double>(bytes) / kKilo;
    return kilobytes > 1 ? FormatFileSizeKb(kilobytes) : QString::number(bytes) + " bytes";
}

QString FormatFileSizeKb(double kilobytes) {
    return kilobytes > kKilo ? AtMostTwoDecimals(kilobytes / kKilo) + " Mb"
                             : AtMostTwoDecimals(kilobytes) + " Kb";
}

QString FormatFileSize(const QString& path) { return FormatByteCount(FileSize(path)); }

double GetFileSizeKb(const QString& path) { return static_cast<double>(FileSize(path)) / kKilo; }

}  // namespace tavu
