#include "platform/dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

#include "platform/paths.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

// What fits on the screen that a dialog is to open on, wanting the given size.
QSize WithinScreen(const QWidget& dialog, QSize wanted) {
    constexpr double kMostOfScreen = 0.9;
    const QWidget* owner = dialog.parentWidget();
    const QScreen* screen = owner ? owner->screen() : QApplication::primaryScreen();
    return screen ? wanted.boundedTo(screen->availableSize() * kMostOfScreen) : wanted;
}

// A message box whose lines are names and paths: it never breaks one, since a path cut at a blank or in a
// word reads as two. A line too long for the widest box gives up its middle instead.
class UnbrokenLinesBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void SetLines(const QString& text) {
        ensurePolished();  // the fonts and margins that the box will be shown with
        const QStringList lines = text.split('\n');
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        const QFontMetrics metrics = label ? label->fontMetrics() : fontMetrics();
        // A first guess of the room beside the icon; the laid-out box then tells what it really takes,
        // which depends on the style's icon and margins, not on the font.
        int room = WidestBox() - kRoomForIcon * metrics.height();
        for (int attempt = 0; attempt < 2; ++attempt) {
            QStringList shown;
            int widest = 0;
            for (const QString& line : lines) {
                shown << metrics.elidedText(line, Qt::ElideMiddle, room);
                widest = std::max(widest, metrics.horizontalAdvance(shown.last()));
            }
            // The box wraps its text when it grows wide; a label that is wide enough for each line never has
            // to.
            if (label) label->setMinimumWidth(widest + Slack(*label));
            setText(shown.join('\n'));
            if (!label || !layout()) return;
            layout()->activate();
            const int excess = layout()->totalMinimumSize().width() - WidestBox();
            if (excess <= 0) return;
            room = widest - excess;
        }
    }

private:
    // The label's own margins, and a character for the rounding of the text's layout, which breaks a line
    // that fits only to the pixel.
    static int Slack(const QLabel& label) {
        const QMargins margins = label.contentsMargins();
        return margins.left() + margins.right() + 2 * label.margin() + label.fontMetrics().averageCharWidth();
    }

    static constexpr int kRoomForIcon = 6;  // in lines of text, for the icon and the margins beside the text

    // The widest that the box makes itself before it breaks lines anywhere.
    int WidestBox() const {
        constexpr int kSmallScreen = 1024;
        constexpr int kRoomAround = 480;
        constexpr int kMostWidth = 1000;
        const QScreen* screen = QApplication::screenAt(QCursor::pos());
        if (!screen) screen = QApplication::primaryScreen();
        const int width = screen ? screen->availableSize().width() : kSmallScreen;
        return width <= kSmallScreen ? width : std::min(width - kRoomAround, kMostWidth);
    }
};

// While a dialog waits for the user, over a step that shows the busy cursor.
class OrdinaryCursor {
public:
    OrdinaryCursor() : over_busy_(QApplication::overrideCursor() != nullptr) {
        if (over_busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    OrdinaryCursor(const OrdinaryCursor&) = delete;
    OrdinaryCursor& operator=(const OrdinaryCursor&) = delete;
    ~OrdinaryCursor() {
        if (over_busy_) QApplication::restoreOverrideCursor();
    }

private:
    const bool over_busy_;
};

int RunMessageBox(QMessageBox::Icon icon, const QString& text, const QString& title,
                  QMessageBox::StandardButtons buttons = QMessageBox::Ok, bool lines_unbroken = false) {
    UnbrokenLinesBox box(icon, title.isEmpty() ? QApplication::applicationName() : title, {}, buttons,
                         WindowInUse());
    box.setTextFormat(Qt::PlainText);
    if (lines_unbroken) {
        box.SetLines(text);
    } else {
        box.setText(text);
    }
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    const OrdinaryCursor waiting_for_the_user;
    return box.exec();
}

// Large enough for a long name beside its size, type and date, each read whole: the dialog's own first
// columns are too narrow for "195.3 KiB" and "JPEG image".
void GiveRoomToColumns(QFileDialog& dialog) {
    constexpr int kNameCharacters = 40;
    constexpr int kWidthInCharacters = 150;
    constexpr int kHeightInLines = 34;
    const QFontMetrics metrics = dialog.fontMetrics();
    dialog.resize(WithinScreen(
        dialog, {metrics.averageCharWidth() * kWidthInCharacters, metrics.lineSpacing() * kHeightInLines}));
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details) return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(metrics.averageCharWidth() * kNameCharacters / 4);
    header->resizeSection(0, metrics.averageCharWidth() * kNameCharacters);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// The names in a folder are shown as the program shows a name anywhere, each on one line.
class ShownNames : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return value.typeId() == QMetaType::QString ? ShownName(value.toString())
                                                    : QStyledItemDelegate::displayText(value, locale);
    }
};

