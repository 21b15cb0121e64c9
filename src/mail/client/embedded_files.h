// Makes an HTML text refer to the files that travel with it.
#pragma once

#include <QString>

namespace tavu {

// The file name itself, unless it holds characters that an identifier or a URL cannot.
QString ContentId(const QString& file_name);

// Turns every attribute value that names the file into a "cid:" reference. True when there was one.
bool EmbedFile(QString& html, const QString& file_name);

}  // namespace tavu
