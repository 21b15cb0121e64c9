// Translate.dat, which keeps every translation that was begun, and the file that one of them is exported to.
#pragma once

#include "recordfile/values.h"

namespace tavu {

struct Translation {
    QString SourceLanguage;
    QString TargetLanguage;
    QString TranslatedBy;

    bool operator==(const Translation&) const = default;
};

// A translation is known by its two languages, in any case. Phrases are numbered from 1.
// A change returns false when nothing was stored; the store has then told the user.
class Translations {
public:
    explicit Translations(const QString& folder) : path_(folder + "Translate.dat") {}

    std::optional<Translation> FirstFrom(const QString& source) const;
    std::optional<Translation> Find(const QString& source, const QString& target) const;
    // Up to the first phrase that has not been translated.
    QStringList Phrases(const Translation& translation) const;

    // Adds the translation and the phrase as far as they are new, or else replaces the phrase's text.
    bool Store(const Translation& translation, int number, const QString& text, const QString& source_text);

    // False when the file was not written, which is for the caller to tell; an older file then stays.
    bool Export(const Translation& translation, const QString& file) const;

private:
    // The records that begin with these values, oldest first. An unset value stands for any.
    QList<Record> Read(const QList<Value>& keys) const;
    std::optional<Translation> FirstOf(const QString& source, const Value& target) const;
    bool Append(const QList<Value>& columns);

    QString path_;
};

}  // namespace tavu
