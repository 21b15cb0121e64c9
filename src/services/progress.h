// What a long job tells the user and hears from them. On its own it shows nothing; the progress window
// adds the showing.
#pragma once

#include <QString>

#include "services/text.h"

namespace tavu {

enum class Cancel { None, Pressed, Closing };

class Progress {
public:
    virtual ~Progress() = default;

    // What the job is doing now.
    virtual void Describe(const QString& /*text*/) {}
    // Puts the bar back to the start, for a pass over this many files.
    virtual void Begin(qsizetype /*count*/) {}
    // These two let the window repaint and its button work.
    virtual void ShowFile(const QString& /*name*/) {}
    virtual void Step() {}
    virtual void DisableCancel() {}

    // To be asked between files. After a press of the button the user gets this question; a Yes holds for
    // the rest of the job.
    bool ShouldStop(Text question);

    Cancel CancelRequest = Cancel::None;
};

}  // namespace tavu
