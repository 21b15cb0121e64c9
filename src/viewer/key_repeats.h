// Keeps a held key from running ahead of the pictures.
#pragma once

#include <QElapsedTimer>
#include <QKeyEvent>

namespace tavu {

class KeyRepeats {
public:
    // Repeats that piled up during the last step would go on after the key is let go.
    bool HasPiledUp(const QKeyEvent& event) const {
        return event.isAutoRepeat() && since_last_key_.isValid() && !since_last_key_.hasExpired(3);
    }
    void KeyDone() { since_last_key_.start(); }

private:
    QElapsedTimer since_last_key_;
};

}  // namespace tavu
