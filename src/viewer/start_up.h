// The life of a viewer process, from its command line to its end.
#pragma once

#include <QStringList>

namespace tavu {

// False when the program could not do what it was started for.
bool RunViewer(const QStringList& arguments);

}  // namespace tavu
