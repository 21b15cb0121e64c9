// Message boxes and the standard dialogs. All are modal and stand over the window that is in use.
// Texts are shown as they are, never as markup.
#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace tavu {

// Without a title a box carries the program's name.
void ShowMessage(const QString& text, const QString& title = {});
void ShowInformation(const QString& text, const QString& title);
void ShowError(const QString& text, const QString& title);
// For a heading over lines of names or paths: no line is broken.
void ShowErrorListing(const QString& text, const QString& title);
void ShowInformationListing(const QString& text, const QString& title);
// Something was left out of work that was done all the same.
void ShowWarningListing(const QString& text, const QString& title);

enum class Answer { Yes, No, Cancel };
// Closing the box means No, or Cancel where that is offered.
bool AskYesNo(const QString& text, const QString& title);
Answer AskYesNoCancel(const QString& text, const QString& title);

// The functions below return an empty text when the user cancels.
QString InputBox(const QString& prompt, const QString& title, const QString& proposal = {});

// The folder comes without a slash.
QString BrowseForFolder(QWidget* owner, const QString& title);

struct FileFilter {
    QString name;          // as shown
    QStringList patterns;  // "*.jpg"
};

// Without a folder, or with one that is gone, the dialog starts in the folder of the last choice made in
// this program, else in the pictures folder.
QString ChooseFileToOpen(QWidget* owner, const QString& title, const QString& folder,
                         const QList<FileFilter>& filters);
// Starts where the system keeps its programs.
QString ChooseProgram(QWidget* owner, const QString& title, const QString& filter_name);
// Does not ask about an existing file: the caller does, once it has added the extension.
QString ChooseFileToSave(QWidget* owner, const QString& title, const QString& proposed_path,
                         const FileFilter& filter);

// The open dialog or else the active window; null when there is neither.
QWidget* WindowInUse();

}  // namespace tavu
