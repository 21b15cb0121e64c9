#include "mail/compose_window.h"

#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

#include "mail/client/smtp.h"
#include "mail/compose_rules.h"
#include "platform/dialog_keys.h"
#include "platform/text_coding.h"
#include "services/contacts.h"
#include "services/controls.h"
#include "services/file_sizes.h"
#include "services/messages.h"
#include "services/typed_text.h"
#include "settings/settings_dialog.h"

namespace tavu {
namespace {

QStringList PathsOf(const Attachments& attachments) {
    QStringList paths;
    for (const QString& name : attachments.names) paths << attachments.MailAttachmentFolder + name;
    return paths;
}

constexpr int kShownNames = 4;

// The attached names, a whole number of them above the bar that scrolls to the end of a long one. A text's
// own margin lies below its last line as well, where it would show the top of the next name, and the box
// would take that margin for a line that does not fit; so the room beside the names is kept around the
// text instead, and none below it.
class NamesBox : public QPlainTextEdit {
public:
    NamesBox() {
        setObjectName("Text4");
        const int margin = qRound(document()->documentMargin());
        document()->setDocumentMargin(0);
        setViewportMargins(margin, margin, margin, 0);
        setBackgroundRole(QPalette::Window);
        viewport()->setBackgroundRole(QPalette::Window);
    }

    void ShowNames(const QStringList& names) {
        setPlainText(names.join('\n'));
        FitRows();
    }

protected:
    void changeEvent(QEvent* event) override {
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitRows();
    }

private:
    // The box is as high as the first names as they are laid out: a name in another script is drawn in a
    // font of its own, whose line may be taller than the box's font says. The frame and the margin take
    // room too, and the box wants a pixel more than its lines to count the last of them as shown.
    void FitRows() {
        qreal rows = 0;
        int counted = 0;
        for (QTextBlock row = document()->begin(); row.isValid() && counted < kShownNames; row = row.next()) {
            rows += document()->documentLayout()->blockBoundingRect(row).height();
            ++counted;
        }
        rows += (kShownNames - counted) * RowHeight();
        setFixedHeight(qCeil(rows + 1) + viewportMargins().top() + contentsMargins().top() +
                       contentsMargins().bottom() + horizontalScrollBar()->sizeHint().height());
    }

    // A row without a name yet, laid out as the box lays out each of its rows.
    qreal RowHeight() const {
        QTextLayout row(QString(), document()->defaultFont());
        row.beginLayout();
        QTextLine line = row.createLine();
        line.setLeadingIncluded(true);
        row.endLayout();
        return line.height();
    }
};

class Form5 : public QDialog {
public:
    Form5(AppState& state, const Attachments& attachments, QWidget* parent)
        : QDialog(parent), state_(state), attachments_(attachments) {
        setObjectName("Form5");
        setWindowTitle(Tr(Text::ComposeTitle));
        LayOut();
        SetUpControls();
        Wire();
        Form_Load();
    }

    // Escape and the title bar's button. A message that is on its way cannot be called back.
    void reject() override {
        if (phase_ != Phase::Sending) QDialog::reject();
    }

private:
    enum class Phase { Ready, Sending, Ended };

    void LayOut() {
        auto* message = new QVBoxLayout;
        for (QWidget* control : std::initializer_list<QWidget*>{Label6, Text5, Label1, Text1, Label2, Text2,
                                                                Label3, Text3, Label5, Text4}) {
            message->addWidget(control);
        }
        auto* size = new QHBoxLayout;
        size->addWidget(Label7);
        size->addWidget(Label8, 1);
        message->addLayout(size);

        auto* contacts = new QVBoxLayout;
        contacts->addWidget(Label4);
        contacts->addWidget(List1);
        contacts->addWidget(Command3);
        auto* columns = new QHBoxLayout;
        columns->addLayout(message, 5);
        columns->addSpacing(fontMetrics().averageCharWidth());
        columns->addLayout(contacts, 3);

        auto* buttons = new QDialogButtonBox;
        buttons->addButton(Command1, QDialogButtonBox::AcceptRole);
        buttons->addButton(Command2, QDialogButtonBox::RejectRole);
        auto* foot = new QHBoxLayout;
        foot->addWidget(StatusBar1, 1);
        foot->addWidget(buttons);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(columns);
        layout->addSpacing(fontMetrics().height() / 2);
        layout->addLayout(foot);
        resize(fontMetrics().averageCharWidth() * 112, fontMetrics().height() * 34);
    }

