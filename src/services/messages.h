// The questions and messages that more than one window needs.
#pragma once

#include <functional>
#include <optional>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "services/text.h"

namespace tavu {

// "The file ... already exists", with the name or path as it is to be shown.
Answer AskOverwrite(const QString& file);

// A question that may come up for every file of a run. After its first answer the user is asked, once,
// whether that answer applies to all files.
class RepeatedQuestion {
public:
    Answer Ask(const std::function<Answer()>& question);
    Answer AskOverwrite(const QString& file);

private:
    bool offered_ = false;
    std::optional<Answer> for_all_;
};

// The heading and below it the first of the files, one a line.
QString FileListing(Text heading, const QStringList& files, qsizetype most_shown);
// One message for all the files that a job failed on; none when there are none.
void ReportFiles(Text heading, const QStringList& files, Text title = Text::ErrorTitle);
// The same for failures of several kinds, each list under its own heading.
void ReportFiles(const QList<std::pair<Text, QStringList>>& listings, Text title = Text::ErrorTitle);
// Files that a job left out of what it wrote all the same.
void WarnOfFiles(Text heading, const QStringList& files, Text title);
void ShowFileNotSaved(const QString& path);
// What went wrong, in the chosen language: for a file, which one and why.
QString FailureText(const std::exception& failure);
// Why a file could not be used, as a clause: "the disk is full".
QString ReasonText(FileError::Cause cause);
// The last stop of a failure that no command handled.
void TellFailure(const std::exception& failure);
void ShowPictureNotSaved();
void ShowMailFolderBusy();
// The field is named by the text of its label.
void ShowEmptyField(Text label);

// Tells the user, under this message, when the name holds a character that a file name must not.
bool IsValidFileName(const QString& name, const QString& message);

}  // namespace tavu
