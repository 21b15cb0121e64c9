// From the options window to a message at a real server.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "mail/compose_rules.h"
#include "platform/application_settings.h"
#include "selection_fixture.h"
#include "services/contacts.h"
#include "support/mail_sink.h"
#include "test_client.h"

namespace tavu {
namespace {

using Kind = SelectionJob::Kind;
using testing::ElementsAre;

const QString kNote =
    "This e-mail was sent with Tavu, the free photo viewer by Kestrane. You can download Tavu from: "
    "https://tavu.kestrane.example\r\n";

QLineEdit& Box(QWidget& window, const char* name) { return Find<QLineEdit>(window, name); }

void WritesSendsAndCloses(QWidget& window) {
    Box(window, "Text1").setText("bob@example.com , cas@example.com;");
    Box(window, "Text2").setText("Zomer in Ελλάδα");
    Find<QPlainTextEdit>(window, "Text3").setPlainText("Hello\n.\nBye");
    QTest::keyClick(&Box(window, "Text2"), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Find<QPushButton>(window, "Command1").text(), "OK");
    EXPECT_TRUE(Find<QPushButton>(window, "Command2").isHidden());
    Clicks("Command1")(window);
}

struct EmailRoad : SelectionFixture {
    // The attachments that arrive once the steps so far have led to the compose window.
    Files Deliver(Kind kind = Kind::Email) {
        const MailSink sink;
        StoreSmtpPort(sink.Port());
        QString listed;
        user.In("Form5", [&](QWidget& window) {
            listed = Find<QPlainTextEdit>(window, "Text4").toPlainText();
            WritesSendsAndCloses(window);
        });
        Run(kind);

        const ReceivedMail mail = sink.Message();
        EXPECT_EQ(mail.sender, "anna@example.nl");
        EXPECT_THAT(mail.recipients, ElementsAre("bob@example.com", "cas@example.com"));
        EXPECT_EQ(mail.headers["Subject"], "Zomer in Ελλάδα");
        EXPECT_EQ(mail.text, "Hello\r\n.\r\nBye\r\n\r\n\r\n" + kNote + "\r\n");
        EXPECT_EQ(mail.Files().keys().join('\n'), listed);
        return mail.Files();
    }