    void SetUpControls() {
        // Enter goes from field to field, as in a form; the mail goes with the button, or with Ctrl+Enter.
        for (QLineEdit* field : {Text5, Text1, Text2}) MoveOnWithEnter(*field);
        Text3->setTabChangesFocus(true);
        Text4->setReadOnly(true);
        // One name a line, never broken: a long one can be scrolled to.
        Text4->setLineWrapMode(QPlainTextEdit::NoWrap);
        Text4->setFocusPolicy(Qt::ClickFocus);
        // The bar stays when no name is long, so that its room never shows part of a fifth name.
        Text4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        List1->setSelectionMode(QAbstractItemView::MultiSelection);
        List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        StatusBar1->setSizeGripEnabled(false);
        StatusBar1->addWidget(phase_panel_);
        StatusBar1->addWidget(progress_panel_);
        Command1->setDefault(true);
    }

    void Wire() {
        connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
        connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
        connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
        connect(List1, &QListWidget::itemSelectionChanged, this, &Form5::List1_Click);
        mailClient.Progress = [this](int percentage) { mailClient_Progress(percentage); };
        mailClient.SendSuccesful = [this] { mailClient_SendSuccesful(); };
        mailClient.SendFailed = [this](const QString& explanation) { mailClient_SendFailed(explanation); };
    }

    void Form_Load() {
        LoadContactsIntoList(Contacts(state_.installation.InstallPath), *List1);
        ShowAttachments();
        Text5->setText(state_.settings.EmailAddress());
        (Text5->text().isEmpty() ? Text5 : Text1)->setFocus();
    }

    void ShowAttachments() {
        QStringList shown;
        for (const QString& name : attachments_.names) shown << ShownName(name);
        Text4->ShowNames(shown);
        double files_kb = 0;
        for (const QString& path : PathsOf(attachments_)) files_kb += GetFileSizeKb(path);
        const double mail_kb = EstimateMailSizeKb(files_kb, attachments_.names.size());
        Label8->setText(FormatFileSizeKb(mail_kb));
        if (mail_kb <= kLargeMailKb) return;
        Label8->setText(Label8->text() + '!');
        QPalette warning = Label8->palette();
        warning.setColor(QPalette::WindowText, Qt::red);
        Label8->setPalette(warning);
    }

    void Command1_Click() {
        if (phase_ == Phase::Ended) {
            accept();
        } else if (!TidyTyped() && IsFilledIn(*Text5, Text::SenderAddress) &&
                   IsFilledIn(*Text1, Text::RecipientAddresses)) {
            Send();
        }
    }

    void Command2_Click() { reject(); }

    void Command3_Click() {
        ShowSettingsDialog(state_, SettingsMode::ContactsOnly, this);
        QStringList chosen_names;
        for (const QListWidgetItem* entry : List1->selectedItems()) chosen_names << ContactNamePart(*entry);

        // Typed recipients stay when no contact was chosen.
        const QSignalBlocker quiet(List1);
        LoadContactsIntoList(Contacts(state_.installation.InstallPath), *List1);
        Text5->setText(state_.settings.EmailAddress());
        if (chosen_names.isEmpty()) return;
        for (int row = 0; row < List1->count(); ++row) {
            List1->item(row)->setSelected(chosen_names.contains(ContactNamePart(*List1->item(row))));
        }
        List1_Click();
    }

    void List1_Click() {
        QStringList addresses;
        for (int row = 0; row < List1->count(); ++row) {
            if (List1->item(row)->isSelected()) addresses << ContactAddressPart(*List1->item(row));
        }
        Text1->setText(addresses.join(','));
    }

    // What would be sent otherwise than it shows is tidied and shown first, so that the next press sends
    // what the user saw.
    bool TidyTyped() {
        return TidyTypedTexts({{Text5, Text::SenderAddress},
                               {Text1, Text::RecipientAddresses},
                               {Text2, Text::Subject},
                               {Text3, Text::Message}});
    }

