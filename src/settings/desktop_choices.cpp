#include "settings/desktop_choices.h"

#include "platform/registry.h"
#include "saveas/save_template.h"
#include "services/associations.h"
#include "services/language.h"
#include "services/messages.h"

namespace tavu {
namespace {

void ReportDesktopNotChanged() { ShowFileNotSaved(RegistryFile()); }

}  // namespace

bool SwitchLanguage(const Installation& installation, const QString& name) {
    if (name.isEmpty() || name.compare(LanguageTable().name, Qt::CaseInsensitive) == 0) return true;
    if (!Settings(installation.InstallPath).SetLanguage(name)) return false;
    ChangeVerbs([&] {
        for (const PictureType type : kPictureTypes) UpdateContextMenu(installation, {}, type, true);
    });
    LoadLanguage(installation);
    return true;
}

void UpdateDesktop(const Installation& installation, const std::set<PictureType>& types_to_open,
                   const std::set<Verb>& verbs) {
    const ContextMenu menu{verbs, Templates(installation.InstallPath).NamesInMenu()};
    bool changed = true;
    for (const PictureType type : kPictureTypes) {
        changed &= types_to_open.contains(type) ? TakeOver(installation, menu, type)
                                                : GiveBack(installation, menu, type);
    }
    if (!changed) ReportDesktopNotChanged();
}

void ChangeVerbs(const std::function<void()>& changes) {
    bool changed = false;
    {
        RegistryBatch batch;
        changes();
        changed = batch.Commit();
    }
    if (!changed) ReportDesktopNotChanged();
}

}  // namespace tavu
