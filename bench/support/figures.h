// Measuring, and printing each figure beside its bound.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

// The library's header needs FILE and size_t before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace tavu {

// Each benchmark program defines this. It runs without a display, in a throw-away home.
void RunBenchmark();

double Seconds(const std::function<void()>& work);
double Median(std::vector<double> samples);

// A decode by libjpeg-turbo on its own, all the bytes at hand, into its own colour space or the one given.
// `rows` is told the size once it is known, and gives the place of each row in turn.
using RowsOf = std::function<uchar*(const jpeg_decompress_struct& decoder)>;
void DecodeByTheLibrary(const QByteArray& jpeg, const RowsOf& rows, J_COLOR_SPACE colour_space = JCS_UNKNOWN);

// F, the unit of the picture figures: the seconds of one full-size libjpeg-turbo decode of this photo.
// It is printed too.
double MeasureF(const QString& jpeg_path);

// The most memory that a process has held so far; this one without an identifier.
double PeakMegabytes(qint64 process_id = 0);

void PrintHeading(const QString& text);
void PrintAtMost(const QString& what, double figure, double bound, const QString& unit);
void PrintAtLeast(const QString& what, double figure, double bound, const QString& unit);
bool AllWithinBounds();

}  // namespace tavu
