// The one progress window, Form4. It runs the job that it is handed and closes itself.
#pragma once

#include <functional>

#include "services/progress.h"

class QWidget;

namespace tavu {

// Returns when the job is done. What the job throws is thrown from here, once the window has closed.
void RunWithProgress(QWidget* parent, const QString& caption, const QString& description,
                     const std::function<void(Progress&)>& job);

}  // namespace tavu
