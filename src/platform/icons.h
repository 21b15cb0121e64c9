// The icons that are built into the programs.
#pragma once

#include <QIcon>

namespace tavu {

// resources/icons/<name>.svg, sharp at any size. Line icons take the desktop's text colour.
QIcon Icon(const QString& name);

}  // namespace tavu
