// Points the environment at an empty home, cut off from the real desktop, and removes it afterwards.
#pragma once

#include <QTemporaryDir>

namespace tavu {

class ThrowAwayHome {
public:
    ThrowAwayHome();

private:
    QTemporaryDir folder_;
};

}  // namespace tavu
