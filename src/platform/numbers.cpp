#include "platform/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tavu {

double Val(const QString& text) {
    static const QRegularExpression number(R"(^\s*([+-]?(?:\d+(?:\.\d+)?|\.\d+)))");
    return number.match(text).captured(1).toDouble();
}

int Round(double number) {
    if (std::isnan(number)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(number), INT_MIN, INT_MAX));
}

}  // namespace tavu
