#include "services/settings.h"

#include <algorithm>

#include "recordfile/lees_schrijf.h"
#include "services/product.h"

namespace tavu {
namespace {

const QString kNoTemplate = "geen";

// A pair of option buttons is stored as the number of the chosen one.
int FirstIf(bool first) { return first ? 1 : 2; }

}  // namespace

QString Settings::MailTemplate() const {
    const QString name = Read(kEmail, "SJABLOON").Text();
    return name.compare(kNoTemplate, Qt::CaseInsensitive) == 0 ? QString() : name;
}

bool Settings::SetMailTemplate(const QString& name) {
    return Write(kEmail, "SJABLOON", {Literal(name.isEmpty() ? kNoTemplate : name)});
}

Confirmations Settings::AskBefore() const {
    const Record record = ReadRecord(kConfirmation, kConfirmation);
    return {record.Column(2).IsOne(), record.Column(3).IsOne(), record.Column(4).IsOne()};
}

bool Settings::SetAskBefore(const Confirmations& ask) {
    return Write(kConfirmation, kConfirmation, {ask.deleting, ask.editing, ask.printing});
}

SaveAsChoices Settings::LastSaveAs() const {
    const Record record = ReadRecord(kSaveAs, kSaveAs);
    if (record.values.size() < 12) return {};
    return {.use_template = record.Column(2).IsOne(),
            .template_name = record.Column(3).Text(),
            .file_type = record.Column(4).IsOne() ? PictureType::Bitmap : PictureType::Jpeg,
            .quality = std::clamp(record.Column(5).ToInt(), 1, 100),
            .keep_size = record.Column(6).IsOne(),
            .width = std::max(record.Column(7).ToInt(), 0),
            .height = std::max(record.Column(8).ToInt(), 0),
            .keep_ratio = record.Column(9).IsOne(),
            .whole_folder = record.Column(10).IsOne(),
            .as_collection = !record.Column(11).IsOne(),
            .zoom_index = std::clamp(record.Column(12).ToInt(), 0, 4)};
}

bool Settings::SetLastSaveAs(const SaveAsChoices& choices) {
    return Write(kSaveAs, kSaveAs,
                 {FirstIf(choices.use_template), Literal(choices.template_name),
                  FirstIf(choices.file_type == PictureType::Bitmap), choices.quality,
                  FirstIf(choices.keep_size), choices.width, choices.height, choices.keep_ratio,
                  choices.whole_folder, FirstIf(!choices.as_collection), choices.zoom_index});
}

QString Settings::KeyOf(Verb verb) {
    constexpr std::array kKeys{"OPSLAANALS", "OPENENMETTAVU", "ACHTERGROND", "EMAIL", "SLIDESHOW"};
    return kKeys.at(static_cast<size_t>(verb));
}

Record Settings::ReadRecord(const char* section, const QString& key) const {
    LeesSchrijf store;
    store.Match = {"INCL", Literal(key), kEof};
    store.LeesN(path_, section, store.LeesArray, "SSR", "SingleVar", "EOR", "1");
    return {.values = store.LeesArray.UpToEnd().value()};
}

// A file of an older build may lack the record, its section or the file itself: they are then written
// whole. Any other failure is told, once.
bool Settings::Write(const char* section, const QString& key, const QList<Value>& values) {
    std::optional<StoreError> failure;
    LeesSchrijf store(ProductHeader(), [&](const StoreError& error) { failure = error; });
    store.Match = {"INCL", Literal(key), kEof};
    store.SData = Values::FromOne(QList<Value>(1) + values);
    if (store.VervangN(path_, section, "SSR")) return true;
    if (failure && failure->fault != Fault::NoMatch) {
        ReportFileError(*failure);
        return false;
    }

    QList<Value> record{Literal(key)};
    for (const Value& value : values) record << (value.IsUnset() ? Literal({}) : value);
    LeesSchrijf writer(ProductHeader());
    writer.SData = Values::FromOne(record);
    return writer.SchrijfN(path_, section, "");
}

}  // namespace tavu
