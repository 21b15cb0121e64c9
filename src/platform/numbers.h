// Numbers as they stand in settings and text boxes.
#pragma once

#include <QString>

namespace tavu {

// The number that the text begins with ("." is the decimal sign, "e" its power of ten), 0 when there is
// none.
double Val(const QString& text);

// Fifteen significant digits, without a power of ten, so that Val reads it back whole: 0.00001, not 1e-05.
QString PlainDecimal(double number);

// To the nearest whole number, halves to the even one; beyond the range of int, its nearest end.
int Round(double number);

}  // namespace tavu
