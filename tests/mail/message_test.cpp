// What arrives at a real server, read by an independent parser.
#include <QRegularExpression>

#include "mail/client/header_values.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text_coding.h"
#include "support/mail_sink.h"
#include "test_client.h"

namespace tavu {
namespace {

using testing::ElementsAre;

struct Message : testing::Test {
    ReceivedMail Deliver() {
        EXPECT_EQ(client.Send(), "sent");
        return sink.Message(sink.Count());
    }

    MailSink sink;
    TestClient client{sink.Port()};
};

TEST_F(Message, CarriesEveryHeaderAndHidesBlindCopies) {
    client.SetFromDisplayName(R"(Anna "A" \ Bos)");
    client.SetRecipient("bob@example.com;; cas@example.com;");
    client.SetRecipientDisplayName("Zoë;;Иван");
    client.SetCcRecipient("dirk@example.com");
    client.SetBccRecipient("secret@example.com");
    client.SetReplyToAddress("reply@example.nl");
    client.SetPriority(1);
    client.SetReceipt(true);
    const ReceivedMail mail = Deliver();

    EXPECT_EQ(mail.sender, "anna@example.nl");
    EXPECT_THAT(mail.recipients,
                ElementsAre("bob@example.com", "cas@example.com", "dirk@example.com", "secret@example.com"));
    EXPECT_EQ(mail.headers["From"], R"("Anna \"A\" \\ Bos" <anna@example.nl>)");
    EXPECT_EQ(mail.headers["To"], "Zoë <bob@example.com>, Иван <cas@example.com>");
    EXPECT_EQ(mail.headers["Cc"], R"("dirk@example.com" <dirk@example.com>)");
    EXPECT_EQ(mail.headers["Reply-to"], "reply@example.nl");
    EXPECT_EQ(mail.headers["X-MSMail-Priority"], "High");
    EXPECT_TRUE(mail.headers["Disposition-Notification-To"].endsWith("<anna@example.nl>"));
    EXPECT_TRUE(mail.headers["Message-ID"].contains(QRegularExpression(R"(^<\d{17}\.\w{20}@.+>$)")));
    EXPECT_FALSE(mail.raw.contains("secret"));
}

TEST_F(Message, SubjectAndTextArriveExactlyInTheNarrowestCharset) {
    const std::pair<QString, QString> cases[] = {
        {"plain", "iso-8859-1"},
        {"=?UTF-8?B?YQ==?=", "iso-8859-1"},
        {QString("café ").repeated(20) + "!", "iso-8859-1"},
        {QString("€ 写真 😀").repeated(20), "utf-8"},
    };
    for (const auto& [text, charset] : cases) {
        client.SetSubject(text);
        client.SetMessage(text);
        const ReceivedMail mail = Deliver();
        EXPECT_EQ(mail.headers["Subject"], text);
        EXPECT_EQ(mail.text, text + "\r\n");
        EXPECT_EQ(mail.charset, charset);
    }
}

TEST_F(Message, DotsAndLongLinesSurviveWhateverTheLineEnds) {
    const QString full(998, 'x');
    const QString words = QString("word ").repeated(199);
    const QString euros(332, u'€');  // 996 bytes
    client.SetSubject(full + full);
    client.SetMessage(".\n..a\r.\r\n" + full + ".\n" + words + "last\n" + euros + "€");
    const ReceivedMail mail = Deliver();
    EXPECT_EQ(mail.headers["Subject"], full + full);
    EXPECT_THAT(mail.text.split("\r\n"),
                ElementsAre(".", "..a", ".", full, ".", words, "last", euros, "€", ""));
}

TEST_F(Message, LineEndsInjectNothing) {
    const QString attack = "\r\nBcc: x\nX-Evil: 1\r";
    client.SetSubject("a" + attack);
    client.SetFromDisplayName("b" + attack);
    client.SetRecipientDisplayName("c" + attack);
    client.SetFrom("an\r\nna@example.nl");
    client.SetAsHTML(true);
    client.SetContentBase("d" + attack);
    client.SetAttachmentList({RandomFile("e" + attack + "\".jpg", 10)});
    const ReceivedMail mail = Deliver();
    EXPECT_FALSE(QString(mail.raw).contains(QRegularExpression("[\r\n](Bcc|X-Evil)")));
    EXPECT_EQ(mail.sender, "anna@example.nl");
    EXPECT_EQ(mail.attachments.value(0).name, "e Bcc: x X-Evil: 1 \".jpg");

    client.SetEmailAddressValidation(kNoAddressCheck);
    client.SetRecipient("bob@example.com>\r\nRCPT TO:<eve@example.com");
    EXPECT_EQ(client.Send(), "Missing or Invalid Recipient E-mail Address");
}

TEST_F(Message, AttachmentsArriveByteForByteUnderTheirNames) {
    const std::pair<QString, qsizetype> files[] = {
        {"empty.bmp", 0},     {"a;b.JPG", 57},
        {"Zoë.gif", 11400},   {QString("写真").repeated(40) + ".jpg", 11401},
        {"no type", 300'001},
    };
    QStringList paths;
    QMap<QString, QByteArray> expected;
    for (const auto& [name, size] : files) {
        paths << RandomFile(name, size);
        expected[name] = ReadFile(paths.last());
    }
    paths << RandomFile(DecodeName("caf\xE9.jpg"), 1);
    expected["café.jpg"] = ReadFile(paths.last());
    client.SetAttachmentList(paths);
    const ReceivedMail mail = Deliver();

    EXPECT_EQ(mail.content_type, "multipart/mixed");
    ASSERT_EQ(mail.Files(), expected);
    EXPECT_EQ(mail.attachments[1].content_type, "image/jpeg");
    EXPECT_EQ(mail.attachments[4].content_type, "application/octet-stream");
    EXPECT_GT(client.percentages.size(), 20);
    EXPECT_TRUE(std::ranges::is_sorted(client.percentages));
    EXPECT_GT(client.percentages.end()[-2], 95);
    EXPECT_EQ(client.percentages.last(), 100);
}

TEST_F(Message, HtmlEmbedsTheFilesThatItsTagsName) {
    client.SetAsHTML(true);
    client.SetMessage(R"(x=a.jpg <img src="c:\pics\SEA.jpg" alt=x><img src='my cat.gif'/>)");
    client.SetAttachment(RandomFile("sea.jpg", 1) + ';' + RandomFile("a.jpg", 2) + ';' +
                         RandomFile("my cat.gif", 3));
    const ReceivedMail mail = Deliver();
    EXPECT_EQ(mail.content_type, "multipart/related");
    EXPECT_EQ(mail.text.trimmed(), R"(x=a.jpg <img src="cid:sea.jpg" alt=x><img src='cid:my+20cat.gif'/>)");
    ASSERT_EQ(mail.attachments.size(), 3);
    EXPECT_EQ(mail.attachments[0].content_id, "<sea.jpg>");
    EXPECT_EQ(mail.attachments[1].content_id, "");
    EXPECT_EQ(mail.attachments[2].content_id, "<my+20cat.gif>");
    EXPECT_TRUE(client.statuses.contains("Sending Embedded File, sea.jpg..."));
}

TEST_F(Message, UuencodedFileDecodesAlsoWhenALineStartsWithADot) {
    const QString path = RandomFile("a.jpg", 201 * 45 + 14);  // a line of 14 bytes starts with "."
    client.SetEncodeType(kUuencoding);
    client.SetAttachment(path);
    const ReceivedMail mail = Deliver();
    EXPECT_FALSE(mail.headers.contains("MIME-Version"));

    WriteFile(InHome("message"), mail.raw);
    ASSERT_TRUE(RunProgram(kPython, {"-Wignore", "-c", "import sys, uu; uu.decode(*sys.argv[1:], quiet=True)",
                                     InHome("message"), InHome("decoded")}));
    EXPECT_EQ(ReadFile(InHome("decoded")), ReadFile(path));
}

TEST(HeaderValues, DatesCarryTheirZoneAndBoundariesTheirTime) {
    const auto at = [](int minutes) {
        return QDateTime({2004, 12, 6}, {9, 5, 3}, Qt::OffsetFromUTC, minutes * 60);
    };
    EXPECT_EQ(DateValue(at(330)), "Mon, 6 Dec 2004 09:05:03 +0530");
    EXPECT_EQ(DateValue(at(-30)), "Mon, 6 Dec 2004 09:05:03 -0030");
    EXPECT_EQ(Boundary(QDateTime({2004, 12, 6}, {12, 0})), "----_=_NextPart_000_000095B7.02FAF080");
}

}  // namespace
}  // namespace tavu
