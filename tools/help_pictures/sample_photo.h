// The photo in the help pictures.
#pragma once

#include <QImage>

namespace tavu {

QImage Flower();

}  // namespace tavu
