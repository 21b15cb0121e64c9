#include "saveas/save_template.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/widgets.h"
#include "recordfile/lees_schrijf.h"
#include "services/language.h"
#include "services/product.h"

namespace tavu {
namespace {

constexpr const char* kSection = "[TEMPLATES]";

Values Columns(const SaveTemplate& t) {
    return Values::FromOne({Literal(t.TemplateName), t.TemplateFileType == PictureType::Jpeg ? 1 : 2,
                            t.JpegQuality, t.KeepOriginalSize ? 1 : 2, Literal(t.TargetWidth),
                            Literal(t.TargetHeight), t.KeepAspectRatio, Literal(t.FileNameSuffix),
                            t.ShowInContextMenu, t.AskBeforeOverwrite});
}

LeesSchrijf StoreAskingFor(const QString& name) {
    LeesSchrijf store;
    store.Match = {"INCL", Literal(name), kEof};
    store.MatchUCase = "UCASE";
    return store;
}

QList<SaveTemplate> Read(LeesSchrijf store, const QString& path) {
    store.LeesN(path, kSection, store.LeesArray, "SSR", "MultiVar", "EOR", "more");
    QList<SaveTemplate> templates;
    for (int row = 1; !store.MultiVar[1][row].IsEnd(); ++row) {
        const auto column = [&](int number) { return store.MultiVar.at(number).At(row); };
        templates.append({.TemplateName = column(1).Text(),
                          .TemplateFileType = column(2).IsOne() ? PictureType::Jpeg : PictureType::Bitmap,
                          .JpegQuality = column(3).ToInt(),
                          .KeepOriginalSize = column(4).IsOne(),
                          .TargetWidth = column(5).Text(),
                          .TargetHeight = column(6).Text(),
                          .KeepAspectRatio = column(7).IsOne(),
                          .FileNameSuffix = column(8).Text(),
                          .ShowInContextMenu = column(9).IsOne(),
                          .AskBeforeOverwrite = column(10).IsOne()});
    }
    return templates;
}

}  // namespace

QList<SaveTemplate> Templates::All() const { return Read(LeesSchrijf(), path_); }

QStringList Templates::Names() const {
    QStringList names;
    for (const SaveTemplate& stored : All()) names << stored.TemplateName;
    return names;
}

QStringList Templates::NamesInMenu() const {
    QStringList names;
    for (const SaveTemplate& each : All()) {
        if (each.ShowInContextMenu) names << each.TemplateName;
    }
    return names;
}

std::optional<SaveTemplate> Templates::Find(const QString& name) const {
    const QList<SaveTemplate> found = Read(StoreAskingFor(name), path_);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

bool Templates::Add(const SaveTemplate& added) {
    LeesSchrijf store(ProductHeader());
    store.SData = Columns(added);
    return store.SchrijfN(path_, kSection, "AAN");
}

bool Templates::Change(const QString& name, const SaveTemplate& changed) {
    LeesSchrijf store = StoreAskingFor(name);
    store.SData = Columns(changed);
    return store.VervangN(path_, kSection, "SSR");
}

bool Templates::Remove(const QString& name) {
    return StoreAskingFor(name).VerwijderN(path_, kSection, "SSR", "1");
}

void LoadTemplateNames(const Templates& templates, QComboBox& list) {
    list.clear();
    AddNames(list, templates.Names());
}

void LoadTemplateNames(const Templates& templates, QListWidget& list) {
    list.clear();
    AddNames(list, templates.Names());
}

void FillTemplateCombo(const Templates& templates, Settings& settings, QComboBox& list) {
    LoadTemplateNames(templates, list);
    const QString preferred = settings.MailTemplate();
    const int found = preferred.isEmpty() ? -1 : FindName(list, preferred);
    if (found < 0 && !preferred.isEmpty()) settings.SetMailTemplate({});
    list.insertItem(0, Tr(Text::NoTemplate));
    list.setCurrentIndex(found + 1);
}

QString ChosenTemplateName(const QComboBox& list) {
    return list.currentIndex() > 0 ? ChosenName(list) : QString();
}

QString QualityCaption(int quality) { return Tr(Text::Quality) + " (" + QString::number(quality) + "):"; }

}  // namespace tavu
