#include "settings/translation/phrase_walk.h"

#include "services/language.h"

namespace tavu {

int PhraseCount() { return static_cast<int>(LanguageTable().texts.size()); }

PhraseWalk::PhraseWalk(const Installation& installation, Translation wanted)
    : store_(installation.InstallPath),
      translation_(std::move(wanted)),
      SourcePhrases(ReadLanguage(installation.LanguageFolder, translation_.SourceLanguage).texts) {
    ResumeTranslation();
}

void PhraseWalk::ResumeTranslation() {
    const auto begun = store_.Find(translation_.SourceLanguage, translation_.TargetLanguage);
    if (!begun) return;
    translation_ = *begun;
    translated_ = store_.Phrases(translation_);
    CurrentPhrase = LastPhrase = std::max(static_cast<int>(translated_.size()), 1);
}

bool PhraseWalk::Forward(const QString& text) {
    if (!Store(text)) return false;
    if (!IsAtLast()) ++CurrentPhrase;
    LastPhrase = std::max(LastPhrase, CurrentPhrase);
    return true;
}

bool PhraseWalk::Back(const QString& text) {
    if (!text.isEmpty() && CurrentPhrase != LastPhrase && !Store(text)) return false;
    CurrentPhrase = std::max(CurrentPhrase - 1, 1);
    return true;
}

bool PhraseWalk::Store(const QString& text) {
    if (!store_.Store(translation_, CurrentPhrase, text, SourceText())) return false;
    if (translated_.size() < CurrentPhrase) translated_.resize(CurrentPhrase);
    translated_[CurrentPhrase - 1] = text;
    return true;
}

}  // namespace tavu
