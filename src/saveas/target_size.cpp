#include "saveas/target_size.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "services/language.h"

namespace tavu {
namespace {

constexpr double kMostPixels = 35'000'000;
constexpr double kLongestSide = 65'500;  // of a JPEG

// 0 for anything but digits.
double PixelsIn(const QString& text) {
    const QString digits = text.trimmed();
    return std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; }) ? digits.toDouble() : 0;
}

}  // namespace

bool TypedSize::IsComplete() const { return PixelsIn(width) > 0 && PixelsIn(height) > 0; }

bool TypedSize::IsTooLarge() const {
    return HasTooLongASide() || PixelsIn(width) * PixelsIn(height) > kMostPixels;
}

bool TypedSize::HasTooLongASide() const { return std::max(PixelsIn(width), PixelsIn(height)) > kLongestSide; }

std::optional<QSize> TypedSize::Usable() const {
    if (!IsComplete() || IsTooLarge()) return std::nullopt;
    return QSize(width.toInt(), height.toInt());
}

std::optional<QSize> TypedSize::Checked() const {
    if (HasTooLongASide()) {
        ShowError(Tr(Text::SideTooLong), Tr(Text::ResolutionTooHighTitle));
    } else if (IsTooLarge()) {
        ShowError(Tr(Text::ResolutionTooHigh), Tr(Text::ResolutionTooHighTitle));
    } else if (!IsComplete()) {
        ShowError(Tr(Text::InvalidSize), Tr(Text::ErrorTitle));
    }
    return Usable();
}

}  // namespace tavu
