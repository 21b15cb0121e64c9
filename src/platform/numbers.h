// Numbers as they stand in settings and text boxes.
#pragma once

#include <QString>

namespace tavu {

// The number that the text begins with ("." is the decimal sign), 0 when there is none.
double Val(const QString& text);

// To the nearest whole number, halves to the even one; beyond the range of int, its nearest end.
int Round(double number);

}  // namespace tavu