// The folder of the last file or folder chosen in this program.
QString& LastChosenFolder() {
    static QString folder;
    return folder;
}

// A dialog that is given no folder, or one that is gone, starts where the user last chose something, else
// in the pictures folder: never in the folder that the program happened to be started in.
QString StartingFolder(const QString& folder) {
    for (const QString& candidate : {folder, LastChosenFolder()})
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) return candidate;
    const QString pictures = GetSystemPath("MIJN AFBEELDINGEN");
    return QFileInfo(pictures).isDir() ? pictures : HomeFolder();
}

// While a name is typed the dialog selects in its list whatever the name so far names: typing a path, each
// folder on the way. It lets go of one only while the name field has the keyboard, so after a window lost it
// for a moment such a folder stayed selected, and Open went into it instead of taking what was typed.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        LetGoOfFoldersOnTheWay();
        QFileDialog::accept();
    }

    // The list of completions holds the keyboard while it is up. Left up as the dialog went, it could take
    // with it the first key that the user meant for the window below.
    void done(int result) override {
        if (auto* name_field = findChild<QLineEdit*>("fileNameEdit"); name_field && name_field->completer())
            name_field->completer()->popup()->hide();
        QFileDialog::done(result);
    }

private:
    void LetGoOfFoldersOnTheWay() {
        const auto* name_field = findChild<QLineEdit*>("fileNameEdit");
        auto* list = findChild<QAbstractItemView*>("listView");
        if (!name_field || !list || name_field->text().isEmpty()) return;
        const QString name = name_field->text();
        QItemSelectionModel& selection = *list->selectionModel();
        const auto path_of = [](const QModelIndex& row) {
            return QDir::cleanPath(row.data(QFileSystemModel::FilePathRole).toString());
        };
        // What the field names: the typed path, or a selected file whose name the dialog wrote there itself.
        QStringList named{QDir::cleanPath(QFileInfo(directory(), name).absoluteFilePath())};
        for (const QModelIndex& row : selection.selectedRows())
            if (QFileInfo(path_of(row)).fileName() == name) named << path_of(row);
        for (const QModelIndex& row : selection.selectedRows()) {
            const QString path = path_of(row);
            const bool on_the_way = std::any_of(named.begin(), named.end(), [&](const QString& target) {
                return target != path && target.startsWith(path);
            });
            if (on_the_way) selection.select(row, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
    }
};

QString RunFileDialog(QFileDialog& dialog, const QList<FileFilter>& filters = {}) {
    QStringList name_filters;
    for (const FileFilter& filter : filters)
        name_filters << filter.name + " (" + filter.patterns.join(' ') + ')';
    if (!filters.isEmpty()) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(name_filters);
    }
    GiveRoomToColumns(dialog);
    dialog.setItemDelegate(new ShownNames(&dialog));
    const OrdinaryCursor waiting_for_the_user;
    if (dialog.exec() != QDialog::Accepted) return {};
    const QString chosen = dialog.selectedFiles().value(0);
    if (!chosen.isEmpty())
        LastChosenFolder() = dialog.fileMode() == QFileDialog::Directory ? chosen : GetFolderOfPath(chosen);
    return chosen;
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

void ShowErrorListing(const QString& text, const QString& title) {
    RunMessageBox(QMessageBox::Critical, text, title, QMessageBox::Ok, true);
}

void ShowInformationListing(const QString& text, const QString& title) {
    RunMessageBox(QMessageBox::Information, text, title, QMessageBox::Ok, true);
}

void ShowWarningListing(const QString& text, const QString& title) {
    RunMessageBox(QMessageBox::Warning, text, title, QMessageBox::Ok, true);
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
    const OrdinaryCursor waiting_for_the_user;
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString BrowseForFolder(QWidget* owner, const QString& title) {
    FileDialog dialog(owner, title, HomeFolder());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return WithoutSlash(RunFileDialog(dialog));
}

QString ChooseFileToOpen(QWidget* owner, const QString& title, const QString& folder,
                         const QList<FileFilter>& filters) {
    FileDialog dialog(owner, title, StartingFolder(folder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, filters);
}

QString ChooseProgram(QWidget* owner, const QString& title, const QString& filter_name) {
    return ChooseFileToOpen(owner, title, "/usr/bin", {{filter_name, {"*"}}});
}

QString ChooseFileToSave(QWidget* owner, const QString& title, const QString& proposed_path,
                         const FileFilter& filter) {
    FileDialog dialog(owner, title, StartingFolder(GetFolderOfPath(proposed_path)));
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
