// Content types, from the desktop's MIME database.
#pragma once

#include <QString>

namespace tavu {

// By the extension alone; the default for one that the database does not know.
QString ContentTypeOfName(const QString& file_name, const QString& default_type);

}  // namespace tavu
