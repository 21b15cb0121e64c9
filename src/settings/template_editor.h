// Adding, changing and deleting save templates, with their verbs kept in step.
#pragma once

#include "saveas/save_template.h"
#include "services/installation.h"

namespace tavu {

// A change returns false when nothing was written; the user has then been told why.
class TemplateEditor {
public:
    explicit TemplateEditor(const Installation& installation)
        : installation_(installation), templates_(installation.InstallPath) {}

    const Templates& Stored() const { return templates_; }

    // Nothing when the template is gone.
    std::optional<SaveTemplate> Select(const QString& name);
    const QString& SelectedName() const { return SelectedTemplateName; }

    bool Add(const SaveTemplate& added);
    bool ChangeSelected(const SaveTemplate& changed);
    bool DeleteSelected();

private:
    bool IsFree(const QString& name) const;

    const Installation& installation_;
    Templates templates_;
    QString SelectedTemplateName;
    bool SelectedTemplateInMenu = false;
};

}  // namespace tavu
