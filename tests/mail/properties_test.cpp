// The SMTP class without a server: checks, the error list and the settings store.
#include "mail/client/address_checks.h"
#include "platform/application_settings.h"
#include "test_client.h"

namespace tavu {
namespace {

// The last label must be one of the list whole; a domain in another script is judged by its ASCII form.
TEST(Properties, AddressesAreJudgedByTheirDomain) {
    for (const char* good :
         {"a@b.com", "@b.NL ", "a@b.Museum", "a@238.254.0.1", "a@müller.de", "a@ÄÖ.b.AT"}) {
        EXPECT_TRUE(SMTP::IsValidEmailAddress(good)) << good;
    }
    for (const char* bad : {"", "a", "a@b@c.nl", "a@nl", "a@b.photo", "a@239.0.0.1", "a@1.2.3.255",
                            "zoë@example.nl", "ß@b.de", "bob@example.m", "bob@example.", "a@b.useu",
                            "a@b.N L", "a@b.ORG AC", "a@mü ller.de", "a@bücher.рф", "a@b.dé"}) {
        EXPECT_FALSE(SMTP::IsValidEmailAddress(bad)) << bad;
    }
}

// A domain in another script is judged by its ASCII form, so one that has none is refused: a blank or a slash
// in a label, or a label that grows beyond 63 characters in that form.
TEST(Properties, ADomainInAnotherScriptNeedsAnAsciiForm) {
    EXPECT_EQ(AsciiDomain("bücher.nl"), "xn--bcher-kva.nl");
    EXPECT_EQ(AsciiAddress("bob@BÜCHER.nl"), "bob@xn--bcher-kva.nl");
    EXPECT_EQ(AsciiAddress("bob@example.nl"), "bob@example.nl");
    EXPECT_TRUE(SMTP::IsValidEmailAddress("bob@bücher.nl"));

    const QString longest = 'b' + QString(54, 'a') + "ü.nl";  // its label is 63 characters in ASCII
    EXPECT_EQ(AsciiDomain(longest).indexOf('.'), 63);
    EXPECT_TRUE(SMTP::IsValidEmailAddress("bob@" + longest));
    for (const QString& domain :
         {QString("bü cher.nl"), QString("bü/cher.nl"), 'b' + QString(60, 'a') + "ü.nl"}) {
        EXPECT_EQ(AsciiDomain(domain), "") << domain.toStdString();
        EXPECT_FALSE(SMTP::IsValidEmailAddress("bob@" + domain)) << domain.toStdString();
        TestClient client;
        client.SetRecipient("bob@" + domain);
        EXPECT_EQ(client.Send(), "Missing or Invalid Recipient E-mail Address");
    }
}

TEST(Properties, EveryFaultIsReportedTogetherAndOnlyWhileItStands) {
    TestClient client;
    client.SetSMTPPort(65536);
    client.SetCcRecipient("a@b.nl;bad");
    client.SetBccRecipient("bad");
    client.SetBccRecipient("good@b.nl");
    client.SetAttachment(InHome("missing.jpg"));
    client.SetSMTPHostValidation(kHostSyntax);
    client.SetSMTPHost("nodots");
    client.SetFrom("");
    client.SetAsHTML(true);
    client.SetEncodeType(kUuencoding);
    client.SetMaxRecipients(-3);
    EXPECT_THAT(
        client.Send().split("\r\n"),
        testing::ElementsAre("Invalid Remote Port", "Invalid Cc: Recipient E-mail Address",
                             "The file you tried to attach does not exist",
                             "Invalid or Missing SMTP Host Name", "Missing or Invalid Sender E-mail Address",
                             "Sending HTML requires MIME encoding", "Too many recipients"));
    EXPECT_EQ(client.SMTPHost(), "127.0.0.1");
    EXPECT_TRUE(client.statuses.isEmpty());

    TestClient nobody;
    nobody.SetRecipient(";");
    EXPECT_EQ(nobody.Send(), "No Recipient E-mail Address Specified");
}

// A mailbox name that the server would refuse in its strict ASCII mode is refused before it is sent, and a
// reply address cannot break out of its header line or its brackets.
TEST(Properties, EveryAddressIsCheckedBeforeItIsSent) {
    TestClient client;
    client.SetRecipient("zoë@example.nl");
    EXPECT_EQ(client.Send(), "Missing or Invalid Recipient E-mail Address");
    client.SetRecipient("zoe@example.nl");
    client.SetFrom("anna.müller@example.nl");
    EXPECT_EQ(client.Send(), "Missing or Invalid Sender E-mail Address");
    client.SetFrom("anna@example.nl");

    client.SetReplyToAddress(" reply@example.nl\r\nBcc: eve@example.nl ");
    EXPECT_EQ(client.ReplyToAddress(), "reply@example.nlBcc: eve@example.nl");
    EXPECT_EQ(client.Send(), "Invalid Reply-To E-mail Address");
    client.SetEmailAddressValidation(kNoAddressCheck);
    client.SetReplyToAddress("reply@example.nl>\r\nBcc: <eve@example.nl");
    EXPECT_EQ(client.Send(), "Invalid Reply-To E-mail Address");
    client.SetEmailAddressValidation(kAddressSyntax);
    client.SetReplyToAddress("zoë@example.nl");
    EXPECT_EQ(client.Send(), "Invalid Reply-To E-mail Address");
    EXPECT_TRUE(client.statuses.isEmpty());
}

TEST(Properties, ValuesAreTidiedOrRefused) {
    SMTP client;
    client.SetConnectRetry(50);
    EXPECT_EQ(client.ConnectRetry(), 4);
    client.SetContentBase(R"(example.nl\pics)");
    EXPECT_EQ(client.ContentBase(), "http://example.nl/pics/");
    client.SetRecipient(" a@b.nl ;\tc@d.nl");
    client.SetDelimiter(",;");
    EXPECT_EQ(client.Recipient(), "a@b.nl,c@d.nl");
    client.SetSMTPHost(" localhost ");
    EXPECT_EQ(client.SMTPHost(), "localhost");
    EXPECT_EQ(SMTP::DecodeBase64String("YQ==6WI=!YQ=="), "aéb");
}

TEST(Properties, SettingsAreKeptOnlyWhilePersistentAndThePasswordNever) {
    SMTP first;
    first.SetUsername("forgotten");
    first.SetPersistentSettings(true);
    first.SetSMTPPort(2525);
    first.SetMaxRecipients(0);
    first.SetFrom("anna@example.nl");
    first.SetUseAuthentication(true);
    first.SetPassword("secret");
    EXPECT_EQ(GetSetting("TavuMail", "Settings", "RemotePort"), " 2525");
    EXPECT_EQ(GetSetting("TavuMail", "Settings", "MaxRecipients"), "0");
    SaveSetting("TavuMail", "Settings", "UsePopAuthentication", "True");

    const SMTP second;
    EXPECT_EQ(second.SMTPPort(), 2525);
    EXPECT_EQ(second.MaxRecipients(), 100);
    EXPECT_EQ(second.from(), "anna@example.nl");
    EXPECT_TRUE(second.UseAuthentication() && second.UsePopAuthentication());
    EXPECT_EQ(second.Username() + second.Password(), "");
}

}  // namespace
}  // namespace tavu
