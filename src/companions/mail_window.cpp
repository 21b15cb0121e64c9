#include "companions/mail_window.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <thread>

#include "platform/paths.h"
#include "platform/text_coding.h"
#include "services/controls.h"
#include "services/file_filters.h"
#include "services/language.h"
#include "services/messages.h"

namespace tavu {
namespace {

using namespace std::chrono_literals;

class Form1 : public QDialog {
public:
    explicit Form1(MailFolder& folder) : folder_(folder) {
        setObjectName("Form1");
        setWindowTitle(Tr(Text::WhichPhotosToEmail));
        LayOut();
        connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
        connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
        connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
        connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
        connect(File1, &QListWidget::itemSelectionChanged, this, &Form1::EnableButtons);
        connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
        Timer1->start(500ms);
        RefreshList();
    }

private:
    void LayOut() {
        auto* buttons = new QDialogButtonBox;
        buttons->addButton(Command1, QDialogButtonBox::AcceptRole);
        buttons->addButton(Command2, QDialogButtonBox::RejectRole);

        auto* layout = new QGridLayout(this);
        layout->addWidget(File1, 0, 0, 3, 1);
        layout->addWidget(Command3, 0, 1);
        layout->addWidget(Command4, 1, 1);
        layout->addWidget(buttons, 3, 0, 1, 2);
        layout->setRowStretch(2, 1);

        File1->setTextElideMode(Qt::ElideMiddle);
        File1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        File1->setFocus();
        Command3->setAutoDefault(false);
        Command4->setAutoDefault(false);
        Command1->setDefault(true);
        resize(fontMetrics().averageCharWidth() * 72, fontMetrics().height() * 20);
    }

    // Photos that later starts have copied in show up here.
    void Timer1_Timer() { RefreshList(); }

    void Command1_Click() {
        if (folder_.HandOver()) return accept();
        ShowError(Tr(Text::ProgramNotStarted) + ":\n" + ShownName(folder_.Viewer()), Tr(Text::ErrorTitle));
    }

    void Command2_Click() { reject(); }

    void Command3_Click() {
        const QString photo = ChooseFileToOpen(this, Tr(Text::AddPhotoTitle), {}, {PhotosFilter()});
        if (!photo.isEmpty() && !folder_.Add(photo)) ShowPhotoNotAdded(photo);
        RefreshList();
    }

    void Command4_Click() {
        folder_.Remove(names_.at(SelectedRow()));
        RefreshList();
    }

    void RefreshList() {
        if (const QStringList names = folder_.Photos(); names != names_) ShowNames(names);
        EnableButtons();
    }

    // The selection stays with its photo while others arrive, and in its place when the photo goes.
    void ShowNames(const QStringList& names) {
        qsizetype row = SelectedRow();
        if (row >= 0 && names.contains(names_[row])) row = names.indexOf(names_[row]);
        const int scrolled = File1->verticalScrollBar()->value();
        names_ = names;
        File1->clear();
        for (const QString& name : names) File1->addItem(ShownName(name));
        File1->doItemsLayout();
        File1->verticalScrollBar()->setValue(scrolled);
        File1->setCurrentRow(static_cast<int>(std::min(row, names.size() - 1)));
    }

    void EnableButtons() {
        Command1->setEnabled(!names_.isEmpty());
        Command4->setEnabled(SelectedRow() >= 0);
    }

    int SelectedRow() const { return File1->row(File1->selectedItems().value(0)); }

    QListWidget* File1 = Named<QListWidget>("File1");
    QPushButton* Command1 = NewButton("Command1", Text::Ok);
    QPushButton* Command2 = NewButton("Command2", Text::Cancel);
    QPushButton* Command3 = NewButton("Command3", Text::Add);
    QPushButton* Command4 = NewButton("Command4", Text::Delete);
    QTimer* Timer1 = Named<QTimer>("Timer1", this);

    MailFolder& folder_;
    QStringList names_;  // as listed
};

}  // namespace

void ShowMailWindow(MailFolder& folder) {
    if (Form1(folder).exec() != QDialog::Accepted) return;
    const QDeadlineTimer patience(30s);
    while (folder.ViewerIsStarting() && !patience.hasExpired()) std::this_thread::sleep_for(20ms);
}

void ShowPhotoNotAdded(const QString& photo) { ReportFiles(Text::PhotosNotAdded, {GetFileName(photo)}); }

}  // namespace tavu
