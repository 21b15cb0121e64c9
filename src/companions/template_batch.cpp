#include "companions/template_batch.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "saveas/apply_template.h"
#include "saveas/target_size.h"
#include "services/context_menu.h"
#include "services/language.h"

namespace tavu {

void TemplateBatch::Run(const QueuedJob& job) {
    const auto recipe = UsableTemplate(job.template_name);
    if (!recipe) return;
    outcome_ += ApplyTemplateToPhoto(*recipe, job.photo, ClaimOutputName(*recipe, job.photo));
}

// What is wrong with a template is said once, not for each of fifty photos.
std::optional<SaveTemplate> TemplateBatch::UsableTemplate(const QString& name) {
    if (refused_templates_.contains(name)) return std::nullopt;
    auto recipe = templates_.Find(name);
    if (!recipe) {
        ShowError(Tr(Text::TemplateGone), Tr(Text::TemplateGoneTitle));
        RemoveTemplateVerb(name);
    } else if (recipe->KeepOriginalSize || TypedSize{recipe->TargetWidth, recipe->TargetHeight}.Checked()) {
        return recipe;
    }
    refused_templates_ << name;
    return std::nullopt;
}

// An output never takes the place of another photo's output, nor of a photo that still waits for its turn.
QString TemplateBatch::ClaimOutputName(const SaveTemplate& recipe, const QString& photo) {
    const QString folder = GetFolderOfPath(photo);
    const auto is_anothers = [&](const QString& path) {
        const bool waits = std::ranges::count(queue_.Waiting(), path, &QueuedJob::photo) > 0;
        return photo_of_output_.value(path, waits ? path : photo) != photo;
    };
    QString name = OutputName(recipe, GetFileName(photo));
    if (is_anothers(folder + name)) {
        name = FreeName(name, [&](const QString& candidate) {
            return is_anothers(folder + candidate) || NameIsTaken(folder + candidate);
        });
    }
    photo_of_output_[folder + name] = photo;
    return name;
}

}  // namespace tavu
