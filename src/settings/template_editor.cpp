#include "settings/template_editor.h"

#include "saveas/target_size.h"
#include "services/language.h"
#include "services/messages.h"
#include "settings/desktop_choices.h"

namespace tavu {
namespace {

bool IsUsable(const SaveTemplate& typed) {
    if (!IsValidFileName(typed.FileNameSuffix, Tr(Text::InvalidSuffix))) return false;
    if (typed.TemplateName.trimmed().isEmpty()) {
        ShowError(Tr(Text::TemplateNameMissing), Tr(Text::EmptyFieldTitle));
        return false;
    }
    return typed.KeepOriginalSize || TypedSize{typed.TargetWidth, typed.TargetHeight}.Checked();
}

}  // namespace

std::optional<SaveTemplate> TemplateEditor::Select(const QString& name) {
    auto found = templates_.Find(name);
    SelectedTemplateName = found ? found->TemplateName : name;
    SelectedTemplateInMenu = found && found->ShowInContextMenu;
    return found;
}

bool TemplateEditor::Add(const SaveTemplate& added) {
    if (!IsUsable(added) || !IsFree(added.TemplateName) || !templates_.Add(added)) return false;
    if (added.ShowInContextMenu) ChangeVerbs([&] { AddTemplateVerb(installation_, added.TemplateName); });
    return true;
}

bool TemplateEditor::ChangeSelected(const SaveTemplate& changed) {
    const bool renamed = changed.TemplateName.compare(SelectedTemplateName, Qt::CaseInsensitive) != 0;
    if (!IsUsable(changed) || (renamed && !IsFree(changed.TemplateName))) return false;
    if (!templates_.Change(SelectedTemplateName, changed)) return false;

    if (renamed || SelectedTemplateInMenu != changed.ShowInContextMenu) {
        ChangeVerbs([&] {
            if (SelectedTemplateInMenu) RemoveTemplateVerb(SelectedTemplateName);
            if (changed.ShowInContextMenu) AddTemplateVerb(installation_, changed.TemplateName);
        });
    }
    SelectedTemplateName = changed.TemplateName;
    SelectedTemplateInMenu = changed.ShowInContextMenu;
    return true;
}

bool TemplateEditor::DeleteSelected() {
    if (!templates_.Remove(SelectedTemplateName)) return false;
    if (SelectedTemplateInMenu) ChangeVerbs([&] { RemoveTemplateVerb(SelectedTemplateName); });
    return true;
}

bool TemplateEditor::IsFree(const QString& name) const {
    if (!templates_.Find(name)) return true;
    ShowError(Tr(Text::TemplateExists), Tr(Text::TemplateExistsTitle));
    return false;
}

}  // namespace tavu