    static bool IsFilledIn(QLineEdit& box, Text label) {
        if (!box.text().trimmed().isEmpty()) return true;
        ShowEmptyField(label);
        box.setFocus();
        return false;
    }

    void Send() {
        phase_ = Phase::Sending;
        Command1->setEnabled(false);
        Command2->hide();
        Command3->setEnabled(false);
        phase_panel_->setText(Tr(Text::SendingEmail) + "...");

        mailClient.SetSMTPHostValidation(kNoHostCheck);
        mailClient.SetEmailAddressValidation(kAddressSyntax);
        mailClient.SetDelimiter(";");
        mailClient.SetSMTPHost(state_.settings.SmtpServer());
        mailClient.SetFrom(Text5->text());
        mailClient.SetRecipient(NormaliseRecipients(Text1->text()));
        mailClient.SetSubject(Text2->text());
        mailClient.SetMessage(MessageWithNote(Text3->toPlainText()));
        mailClient.SetAttachmentList(PathsOf(attachments_));
        mailClient.SetAsHTML(false);
        mailClient.SetUseAuthentication(false);
        mailClient.SetUsePopAuthentication(false);
        mailClient.send();
    }

    void mailClient_Progress(int percentage) {
        progress_panel_->setText(QString::number(percentage) + "% " + Tr(Text::PercentSent));
    }

    void mailClient_SendSuccesful() { EndAttempt(); }

    // The explanation may hold a server's own words, a line each.
    void mailClient_SendFailed(const QString& explanation) {
        QStringList lines;
        for (const QString& line : explanation.trimmed().split('\n')) lines << ShownName(line.trimmed());
        ShowMessage(explanation.startsWith('!') ? Tr(Text::SendFailed)
                                                : Tr(Text::SendFailedBecause) + ":\n" + lines.join('\n'));
        EndAttempt();
    }

    void EndAttempt() {
        phase_ = Phase::Ended;
        phase_panel_->clear();
        progress_panel_->clear();
        Command1->setText(WithoutMnemonic(Tr(Text::Ok)));
        Command1->setEnabled(true);
        Command1->setFocus();
    }

    AppState& state_;
    const Attachments& attachments_;
    Phase phase_ = Phase::Ready;
    SMTP mailClient;

    QLabel* Label6 = NewLabel("Label6", Text::SenderAddress);
    QLineEdit* Text5 = Named<QLineEdit>("Text5");
    QLabel* Label1 = NewLabel("Label1", Text::RecipientAddresses);
    QLineEdit* Text1 = Named<QLineEdit>("Text1");
    QLabel* Label2 = NewLabel("Label2", Text::Subject);
    QLineEdit* Text2 = Named<QLineEdit>("Text2");
    QLabel* Label3 = NewLabel("Label3", Text::Message);
    QPlainTextEdit* Text3 = Named<QPlainTextEdit>("Text3");
    QLabel* Label5 =
        NewLabel("Label5", attachments_.is_collection ? Text::AttachedCollection : Text::AttachedPhotos);
    NamesBox* Text4 = new NamesBox;
    QLabel* Label4 = NewLabel("Label4", Text::Contacts);
    QListWidget* List1 = Named<QListWidget>("List1");
    QLabel* Label7 = NewLabel("Label7", Text::TotalEmailSize);
    QLabel* Label8 = Named<QLabel>("Label8");
    QPushButton* Command1 = NewButton("Command1", Text::Send);  // afterwards: close
    QPushButton* Command2 = NewButton("Command2", Text::Cancel);
    QPushButton* Command3 = NewButton("Command3", Text::ManageContacts);
    QStatusBar* StatusBar1 = Named<QStatusBar>("StatusBar1");
    QLabel* phase_panel_ = Named<QLabel>("Panel1");
    QLabel* progress_panel_ = Named<QLabel>("Panel2");
};

}  // namespace

void ShowComposeWindow(AppState& state, const Attachments& attachments, QWidget* parent) {
    Form5(state, attachments, parent).exec();
}

}  // namespace tavu
