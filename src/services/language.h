// The language files, and the table of texts that is in force in this process.
#pragma once

#include <QStringList>

#include "services/installation.h"
#include "services/text.h"

namespace tavu {

inline const QString kLanguageExtension = QStringLiteral(".lng");

struct Language {
    QString name;
    QString TranslatorName;
    QStringList texts;  // the first is slot 1
};

// The names of the folder's language files, without extension.
QStringList ListLanguages(const QString& folder);
// A missing file gives a language without texts.
Language ReadLanguage(const QString& folder, const QString& name);

const Language& LanguageTable();
void UseLanguage(Language language);
QString Tr(Text text);

// Puts the language of the settings in force. When its file is gone, the first one found takes its place,
// also in the settings, and the user is told. False when there is no language file at all.
bool LoadLanguage(const Installation& installation);
void ShowNoLanguageMessage();

}  // namespace tavu
