// Pictures made on the spot, for tests and benchmarks.
#pragma once

#include <QColor>
#include <QImage>

#include <array>

namespace tavu {

QImage PlainPicture(QSize size, QColor colour);

// Top left, top right, bottom left, bottom right: red, green, blue, yellow. Shows every turn and mirroring.
using Corners = std::array<QRgb, 4>;
inline constexpr Corners kUprightCorners{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
QImage QuarteredPicture(QSize size);
// The colour in the middle of each quarter, with every channel rounded to 0 or 255.
Corners CornersOf(const QImage& picture);

// Soft shapes, sharp edges and sensor noise: about 5 MB for 24 megapixels at the quality of WritePicture.
QImage NoisyPhoto(QSize size, int seed = 1);

// As JPEG, BMP or GIF (125 colours, among them the pure ones), by the path's extension. Returns the path.
QString WritePicture(const QString& path, const QImage& picture);
// A QuarteredPicture.
QString WritePicture(const QString& path, QSize size = {64, 48});

// Within what a JPEG loses.
bool IsNear(QColor a, QColor b);
// In decibels, of two pictures of one size.
double PeakSignalToNoise(const QImage& a, const QImage& b);

}  // namespace tavu
