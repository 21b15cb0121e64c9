// Writing a picture file again at another size. For a picture in memory, see Scaled and FitInside.
#pragma once

#include <QString>

namespace tavu {

// The size is a text such as "800x600", in any case; any other throws std::invalid_argument. The quality is
// brought within 1 to 100, also for the caller. Failures of the decoder and the writers reach the caller.

// Within the size, with the proportions kept. A smaller picture is enlarged.
void ScaleToFitJpeg(const QString& source, const QString& target, const QString& size, int& quality);
void ScaleToFitBitmap(const QString& source, const QString& target, const QString& size, int& quality);

// To exactly the size.
void StretchToJpeg(const QString& source, const QString& target, const QString& size, int& quality);
void StretchToBitmap(const QString& source, const QString& target, const QString& size, int& quality);

}  // namespace tavu
