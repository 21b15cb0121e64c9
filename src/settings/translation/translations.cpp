#include "settings/translation/translations.h"

#include <QHash>

#include "platform/safe_file.h"
#include "recordfile/lees_schrijf.h"
#include "services/product.h"

namespace tavu {
namespace {

// A translation has one record with the marker in place of a number and the translator in place of a text.
enum Column { kSource = 1, kTarget, kNumber, kText, kSourceText };
constexpr const char* kSettingsMarker = "INSTELLINGEN";

QList<Value> Languages(const Translation& translation) {
    return {Literal(translation.SourceLanguage), Literal(translation.TargetLanguage)};
}

LeesSchrijf StoreAskingFor(const QList<Value>& keys) {
    LeesSchrijf store;
    store.Match = Values::FromOne(keys);
    store.Match[0] = "1,2,3,4,5";
    store.MatchUCase = "UCASE";
    return store;
}

}  // namespace

std::optional<Translation> Translations::FirstFrom(const QString& source) const {
    return FirstOf(source, {});
}

std::optional<Translation> Translations::Find(const QString& source, const QString& target) const {
    return FirstOf(source, Literal(target));
}

QStringList Translations::Phrases(const Translation& translation) const {
    QHash<int, QString> texts;
    for (const Record& record : Read(Languages(translation))) {
        const int number = record.Column(kNumber).ToInt();
        if (!texts.contains(number)) texts[number] = record.Column(kText).Text();
    }
    QStringList phrases;
    for (int number = 1; texts.contains(number); ++number) phrases << texts[number];
    return phrases;
}

bool Translations::Store(const Translation& translation, int number, const QString& text,
                         const QString& source_text) {
    if (!Find(translation.SourceLanguage, translation.TargetLanguage) &&
        !Append(Languages(translation)
                << kSettingsMarker << Literal(translation.TranslatedBy) << Literal({}))) {
        return false;
    }
    QList<Value> phrase = Languages(translation) << Literal(QString::number(number));
    if (Read(phrase).isEmpty()) return Append(phrase << Literal(text) << Literal(source_text));

    LeesSchrijf store = StoreAskingFor(phrase);
    store.SData = Values::FromOne({{}, {}, {}, Literal(text)});
    return store.VervangN(path_, kAppendIndex, "SSR");
}

bool Translations::Export(const Translation& translation, const QString& file) const {
    const QList<Record> records = Read(Languages(translation));
    if (records.isEmpty()) return false;
    try {
        RecordFile exported(ProductHeader(), CreateFileKey(), RecordFile::Layout::Append);
        for (const Record& record : records) exported.Add(kAppendIndex, record);
        WriteFile(file, exported.Serialize());
        return true;
    } catch (const FileError&) {
        return false;
    } catch (const StoreError&) {
        return false;
    }
}

QList<Record> Translations::Read(const QList<Value>& keys) const {
    LeesSchrijf store = StoreAskingFor(keys);
    store.LeesN(path_, kAppendIndex, store.LeesArray, "SSR", "MultiVar", "EOR", "more");
    QList<Record> records;
    for (int row = 1; !store.MultiVar[kSource][row].IsEnd(); ++row) {
        Record& record = records.emplace_back();
        for (int column = kSource; column <= kSourceText; ++column) {
            record.values << store.MultiVar.at(column).At(row);
        }
    }
    return records;
}

std::optional<Translation> Translations::FirstOf(const QString& source, const Value& target) const {
    const QList<Record> found = Read({Literal(source), target, kSettingsMarker});
    if (found.isEmpty()) return std::nullopt;
    const Record& record = found.first();
    return Translation{record.Column(kSource).Text(), record.Column(kTarget).Text(),
                       record.Column(kText).Text()};
}

bool Translations::Append(const QList<Value>& columns) {
    LeesSchrijf store(ProductHeader());
    store.SData = Values::FromOne(columns);
    return store.SchrijfN(path_, kAppendIndex, "AAN");
}

}  // namespace tavu
