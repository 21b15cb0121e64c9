#include "platform/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace tavu {

double Val(const QString& text) {
    static const QRegularExpression number(R"(^\s*([+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:[eE][+-]?\d+)?))");
    return number.match(text).captured(1).toDouble();
}

QString PlainDecimal(double number) {
    if (!std::isfinite(number)) return QString::number(number);
    // Rounded to fifteen digits first, so that 0.1 + 0.2 is written 0.3.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, 15).ptr;
    std::from_chars(digits.begin(), end, number);
    if (number == 0) number = 0;    // no "-0"
    std::array<char, 400> plain{};  // enough for the longest double
    const auto [plain_end, error] =
        std::to_chars(plain.begin(), plain.end(), number, std::chars_format::fixed);
    if (error != std::errc()) return QString::number(number, 'f');
    return QString::fromLatin1(plain.data(), plain_end - plain.data());
}

int Round(double number) {
    if (std::isnan(number)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(number), INT_MIN, INT_MAX));
}

}  // namespace tavu
