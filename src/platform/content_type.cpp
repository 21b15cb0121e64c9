#include "platform/content_type.h"

#include <QMimeDatabase>

namespace tavu {

QString ContentTypeOfName(const QString& file_name, const QString& default_type) {
    const qsizetype dot = file_name.lastIndexOf('.');
    if (dot < 0) return default_type;
    const auto types = QMimeDatabase().mimeTypesForFileName("file" + file_name.sliced(dot));
    return types.isEmpty() ? default_type : types.first().name();
}

}  // namespace tavu
