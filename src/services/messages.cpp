#include "services/messages.h"

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/text_coding.h"
#include "services/language.h"

namespace tavu {
namespace {

Text Reason(FileError::Cause cause) {
    switch (cause) {
        case FileError::Cause::NotFound: return Text::FileIsMissing;
        case FileError::Cause::DiskFull: return Text::FileDiskFull;
        case FileError::Cause::Denied: return Text::FileDenied;
        case FileError::Cause::CutOff: return Text::FileCutOff;
        case FileError::Cause::InTheWay: return Text::FileInTheWay;
        case FileError::Cause::Other: break;
    }
    return Text::FileOtherFault;
}

}  // namespace

Answer AskOverwrite(const QString& file) {
    return AskYesNoCancel(Tr(Text::TheFile) + ' ' + ShownName(file) + ' ' + Tr(Text::AlreadyExists) + '\n' +
                              Tr(Text::FileExistsQuestion),
                          Tr(Text::FileExistsTitle));
}

Answer RepeatedQuestion::Ask(const std::function<Answer()>& question) {
    if (for_all_) return *for_all_;
    const Answer answer = question();
    if (answer != Answer::Cancel && !std::exchange(offered_, true) &&
        AskYesNo(Tr(Text::ApplyToAllQuestion), Tr(Text::ApplyToAllTitle))) {
        for_all_ = answer;
    }
    return answer;
}

Answer RepeatedQuestion::AskOverwrite(const QString& file) {
    return Ask([&] { return tavu::AskOverwrite(file); });
}

QString FileListing(Text heading, const QStringList& files, qsizetype most_shown) {
    QStringList lines;
    for (const QString& file : files.mid(0, most_shown)) lines << ShownName(file);
    if (files.size() > most_shown) lines << Tr(Text::AndMoreFiles).arg(files.size() - most_shown);
    return Tr(heading) + ":\n" + lines.join('\n');
}

void ReportFiles(Text heading, const QStringList& files, Text title) {
    ReportFiles({{heading, files}}, title);
}

constexpr qsizetype kMostShownFiles = 15;

void ReportFiles(const QList<std::pair<Text, QStringList>>& listings, Text title) {
    QStringList parts;
    for (const auto& [heading, files] : listings) {
        if (!files.isEmpty()) parts << FileListing(heading, files, kMostShownFiles);
    }
    if (!parts.isEmpty()) ShowErrorListing(parts.join("\n\n"), Tr(title));
}

void WarnOfFiles(Text heading, const QStringList& files, Text title) {
    if (!files.isEmpty()) ShowWarningListing(FileListing(heading, files, kMostShownFiles), Tr(title));
}

void ShowFileNotSaved(const QString& path) {
    ShowError(Tr(Text::TheFile) + ": " + ShownName(path) + ' ' + Tr(Text::FileNotSaved),
              Tr(Text::ErrorTitle));
}

QString FailureText(const std::exception& failure) {
    if (const auto* page = dynamic_cast<const PageNotOpened*>(&failure))
        return Tr(Text::PageNotOpened) + '\n' + ShownName(page->Target());
    const auto* file = dynamic_cast<const FileError*>(&failure);
    if (!file) return Tr(Text::UnexpectedFailure);
    return Tr(Text::TheFile) + ' ' + ShownName(file->Path()) + ' ' + Tr(Text::FileNotUsable) + ": " +
           Tr(Reason(file->GetCause())) + '.';
}

QString ReasonText(FileError::Cause cause) { return Tr(Reason(cause)); }

void TellFailure(const std::exception& failure) { ShowError(FailureText(failure), Tr(Text::ErrorTitle)); }

void ShowPictureNotSaved() { ShowError(Tr(Text::PictureNotSaved), Tr(Text::PictureNotSavedTitle)); }

void ShowMailFolderBusy() { ShowError(Tr(Text::SelectionBusy), Tr(Text::SelectionBusyTitle)); }

void ShowEmptyField(Text label) {
    ShowError(Tr(Text::TheField) + ": \"" + Tr(label) + "\" " + Tr(Text::MustBeFilledIn),
              Tr(Text::EmptyFieldTitle));
}

bool IsValidFileName(const QString& name, const QString& message) {
    const QStringList forbidden{"\\", "/", ":", "*", "?", "<", ">", "|"};
    if (std::ranges::none_of(forbidden, [&](const QString& character) { return name.contains(character); })) {
        return true;
    }
    ShowError(message + '\n' + forbidden.join(' '), Tr(Text::InvalidFileNameTitle));
    return false;
}

}  // namespace tavu
