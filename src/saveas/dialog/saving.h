// The ways to save from the Save-As dialog: from asking where, to telling what failed.
#pragma once

#include "saveas/dialog/rendering.h"
#include "saveas/job_outcome.h"
#include "saveas/save_template.h"
#include "services/app_state.h"

namespace tavu {

class Saving {
public:
    // The dialog closes, also after a cancelled file dialog or a failure, unless the user has to think again.
    enum class Result { Finished, ThinkAgain };

    Saving(AppState& state, QString current_folder, QWidget* dialog);

    Result OnePicture(const Rendering& rendering);
    // Without a template the user is asked for the suffix.
    Result SeparateFiles(SaveTemplate recipe, bool from_template);
    Result AsCollection(SaveTemplate recipe, bool from_template);

private:
    bool ShowsCollection() const { return CurrentFolder == state_.installation.CollectionFolder; }
    QString StartFolder() const;
    void RunFolderJob(const std::function<JobOutcome(Progress&)>& job);

    AppState& state_;
    QString CurrentFolder;
    QWidget* dialog_;
};

}  // namespace tavu
