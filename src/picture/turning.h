// Quarter turns, without loss.
#pragma once

#include <QImage>

namespace tavu {

// To the right for a positive count, to the left for a negative one.
QImage Turned(const QImage& picture, int quarter_turns);

// From a picture file to a bitmap file; the source stays. They throw UnreadablePicture or FileError.
void RoteerLinks(const QString& source, const QString& target);
void RoteerRechts(const QString& source, const QString& target);

}  // namespace tavu