    Files DeliverCollection(const QString& name) {
        const Files attached = Deliver();
        EXPECT_THAT(attached.keys(), ElementsAre(name));
        WriteFile(InHome(name), attached[name]);
        return FilesInCollection(InHome(name));
    }
};

TEST_F(EmailRoad, SeparatePhotosArriveAsTheyAre) {
    user.In("Form6", Chooses(kAsTheyAre));
    EXPECT_EQ(Deliver(), photos);
}

TEST_F(EmailRoad, HandedOverPhotosGoThroughTheDefaultTemplate) {
    state.settings.SetMailTemplate("Internet & E-mail");
    user.In("Form6", Clicks("Command1"));
    const Files attached = Deliver(Kind::EmailHandedOver);
    EXPECT_EQ(attached.keys(), scaled_names);
    for (const QByteArray& jpeg : attached) EXPECT_EQ(QImage::fromData(jpeg, "JPEG").size(), QSize(800, 400));
}

TEST_F(EmailRoad, ACollectionNeedsAGoodNameAndLeavesAnEarlierOneAlone) {
    user.In("Form6", Chooses(kScaled));
    Run(Kind::Bundle, InHome("saved.Tavu"));
    const QByteArray saved = ReadFile(InHome("saved.Tavu"));

    user.In("Form6", Chooses(kAsCollection)).Types("");
    user.In("Form6", Clicks("Command1")).Types("../up").Reads("cannot contain");
    user.In("Form6", Clicks("Command1")).Types("Trip");
    EXPECT_EQ(DeliverCollection("Trip.Tavu"), photos);
    EXPECT_EQ(ReadFile(InHome("saved.Tavu")), saved);
}

TEST_F(EmailRoad, ACollectionOfScaledPhotos) {
    user.In("Form6", Chooses(kScaled | kAsCollection)).Types("trip.tavu");
    EXPECT_EQ(DeliverCollection("trip.tavu").keys(), scaled_names);
}

// What the attached-photos box shows of the names, measured on its rows as they are laid out.
struct ShownNames {
    QStringList lines;
    QList<int> rows_of_each;
    qreal four_rows = 0;
    int room = 0;
    bool across_bar = false;
    bool down_bar = false;
};

// Tried in each font that the machine has of these, and in its own, at sizes whose lines are whole pixels
// high and not; a name in another script is drawn in a fallback font of its own.
QList<QFont> FontsToTry() {
    QList<QFont> fonts;
    for (const QString& family : {QApplication::font().family(), QString("DejaVu Sans"), QString("Cantarell"),
                                  QString("Droid Sans Fallback")}) {
        if (!QFontDatabase::hasFamily(family)) continue;
        for (const qreal size : {9.0, 10.5, 11.0}) {
            QFont font(family);
            font.setPointSizeF(size);
            fonts << font;
        }
    }
    return fonts;
}

TEST_F(EmailRoad, EachAttachedPhotoIsNamedWholeOnALineOfItsOwn) {
    const QString long_name = QString("a long name of a photo ").repeated(8) + ".jpg";
    const auto shown_names = [&](const QFont& font) {
        const QFont before = QApplication::font();
        QApplication::setFont(font);
        ShownNames shown;
        user.In("Form6", Chooses(kAsTheyAre)).In("Form5", [&](QWidget& window) {
            const QPlainTextEdit& box = Find<QPlainTextEdit>(window, "Text4");
            const QTextDocument& names = *box.document();
            shown.four_rows = names.documentMargin();
            for (QTextBlock line = names.begin(); line.isValid(); line = line.next()) {
                shown.lines << line.text();
                shown.rows_of_each << line.layout()->lineCount();
                if (shown.lines.size() <= 4)
                    shown.four_rows += names.documentLayout()->blockBoundingRect(line).height();
            }
            shown.across_bar = box.horizontalScrollBar()->isVisible();
            shown.down_bar = box.verticalScrollBar()->isVisible();
            shown.room = box.viewport()->height();
            Clicks("Command2")(window);
        });
        Run(Kind::Email);
        QApplication::setFont(before);
        return shown;
    };
    // Four whole names fit above the bar, and nothing of a fifth shows: the bar stays also where no name is
    // long, and the box takes no room below its last row for a row of its own.
    const auto expect_four_rows = [](const ShownNames& shown) {
        EXPECT_TRUE(shown.across_bar);
        EXPECT_GE(shown.room, shown.four_rows);
        EXPECT_LT(shown.room, shown.four_rows + 2);
    };

    WritePicture(at.MailFolder + long_name, {10, 10});
    for (const QFont& font : FontsToTry()) {
        SCOPED_TRACE(font.toString().toStdString());
        const ShownNames shown = shown_names(font);
        EXPECT_EQ(shown.lines, QStringList(long_name) + photos.keys());
        EXPECT_EQ(shown.rows_of_each, QList<int>(4, 1));
        expect_four_rows(shown);
        EXPECT_FALSE(shown.down_bar);
    }

    KillFile(at.MailFolder + long_name);
    for (const char* name : {"c.jpg", "d.jpg"}) WritePicture(at.MailFolder + name, {10, 10});
    photos = FilesIn(at.MailFolder);
    for (const QFont& font : FontsToTry()) {
        SCOPED_TRACE(font.toString().toStdString());
        const ShownNames shown = shown_names(font);
        EXPECT_EQ(shown.lines, photos.keys());
        expect_four_rows(shown);
        EXPECT_TRUE(shown.down_bar);
    }
}

// Enter goes from field to field and never sends: in the message it begins a new line, as it does with Shift.
// Ctrl+Enter sends, and then Enter closes.
TEST_F(EmailRoad, EnterMovesOnFromFieldToFieldAndCtrlEnterSends) {
    const MailSink sink;
    StoreSmtpPort(sink.Port());
    QStringList focus;
    const auto type = [&](const QString& text, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        focus << QApplication::focusWidget()->objectName();
    };
    user.In("Form6", Chooses(kAsTheyAre)).In("Form5", [&](QWidget& window) {
        Box(window, "Text5").clear();
        Box(window, "Text5").setFocus();
        type("anna@example.nl", Qt::Key_Return);
        type("bob@example.com", Qt::Key_Enter, Qt::KeypadModifier);
        type("Zomer", Qt::Key_Return);
        type("Hello", Qt::Key_Return);
        type("Bye", Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(sink.Count(), 0);
        type("now", Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(Find<QPushButton>(window, "Command1").text(), "OK");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
    });
    Run(Kind::Email);
    EXPECT_THAT(focus, ElementsAre("Text1", "Text2", "Text3", "Text3", "Text3", "Command1"));
    const ReceivedMail mail = sink.Message();
    EXPECT_THAT(mail.recipients, ElementsAre("bob@example.com"));
    EXPECT_EQ(mail.headers["Subject"], "Zomer");
    EXPECT_EQ(mail.text, "Hello\r\nBye\r\nnow\r\n\r\n\r\n" + kNote + "\r\n");
}

// The first press tidies and tells, field by field; the message keeps its lines and tabs. The second sends
// what the user saw.
TEST_F(EmailRoad, WhatCannotBeSentAsTypedIsTidiedAndToldBeforeItIsSent) {
    const MailSink sink;
    StoreSmtpPort(sink.Port());
    user.In("Form6", Chooses(kAsTheyAre)).In("Form5", [](QWidget& window) {
        Box(window, "Text1").setText("bob@example.com\x01");
        Box(window, "Text2").setText("Zomer\r\nin\tGriekenland");
        Find<QPlainTextEdit>(window, "Text3").setPlainText("Hello\tthere\nBye\u2028now\x1b");
        Clicks("Command1")(window);
        EXPECT_EQ(Box(window, "Text1").text() + '|' + Box(window, "Text2").text(),
                  "bob@example.com|Zomer in Griekenland");
        EXPECT_EQ(Find<QPlainTextEdit>(window, "Text3").toPlainText(), "Hello\tthere\nBye\nnow");
        EXPECT_EQ(Find<QPushButton>(window, "Command1").text(), "Send");
        Clicks("Command1")(window);
        Clicks("Command1")(window);
    });
    user.Reads(
        "\n\nRecipients' e-mail addresses: other control characters have been left out\n"
        "Subject: line breaks have become spaces, tabs have become spaces\n"
        "Message: other control characters have been left out");
    Run(Kind::Email);
    const ReceivedMail mail = sink.Message();
    EXPECT_THAT(mail.recipients, ElementsAre("bob@example.com"));
    EXPECT_EQ(mail.headers["Subject"], "Zomer in Griekenland");
    EXPECT_EQ(mail.text, "Hello\tthere\r\nBye\r\nnow\r\n\r\n\r\n" + kNote + "\r\n");
}

TEST_F(EmailRoad, AnUnreadablePhotoIsNamedAndTheRestIsSent) {
    WriteFile(at.MailFolder + "broken.jpg", "no picture");
    user.In("Form6", Chooses(kScaled)).Reads("These photos could not be read:\nbroken.jpg");
    EXPECT_EQ(Deliver().keys(), scaled_names);
}

TEST_F(EmailRoad, CancellingAtAnyStepKeepsTheSelectionAndItsMarker) {
    user.In("Form6", Clicks("Command2"));
    Run(Kind::Email);
    user.In("Form6", Chooses(kScaled)).In("Form4", Clicks("Command1")).Answers("stop", Answer::Yes);
    Run(Kind::Email);
    user.In("Form6", Chooses(kAsCollection)).Types("Trip").In("Form4", Clicks("Command1"));
    Run(Kind::Email);
    user.In("Form6", Chooses(kScaled)).In("Form5", Clicks("Command2"));
    Run(Kind::Email);
}

TEST_F(EmailRoad, WithoutAServerTheUserIsToldAndHandedOverPhotosAreDropped) {
    state.settings.SetSmtpServer("");
    user.Reads("No outgoing mail server");
    Run(Kind::EmailHandedOver);
}

TEST_F(EmailRoad, AFailureIsToldOnceAndTheWindowCanBeClosed) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"RCPT", "550 Unknown", "550 Unknown"},
        {"RCPT", QString::fromUtf8("550 Un\x1b[2Jknown \u202Egpj.exe"),
         QString::fromUtf8("550 Un\uFFFD[2Jknown \uFFFDgpj.exe")},
        {"greeting", "hang up", "Socket not Open"},
        {"end", "stall", kTimedOut},
    };
    for (const auto& [step, conduct, reason] : cases) {
        const ScriptedServer server(step, conduct);
        StoreSmtpPort(server.port);
        if (reason == kTimedOut) SaveSetting("TavuMail", "Settings", "MessageTimeout", "1");
        user.In("Form6", Chooses(kAsTheyAre)).In("Form5", WritesSendsAndCloses).Reads("reason:\n" + reason);
        Run(Kind::Email);
    }
}

TEST_F(EmailRoad, WhileItSendsTheWindowShowsProgressAndStaysOpen) {
    std::optional<ScriptedServer> server(std::in_place, "end", "stall");
    StoreSmtpPort(server->port);
    user.In("Form6", Chooses(kAsTheyAre)).In("Form5", [&](QWidget& window) {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!server || Find<QLabel>(window, "Panel2").text() != "100% sent") return;
            EXPECT_FALSE(window.close());
            EXPECT_FALSE(Find<QPushButton>(window, "Command1").isEnabled());
            server.reset();
        });
        watch.start();
        WritesSendsAndCloses(window);
    });
    user.Reads("Socket not Open");
    Run(Kind::Email);
}

