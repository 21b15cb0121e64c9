// Who we are and where we can be found.
#pragma once

#include <QString>

#include "recordfile/header.h"

namespace tavu {

inline const QString kMakerSite = QStringLiteral("https://kestrane.example");
inline const QString kProductSite = QStringLiteral("https://tavu.kestrane.example");
inline const QString kLanguagesSite = QStringLiteral("https://tavu.kestrane.example/languages");
inline const QString kSupportAddress = QStringLiteral("support@kestrane.example");
inline const QString kSupportSignature = QStringLiteral("Kestrane Support");

inline const QString kCollectionExtension = QStringLiteral(".Tavu");

// The header of every record file that we make.
inline RecordFileHeader ProductHeader() { return {"Tavu", "Kestrane", "1.0.0"}; }

}  // namespace tavu
