#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/paths.h"
#include "platform/system_paths.h"

namespace tavu {
namespace {

int RunMessageBox(QMessageBox::Icon icon, const QString& text, const QString& title,
                  QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, title.isEmpty() ? QApplication::applicationName() : title, {}, buttons,
                    WindowInUse());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    return box.exec();
}

QString RunFileDialog(QFileDialog& dialog, const QList<FileFilter>& filters = {}) {
    QStringList name_filters;
    for (const FileFilter& filter : filters)
        name_filters << filter.name + " (" + filter.patterns.join(' ') + ')';
    if (!filters.isEmpty()) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(name_filters);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

void ShowMessage(const QString& text, const QString& title) {
    RunMessageBox(QMessageBox::NoIcon, text, title);
}

void ShowInformation(const QString& text, const QString& title) {
    RunMessageBox(QMessageBox::Information, text, title);
}

void ShowError(const QString& text, const QString& title) {
    RunMessageBox(QMessageBox::Critical, text, title);
}

bool AskYesNo(const QString& text, const QString& title) {
    return RunMessageBox(QMessageBox::NoIcon, text, title, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

Answer AskYesNoCancel(const QString& text, const QString& title) {
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (RunMessageBox(QMessageBox::NoIcon, text, title, buttons)) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

QString InputBox(const QString& prompt, const QString& title, const QString& proposal) {
    constexpr int kLeastWidth = 380;
    QInputDialog dialog(WindowInUse());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposal);
    dialog.resize(dialog.sizeHint().expandedTo({kLeastWidth, 0}));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString BrowseForFolder(QWidget* owner, const QString& title) {
    QFileDialog dialog(owner, title, HomeFolder());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return WithoutSlash(RunFileDialog(dialog));
}

QString ChooseFileToOpen(QWidget* owner, const QString& title, const QString& folder,
                         const QList<FileFilter>& filters) {
    QFileDialog dialog(owner, title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, filters);
}

QString ChooseProgram(QWidget* owner, const QString& title, const QString& filter_name) {
    return ChooseFileToOpen(owner, title, "/usr/bin", {{filter_name, {"*"}}});
}

QString ChooseFileToSave(QWidget* owner, const QString& title, const QString& proposed_path,
                         const FileFilter& filter) {
    QFileDialog dialog(owner, title, GetFolderOfPath(proposed_path));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(GetFileName(proposed_path));
    return RunFileDialog(dialog, {filter});
}

QWidget* WindowInUse() {
    QWidget* const dialog = QApplication::activeModalWidget();
    return dialog ? dialog : QApplication::activeWindow();
}

}  // namespace tavu
