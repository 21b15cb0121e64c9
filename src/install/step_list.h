// The wizard's side panel: its four steps, each marked as done, current or still to come.
#pragma once

#include <QFrame>
#include <QLabel>

#include <array>

namespace tavu {

enum class SetupStep { Language, Folder, Install, Shortcuts, Done };

class StepList : public QFrame {
public:
    StepList();

    // In the language in force. A step before the current one is ticked only when it was finished.
    void ShowStep(SetupStep current, const QList<SetupStep>& unfinished = {});

private:
    std::array<QLabel*, 4> marks_;
    std::array<QLabel*, 4> captions_;
};

}  // namespace tavu
