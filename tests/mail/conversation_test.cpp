// Talking to servers that behave, and to servers that do not.
#include <QTimer>

#include "mail/client/mail_error.h"
#include "support/mail_sink.h"
#include "test_client.h"

namespace tavu {
namespace {

using testing::ElementsAre;

void UseLogin(SMTP& client, const QString& password) {
    client.SetUseAuthentication(true);
    client.SetUsername("anna");
    client.SetPassword(password);
}

TEST(ReplyReader, FindsTheSameRepliesHoweverTheBytesAreCut) {
    const QByteArray stream = "250-a\r\n250-\r\n250 b\r\n354\r\n+OK-x\n-ERR y\r\n250-open";
    for (qsizetype size = 1; size <= stream.size(); ++size) {
        ReplyReader reader;
        QByteArrayList replies;
        for (qsizetype start = 0; start < stream.size(); start += size) {
            reader.Add(stream.mid(start, size));
            while (const auto reply = reader.Next())
                replies << QByteArray::number(reply->code) + '|' + reply->text;
        }
        EXPECT_THAT(replies, ElementsAre("250|250-a\r\n250-\r\n250 b", "354|354", "0|+OK-x", "0|-ERR y"));
    }
}

TEST(Conversation, SaysWhatItShouldToAServerThatAnswersByteByByte) {
    ScriptedServer server("every", "slow");
    TestClient client(server.port);
    client.SetSMTPHost("localhost");
    UseLogin(client, "secret");
    ASSERT_EQ(client.Send(), "sent");
    for (const char* line : {"EHLO example.nl", "AUTH LOGIN", "YW5uYQ==", "c2VjcmV0",
                             "MAIL FROM: <anna@example.nl>", "RCPT TO: <bob@example.com>", "DATA", "QUIT"}) {
        EXPECT_EQ(server.ReadLine(), line);
    }
    EXPECT_THAT(client.statuses,
                ElementsAre("Connecting to SMTP Server (localhost)...", "Initializing Communications...",
                            "Sending Login Authentication...", "Host Login OK!",
                            "Sending Sender Information...", "Sending Recipient Information...",
                            "Sending Message...", "Transmission Complete...", "Closing Connection..."));
}

// Every address that goes out names its domain alike, in the form that servers and their DNS know.
TEST(Conversation, ADomainInAnotherScriptIsSentInItsAsciiForm) {
    const auto use_addresses = [](SMTP& client) {
        client.SetFrom("anna@müller.de");
        client.SetFromDisplayName("Anna");
        client.SetRecipient("bob@bücher.nl;cat@example.nl");
        client.SetCcRecipient("dirk@ÖL.at");
        client.SetBccRecipient("eva@zoë.nl");
        client.SetReplyToAddress("reply@müller.de");
    };
    ScriptedServer server("none", "");
    TestClient client(server.port);
    use_addresses(client);
    ASSERT_EQ(client.Send(), "sent");
    for (const char* line : {"HELO xn--mller-kva.de", "MAIL FROM: <anna@xn--mller-kva.de>",
                             "RCPT TO: <bob@xn--bcher-kva.nl>", "RCPT TO: <cat@example.nl>",
                             "RCPT TO: <dirk@xn--l-0ga.at>", "RCPT TO: <eva@xn--zo-ija.nl>", "DATA"}) {
        EXPECT_EQ(server.ReadLine(), line);
    }

    const MailSink sink;
    client.SetSMTPPort(sink.Port());
    EXPECT_EQ(client.Send(), "sent");
    const ReceivedMail mail = sink.Message();
    EXPECT_EQ(mail.sender, "anna@xn--mller-kva.de");
    EXPECT_THAT(mail.recipients, ElementsAre("bob@xn--bcher-kva.nl", "cat@example.nl", "dirk@xn--l-0ga.at",
                                             "eva@xn--zo-ija.nl"));
    EXPECT_EQ(mail.headers["From"], "Anna <anna@xn--mller-kva.de>");
    EXPECT_EQ(mail.headers["To"],
              R"("bob@xn--bcher-kva.nl" <bob@xn--bcher-kva.nl>, "cat@example.nl" <cat@example.nl>)");
    EXPECT_EQ(mail.headers["Cc"], R"("dirk@xn--l-0ga.at" <dirk@xn--l-0ga.at>)");
    EXPECT_EQ(mail.headers["Reply-to"], "reply@xn--mller-kva.de");
    EXPECT_FALSE(mail.raw.contains("eva@"));
}

TEST(Conversation, AuthLoginNeedsTheRightPassword) {
    const QString password = QString("wächtwoord").repeated(8);  // longer than one line of Base64
    const MailSink sink({"anna", password});
    TestClient client(sink.Port());
    UseLogin(client, "wrong");
    EXPECT_TRUE(client.Send().startsWith("535"));
    EXPECT_TRUE(client.statuses.contains("Host Login Failed!"));
    UseLogin(client, password);
    EXPECT_EQ(client.Send(), "sent");
    EXPECT_EQ(sink.Count(), 1);
}

TEST(Conversation, GoesOnWithoutALoginThatIsNotOfferedAndCancelsOneItCannotAnswer) {
    const ScriptedServer plain("EHLO", "250 AUTH PLAIN");
    TestClient client(plain.port);
    UseLogin(client, "secret");
    EXPECT_EQ(client.Send(), "sent");
    EXPECT_TRUE(client.statuses.contains("Login Not Supported by Host, Continuing..."));

    ScriptedServer strange("AUTH", "334 V2h5Pw==");
    client.SetSMTPPort(strange.port);
    EXPECT_EQ(client.Send(), "500 What?");
    for (const char* line : {"EHLO example.nl", "AUTH LOGIN", "*"}) EXPECT_EQ(strange.ReadLine(), line);
}

TEST(Conversation, ConnectServesSeveralMessagesUntilDisconnect) {
    const MailSink sink;
    TestClient client(sink.Port());
    ASSERT_TRUE(client.Connect());
    for (int number = 1; number <= 4; ++number) {
        if (number == 3) client.Disconnect();
        EXPECT_EQ(client.Send(), "sent");
    }
    EXPECT_EQ(sink.Message(1).client_port, sink.Message(2).client_port);
    EXPECT_EQ(client.statuses.filter("Connecting").size(), 3);
}

TEST(Conversation, AKeptConnectionThatTheServerGaveUpIsOpenedAgain) {
    const ScriptedServer server("end", "250 Taken\r\n421 Closing");
    TestClient client(server.port);
    ASSERT_TRUE(client.Connect());
    EXPECT_EQ(client.Send(), "sent");
    EXPECT_EQ(client.Send(), "sent");
}

TEST(Conversation, ATakenMessageIsSentWhateverHappensAtTheGoodbye) {
    const ScriptedServer server("QUIT", "hang up");
    EXPECT_EQ(TestClient(server.port).Send(), "sent");
}

TEST(Conversation, NoServerAndAVanishedAttachmentFailOnce) {
    TestClient client(ScriptedServer("", "").port);
    EXPECT_EQ(client.Send(), "Connection refused");
    EXPECT_TRUE(client.statuses.contains("Connect error: Connection refused"));

    const MailSink sink;
    client.SetSMTPPort(sink.Port());
    client.SetAttachment(RandomFile("a.jpg", 10));
    client.Status = [](const QString& text) {
        if (text.startsWith("Sending Attachment")) KillFile(InHome("a.jpg"));
    };
    EXPECT_TRUE(client.Send().contains("a.jpg"));
    EXPECT_EQ(sink.Count(), 0);
}

TEST(Conversation, EventsAreServedDuringAWaitAndMayEndIt) {
    const ScriptedServer server("greeting", "stall");
    TestClient client(server.port);
    // Each status starts a timer; those that are still waiting when the test ends go with this, before the
    // client does.
    const QObject during_the_test;
    client.Status = [&](const QString&) {
        QTimer::singleShot(0, &during_the_test, [&] {
            client.send();
            client.Disconnect();
        });
    };
    client.send();
    EXPECT_THAT(client.outcomes, ElementsAre("The connection is in use\r\n", "Socket not Open\r\n"));
}

class BadServer : public testing::TestWithParam<const char*> {};

TEST_P(BadServer, GivesExactlyOneFailure) {
    const QString step = GetParam();
    const QString attachment = RandomFile("a.jpg", step == "body" ? 16'000'000 : 100);
    const std::pair<QString, QString> cases[] = {
        {"554-No\r\n554 Never", "554-No\r\n554 Never"},
        {"221 Bye", "221 Bye"},
        {"hang up", "Socket not Open"},
        {"flood", mail_error::kReplyTooLong},
        {"stall", kTimedOut},
        {"trickle", kTimedOut},
    };
    for (const auto& [conduct, explanation] : cases) {
        const ScriptedServer server(step, conduct);
        TestClient client(server.port);
        if (step != "HELO") UseLogin(client, "secret");
        if (explanation == kTimedOut) {
            client.SetConnectTimeout(1);
            client.SetMessageTimeout(1);
        }
        client.SetAttachment(attachment);
        EXPECT_EQ(client.Send(), explanation) << conduct.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, BadServer,
                         testing::Values("greeting", "HELO", "EHLO", "AUTH", "password", "MAIL", "RCPT",
                                         "DATA", "body", "end"),
                         [](const auto& step) { return step.param; });

}  // namespace
}  // namespace tavu
