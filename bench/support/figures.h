// Measuring, and printing each figure beside its bound.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tavu {

// Each benchmark program defines this. It runs without a display, in a throw-away home.
void RunBenchmark();

double Seconds(const std::function<void()>& work);
double Median(std::vector<double> samples);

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
