// The progress of a job whose cancel button is pressed while these files are shown.
#pragma once

#include <QStringList>

#include "services/progress.h"

namespace tavu {

class CancellingProgress : public Progress {
public:
    explicit CancellingProgress(QStringList names) : names_(std::move(names)) {}

    void ShowFile(const QString& name) override {
        if (names_.contains(name)) CancelRequest = Cancel::Pressed;
    }

private:
    QStringList names_;
};

}  // namespace tavu
