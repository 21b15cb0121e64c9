#include "services/mail_account.h"

#include "platform/registry.h"
#include "platform/safe_file.h"
#include "support/test_installation.h"
#include "support/testing.h"

namespace tavu {
namespace {

class MailAccount : public testing::Test {
protected:
    static void Put(const QString& key, const QString& name, const QString& value) {
        CreateRegistryKey(key);
        WriteRegistryValue(key, name, value);
    }

    static void PutAccount(const QString& manager, int number, const QString& name) {
        const QString key = "HKEY_CURRENT_USER\\Software\\Microsoft\\" + manager + "\\Accounts\\0000000" +
                            QString::number(number);
        Put(key, "SMTP Server", name + ".example");
        Put(key, "SMTP Email Address", "me@" + name);
    }

    QString FoundAfresh() {
        settings.SetSmtpServer({});
        settings.SetEmailAddress({});
        FindMailAccount(settings);
        return settings.SmtpServer() + ' ' + settings.EmailAddress();
    }

    Settings settings{MakeInstallation().InstallPath};
};

TEST_F(MailAccount, EachSourceGoesBeforeTheLaterOnesUnlessItIsBroken) {
    EXPECT_EQ(FoundAfresh(), " ");
    PutAccount(R"(Office\Outlook\OMI Account Manager)", 9, "fourth");
    EXPECT_EQ(FoundAfresh(), "fourth.example me@fourth");

    Put(R"(HKEY_CURRENT_USER\Software\Opera Software)", "Last Directory2", InHome("third"));
    WriteFile(InHome("third/Mail/accounts.ini"), "Account Name=no server\r\n");
    EXPECT_EQ(FoundAfresh(), "fourth.example me@fourth");
    WriteFile(InHome("third/Mail/accounts.ini"),
              "Account Name=old\r\nAccount Name = me@third\r\nOutgoing Servername= third.example\r\n"
              "Account Name=later\r\n");
    EXPECT_EQ(FoundAfresh(), "third.example me@third");

    Put(R"(HKEY_CLASSES_ROOT\Software\Pegasus Mail\MailBox)", {}, InHome("second/"));
    const QByteArray definition = "SMTP Definition = S1.PND, Mine\r\n";
    const QByteArray address = "Internet E-mail Address = me@second\r\n";
    WriteFile(InHome("second/S1.PND"), "Name: x\r\nHost : second.example\r\n");
    WriteFile(InHome("second/Pmail.ini"), address + definition);
    EXPECT_EQ(FoundAfresh(), "third.example me@third");
    WriteFile(InHome("second/Pmail.ini"), definition + address);
    EXPECT_EQ(FoundAfresh(), "second.example me@second");

    PutAccount("Internet Account Manager", 5, "later");
    PutAccount("Internet Account Manager", 3, "first");
    EXPECT_EQ(FoundAfresh(), "first.example me@first");
}

TEST_F(MailAccount, WhatTheUserEnteredStays) {
    PutAccount("Internet Account Manager", 1, "found");
    settings.SetSmtpServer("own.example");
    FindMailAccount(settings);
    EXPECT_EQ(settings.SmtpServer(), "own.example");
    EXPECT_EQ(settings.EmailAddress(), "");

    settings.SetSmtpServer({});
    settings.SetEmailAddress("me@own");
    FindMailAccount(settings);
    EXPECT_EQ(settings.SmtpServer(), "found.example");
    EXPECT_EQ(settings.EmailAddress(), "me@own");
}

}  // namespace
}  // namespace tavu
