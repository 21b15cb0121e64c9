#include "services/language.h"

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/file_list.h"
#include "platform/text_coding.h"
#include "recordfile/lees_schrijf.h"
#include "services/messages.h"
#include "services/product.h"
#include "services/settings.h"

namespace tavu {
namespace {

constexpr qsizetype kMostTexts = 500;

Language language_table;

// Empty when there is none. The extension may be in any case.
QString LanguageFile(const QString& folder, const QString& name) {
    for (const QString& file : ListFiles(folder, {kLanguageExtension})) {
        if (file.chopped(kLanguageExtension.size()).compare(name, Qt::CaseInsensitive) == 0)
            return folder + file;
    }
    return {};
}

}  // namespace

QStringList ListLanguages(const QString& folder) {
    QStringList names = ListFiles(folder, {kLanguageExtension});
    for (QString& name : names) name.chop(kLanguageExtension.size());
    return names;
}

Language ReadLanguage(const QString& folder, const QString& name) {
    const QString path = LanguageFile(folder, name);
    Language language{.name = name};
    LeesSchrijf store;
    store.Match = {"1", "MatchVSRName", "VERTALER", kEof};
    if (!store.Lees(path, 1, "VSR", "SingleVar", "EOR")) return language;
    language.TranslatorName = store.LeesArray.Texts().value(0);

    store.Match = {"1", kEof};
    store.Lees(path, 1, "SSR", "SingleVar", "EOR");
    language.texts = store.LeesArray.Texts().mid(0, kMostTexts);
    return language;
}

const Language& LanguageTable() { return language_table; }

void UseLanguage(Language language) {
    UseStandardTexts(language.name);
    language_table = std::move(language);
    TellFailuresWith(TellFailure);
}

QString Tr(Text text) { return language_table.texts.value(static_cast<int>(text) - 1); }

bool LoadLanguage(const Installation& installation) {
    Settings settings(installation.InstallPath);
    QString name = settings.Language();
    if (LanguageFile(installation.LanguageFolder, name).isEmpty()) {
        const QStringList present = ListLanguages(installation.LanguageFolder);
        if (present.isEmpty()) return false;
        ShowInformation("The language: '" + ShownName(name) +
                            "' is deleted, that's why the first found language: '" +
                            ShownName(present.first()) +
                            "' is loaded! You can download more language files from: " + kLanguagesSite,
                        "Language file deleted!");
        name = present.first();
        settings.SetLanguage(name);
    }
    UseLanguage(ReadLanguage(installation.LanguageFolder, name));
    return true;
}

void ShowNoLanguageMessage() {
    ShowError(
        "There are no language files present. Tavu needs at least one language file to work properly. Please "
        "download one at: " +
            kLanguagesSite,
        "No language files present!");
}

}  // namespace tavu
