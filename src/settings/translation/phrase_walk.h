// The walk through the texts of one translation: where the user is, and what each step stores.
#pragma once

#include "services/installation.h"
#include "settings/translation/translations.h"

namespace tavu {

// The number of texts in the language in force, whichever language is translated from.
int PhraseCount();

class PhraseWalk {
public:
    // A translation that was begun before goes on at its last stored text, with the names it had then.
    PhraseWalk(const Installation& installation, Translation wanted);

    const Translation& Subject() const { return translation_; }
    const QStringList& Translated() const { return translated_; }

    int Current() const { return CurrentPhrase; }
    bool IsAtLast() const { return CurrentPhrase >= PhraseCount(); }
    QString SourceText() const { return SourcePhrases.value(CurrentPhrase - 1); }
    // Empty for a new text.
    QString StoredText() const { return translated_.value(CurrentPhrase - 1); }

    // Both stay where they are and return false when the text could not be stored.
    // Stores the text and moves on, unless this is the last.
    bool Forward(const QString& text);
    // Stores the text too, unless it is empty or this is the newest one reached.
    bool Back(const QString& text);
    void JumpTo(int phrase) { CurrentPhrase = phrase; }

    bool ExportTranslation(const QString& file) const { return store_.Export(translation_, file); }

private:
    void ResumeTranslation();
    bool Store(const QString& text);

    Translations store_;
    Translation translation_;
    QStringList SourcePhrases;
    QStringList translated_;
    int CurrentPhrase = 1;
    int LastPhrase = 1;  // the highest reached
};

}  // namespace tavu
