// The per-user settings of an application, kept in the registry.
#pragma once

#include <QString>

#include <optional>

namespace tavu {

std::optional<QString> GetSetting(const QString& application, const QString& section, const QString& key);
void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

}  // namespace tavu
