#include "saveas/apply_template.h"

#include <QHash>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

#include "picture/decoder.h"
#include "picture/scaled_copies.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "platform/text_coding.h"
#include "saveas/target_size.h"
#include "services/language.h"

namespace tavu {
namespace {

bool template_busy = false;

// One for each name, all different.
QStringList OutputNames(const SaveTemplate& recipe, const QStringList& names, const QString& source_folder,
                        const QString& target_folder) {
    QStringList outputs;
    for (const QString& name : names) outputs << OutputName(recipe, name);

    QHash<QString, qsizetype> owners;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A photo that is rewritten in place keeps its name, or an earlier one would destroy it unread.
        const bool in_place = StampOf(source_folder + names[i]) == StampOf(target_folder + outputs[i]);
        if (in_place || !owners.contains(outputs[i])) owners[outputs[i]] = i;
    }
    const auto is_taken = [&](const QString& name) {
        return owners.contains(name) || NameIsTaken(target_folder + name);
    };
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (owners[outputs[i]] == i) continue;
        outputs[i] = FreeName(outputs[i], is_taken);
        owners[outputs[i]] = i;
    }
    return outputs;
}

// Within one folder the output of "a.jpg" may replace the photo "a_small.jpg", so that one must be read
// first. In a chain of such photos each name is longer than the one before.
void PutReplacedPhotosFirst(const SaveTemplate& recipe, QStringList& names) {
    if (recipe.FileNameSuffix.isEmpty()) return;
    QSet<QString> outputs;
    for (const QString& name : names) outputs << OutputName(recipe, name);
    const auto urgency = [&](const QString& name) { return outputs.contains(name) ? name.size() : 0; };
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return urgency(a) > urgency(b); });
}

Answer AskEnlarge(const QString& name, QSize own, QSize target) {
    const QString text = Tr(Text::ThePhoto) + ' ' + ShownName(name) + ' ' + Tr(Text::HasResolution) + ' ' +
                         SizeText(own) + ".\n" + Tr(Text::EnlargeQuestion) + " (" + SizeText(target) + ") ?";
    return AskYesNo(text, Tr(Text::EnlargeTitle)) ? Answer::Yes : Answer::No;
}

// One template applied to one photo or to many.
class TemplateRun {
public:
    enum class Photos { One, Many };

    TemplateRun(const SaveTemplate& recipe, Photos photos) : recipe_(recipe), photos_(photos) {
        if (recipe.KeepOriginalSize) return;
        target_size_ = TypedSize{recipe.TargetWidth, recipe.TargetHeight}.Checked();
        outcome.stopped = !target_size_;
    }

    void Apply(const QString& source, const QString& folder, const QString& name) {
        if (!MayWrite(folder, name)) return;
        try {
            if (!IsPlainFileName(name)) throw std::invalid_argument("The suffix leads out of the folder");
            Write(source, folder + name);
            outcome.written << name;
        } catch (const UnreadablePicture&) {
            outcome.unreadable << GetFileName(source);
        } catch (const std::exception&) {
            outcome.failed << name;
            outcome.write_failed = true;
        }
    }

    JobOutcome outcome;

private:
    Answer Ask(RepeatedQuestion& repeated, const std::function<Answer()>& question) const {
        return photos_ == Photos::Many ? repeated.Ask(question) : question();
    }

    bool MayWrite(const QString& folder, const QString& name) {
        if (!recipe_.AskBeforeOverwrite || !NameIsTaken(folder + name)) return true;
        const Answer answer = Ask(overwrite_answer_, [&] { return AskOverwrite(name); });
        outcome.stopped = answer == Answer::Cancel;
        return answer == Answer::Yes;
    }

    QSize SizeFor(const QString& source) {
        const QSize own = PictureDecoder(source).TrueSize();
        const QSize target = target_size_.value_or(own);
        if (target.width() <= own.width() || target.height() <= own.height()) return target;
        const Answer answer =
            Ask(EnlargeAnswer, [&] { return AskEnlarge(GetFileName(source), own, target); });
        return answer == Answer::Yes ? target : own;
    }

    void Write(const QString& source, const QString& target) {
        const bool jpeg = recipe_.TemplateFileType == PictureType::Jpeg;
        const auto routine = recipe_.KeepAspectRatio ? (jpeg ? ScaleToFitJpeg : ScaleToFitBitmap)
                                                     : (jpeg ? StretchToJpeg : StretchToBitmap);
        routine(source, target, SizeText(SizeFor(source)), recipe_.JpegQuality);
    }

    SaveTemplate recipe_;
    Photos photos_;
    std::optional<QSize> target_size_;  // nothing: every photo's own
    RepeatedQuestion overwrite_answer_;
    RepeatedQuestion EnlargeAnswer;
};

}  // namespace

QString OutputName(const SaveTemplate& recipe, const QString& name) {
    const bool jpeg = recipe.TemplateFileType == PictureType::Jpeg;
    return ReplaceExtension(name, recipe.FileNameSuffix) + (jpeg ? ".jpg" : ".bmp");
}

JobOutcome ApplyTemplateToPhoto(const SaveTemplate& recipe, const QString& photo,
                                const std::optional<QString>& output_name) {
    const QScopedValueRollback busy(template_busy, true);
    YieldToEventLoop();
    const BusyCursor working;
    TemplateRun run(recipe, TemplateRun::Photos::One);
    const QString name = output_name.value_or(OutputName(recipe, GetFileName(photo)));
    if (!run.outcome.stopped) run.Apply(photo, GetFolderOfPath(photo), name);
    return run.outcome;
}

bool TemplateBusy() { return template_busy; }

JobOutcome ApplyTemplateToFolder(const SaveTemplate& recipe, const QString& source_folder,
                                 const QString& target_folder, Progress& progress) {
    const QString from = WithSlash(source_folder);
    const QString into = WithSlash(target_folder);
    QStringList names = ListPictures(from);
    if (StampOf(from) == StampOf(into)) PutReplacedPhotosFirst(recipe, names);
    const QStringList outputs = OutputNames(recipe, names, from, into);
    progress.Begin(names.size());

    TemplateRun run(recipe, TemplateRun::Photos::Many);
    for (qsizetype i = 0; i < names.size() && !run.outcome.stopped; ++i) {
        progress.ShowFile(names[i]);
        run.outcome.stopped = progress.ShouldStop(Text::StopProcessingQuestion);
        if (!run.outcome.stopped) run.Apply(from + names[i], into, outputs[i]);
        if (!run.outcome.stopped) progress.Step();
    }
    return run.outcome;
}

}  // namespace tavu
