#include "platform/application_settings.h"

#include "platform/registry.h"

namespace tavu {
namespace {

QString SectionKey(const QString& application, const QString& section) {
    return "HKEY_CURRENT_USER\\Software\\" + application + '\\' + section;
}

}  // namespace

std::optional<QString> GetSetting(const QString& application, const QString& section, const QString& key) {
    return ReadRegistry().Value(SectionKey(application, section), key);
}

void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    RegistryBatch batch;
    batch.Tree().CreateKey(SectionKey(application, section));
    batch.Tree().SetValue(SectionKey(application, section), key, value);
}

}  // namespace tavu