TEST_F(EmailRoad, TheComposeWindowLeadsToItsEmptyAddressBoxes) {
    state.settings.SetEmailAddress("");
    user.In("Form6", Chooses(kScaled)).In("Form5", [](QWidget& window) {
        EXPECT_EQ(window.focusWidget(), &Box(window, "Text5"));
        EXPECT_TRUE(Find<QLabel>(window, "Label8").text().endsWith("Kb"));
        Clicks("Command1")(window);
        Box(window, "Text5").setText("anna@example.nl");
        Clicks("Command1")(window);
        EXPECT_EQ(window.focusWidget(), &Box(window, "Text1"));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    user.Reads("\"Sender's e-mail address\" must").Reads("\"Recipients' e-mail addresses\" must");
    Run(Kind::Email);
}

TEST_F(EmailRoad, ContactsReplaceTypedRecipientsAndALargeMailIsMarked) {
    Contacts contacts(at.InstallPath);
    contacts.Add({"Bob (work)", "bob@example.com"});
    contacts.Add({"Cas", "cas@example.com"});
    user.In("Form6", Chooses(kAsTheyAre)).In("Form5", [](QWidget& window) {
        EXPECT_EQ(window.focusWidget(), &Box(window, "Text1"));
        EXPECT_TRUE(Find<QLabel>(window, "Label8").text().endsWith('!'));
        Box(window, "Text1").setText("typed@example.com");
        for (const int row : {1, 0}) Find<QListWidget>(window, "List1").item(row)->setSelected(true);
        EXPECT_EQ(Box(window, "Text1").text(), "bob@example.com,cas@example.com");
        Clicks("Command2")(window);
    });
    Run(Kind::Email);
}

TEST_F(EmailRoad, ManagingContactsKeepsTheChosenOnesAndBringsTheirNewAddresses) {
    Contacts(at.InstallPath).Add({"Bob", "bob@example.com"});
    user.In("Form6", Chooses(kAsTheyAre)).In("Form5", [](QWidget& window) {
        Box(window, "Text1").setText("typed@example.com");
        Clicks("Command3")(window);
        EXPECT_EQ(Box(window, "Text1").text(), "typed@example.com");

        Find<QListWidget>(window, "List1").item(0)->setSelected(true);
        Clicks("Command3")(window);
        EXPECT_EQ(Find<QListWidget>(window, "List1").count(), 2);
        EXPECT_EQ(Box(window, "Text1").text(), "bob@example.org");
        EXPECT_EQ(Box(window, "Text5").text(), "anna@example.org");
        Clicks("Command2")(window);
    });
    user.In("Form3", Clicks("Command4")).In("Form3", [](QWidget& settings) {
        EXPECT_FALSE(Box(settings, "Text7").isEnabled());
        Box(settings, "Text6").setText("anna@example.org");
        for (const char* button : {"Command10", "Command9", "Command3"}) Clicks(button)(settings);
    });
    user.Types("Bob").Types("bob@example.org").Types("Cas").Types("cas@example.com");
    Run(Kind::Email);
}

TEST(ComposeRules, TheSizeAllowsForEncodingAndHeaders) {
    EXPECT_DOUBLE_EQ(EstimateMailSizeKb(0, 0), 0.342);
    EXPECT_DOUBLE_EQ(EstimateMailSizeKb(57, 2), 78.706);
}

TEST(ComposeRules, TheNoteIsAlwaysThereAndTheAdvertisementOnlyInDutch) {
    MakeInstallation("English");
    EXPECT_EQ(MessageWithNote(""), kNote);
    MakeInstallation("Nederlands");
    EXPECT_EQ(MessageWithNote("").count("\r\n - "), 4);
}

}  // namespace
}  // namespace tavu
