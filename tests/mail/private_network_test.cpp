// POP3, DNS and ping have fixed ports or need rights, so these tests run in a network of their own.
#include "platform/process.h"
#include "platform/tcp_connection.h"
#include "support/mail_sink.h"
#include "test_client.h"

namespace tavu {
namespace {

// Runs the current test again in new namespaces, and the body only there. The user in there is nobody, with
// every right over that network: dovecot does not run as the root of a namespace.
void InPrivateNetwork(const std::function<void()>& body) {
    if (qEnvironmentVariableIsSet("TAVU_PRIVATE_NETWORK")) {
        WriteFile(InHome("resolv.conf"), "");
        ASSERT_TRUE(RunProgram("mount", {"--bind", InHome("resolv.conf"), "/etc/resolv.conf"}));
        ASSERT_TRUE(RunProgram("/bin/ip", {"link", "set", "lo", "up"}));
        return body();
    }
    const QStringList unshare{"--map-user=65534", "--map-group=65534", "--keep-caps", "--net", "--mount"};
    if (!RunProgram("unshare", unshare + QStringList{"true"})) GTEST_SKIP() << "No user namespaces here";
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    EXPECT_EQ(QProcess::execute(
                  "unshare", unshare + QStringList{"env", "TAVU_PRIVATE_NETWORK=1", ProgramPath(), filter}),
              0);
}

// In place, since the file is mounted.
void SetResolver(const QString& lines) {
    ASSERT_TRUE(RunProgram("sh", {"-c", R"(echo "$0" > /etc/resolv.conf)", lines}));
}

bool IsListening(int port) {
    try {
        return TcpConnection().Connect("127.0.0.1", port, QDeadlineTimer(1000));
    } catch (const NetworkError&) {
        return false;
    }
}

QString DovecotConfiguration() {
    const QString text = R"(
        base_dir = %1/run
        state_dir = %1/state
        log_path = %1/log
        protocols = pop3
        listen = 127.0.0.1
        ssl = no
        auth_failure_delay = 0
        default_internal_user = nobody
        default_internal_group = nogroup
        default_login_user = nobody
        mail_location = maildir:%1/mail
        passdb {
            driver = static
            args = password=secret
        }
        userdb {
            driver = static
            args = uid=nobody gid=nogroup home=%1
        }
        service anvil {
            chroot =
        }
        service pop3-login {
            chroot =
        }
    )";
    WriteFile(InHome("dovecot/conf"), text.arg(InHome("dovecot")).toUtf8());
    return InHome("dovecot/conf");
}

void UsePop3(SMTP& client, const QString& password) {
    client.SetUsePopAuthentication(true);
    client.SetPOP3Host("127.0.0.1");
    client.SetUsername("anna");
    client.SetPassword(password);
}

TEST(PrivateNetwork, Pop3BeforeSmtpNeedsTheRightPassword) {
    InPrivateNetwork([] {
        const Program dovecot("/usr/sbin/dovecot", {"-F", "-c", DovecotConfiguration()});
        const MailSink sink;
        ASSERT_TRUE(WaitUntil([] { return IsListening(110); }));
        TestClient client(sink.Port());
        UsePop3(client, "secret");
        EXPECT_EQ(client.Send(), "sent");
        EXPECT_TRUE(client.statuses.contains("POP3 Authentication Successful..."));
        UsePop3(client, "wrong\r\nPASS secret");
        EXPECT_TRUE(client.Send().startsWith("-ERR"));
        client.SetPOP3Host("");
        EXPECT_EQ(client.Send(), "Invalid or Missing POP3 Host Name");
        EXPECT_EQ(sink.Count(), 1);
    });
}

TEST(PrivateNetwork, APop3LoginWithoutAnswerIsAFailure) {
    InPrivateNetwork([] {
        const ScriptedServer server("PASS", "stall", 110);
        TestClient client;
        UsePop3(client, "secret");
        client.SetConnectTimeout(1);
        EXPECT_EQ(client.Send(), kTimedOut);
        EXPECT_FALSE(client.statuses.contains("POP3 Authentication Successful..."));
    });
}

TEST(PrivateNetwork, TheBestMailExchangerIsFoundAndUsed) {
    InPrivateNetwork([] {
        SetResolver("# ours\nsearch office.home.test\nnameserver 127.0.0.1");
        const Program dnsmasq(
            "/usr/sbin/dnsmasq",
            {"--no-daemon", "--conf-file=/dev/null", "--no-resolv", "--no-hosts", "--local=/test/",
             "--mx-host=home.test,spare.home.test,20", "--mx-host=home.test,best.home.test,10",
             "--mx-host=home.test,last.home.test,30", "--mx-host=away.test,mx.away.test,5",
             "--host-record=best.home.test,127.0.0.1"});
        const MailSink sink;
        ASSERT_TRUE(WaitUntil([] { return IsListening(53); }));
        TestClient client(sink.Port());
        EXPECT_EQ(client.MXQuery(" away.test "), "mx.away.test");
        EXPECT_EQ(client.MXQuery("a.b.home.test"), "best.home.test");
        EXPECT_EQ(client.MXQuery("a.away.test"), "");
        EXPECT_EQ(client.MXQuery("a.nl"), "");
        EXPECT_EQ(client.statuses.last(), "No Valid Domain Specified");

        client.SetSMTPHost("unknown.test");
        EXPECT_EQ(client.Send(), "Invalid or Missing SMTP Host Name");
        // A name as a hostile reply may give it keeps to one line wherever it is shown.
        client.SetSMTPHostValidation(kNoHostCheck);
        client.SetSMTPHost(QString::fromUtf8("un\r\nknown\x1b[2J\u202Etset."));
        EXPECT_EQ(client.Send(), QString::fromUtf8("Host not found: un⏎⏎known\uFFFD[2J\uFFFDtset."));
        client.SetSMTPHostValidation(kHostResolves);
        client.SetSMTPHost("");
        EXPECT_EQ(client.Send(), "sent");
        EXPECT_EQ(client.SMTPHost(), "best.home.test");
    });
}

// The name server knows a domain in another script only by its ASCII form, and so does the mail server.
TEST(PrivateNetwork, ADomainInAnotherScriptIsLookedUpAndSentToInItsAsciiForm) {
    InPrivateNetwork([] {
        SetResolver("nameserver 127.0.0.1");
        const Program dnsmasq("/usr/sbin/dnsmasq",
                              {"--no-daemon", "--conf-file=/dev/null", "--no-resolv", "--no-hosts",
                               "--local=/nl/", "--mx-host=xn--bcher-kva.nl,mail.xn--bcher-kva.nl,10",
                               "--host-record=mail.xn--bcher-kva.nl,127.0.0.1"});
        const MailSink sink;
        ASSERT_TRUE(WaitUntil([] { return IsListening(53); }));
        TestClient client(sink.Port());
        EXPECT_EQ(client.MXQuery("bücher.nl"), "mail.xn--bcher-kva.nl");
        EXPECT_EQ(client.statuses.last(), "Performing MX Query, Domain: bücher.nl");

        client.SetSMTPHostValidation(kHostResolves);
        client.SetSMTPHost("mail.bücher.nl");
        client.SetRecipient("bob@bücher.nl");
        ASSERT_EQ(client.Send(), "sent");
        const ReceivedMail mail = sink.Message();
        EXPECT_THAT(mail.recipients, testing::ElementsAre("bob@xn--bcher-kva.nl"));
        EXPECT_EQ(mail.headers["To"], R"("bob@xn--bcher-kva.nl" <bob@xn--bcher-kva.nl>)");
        EXPECT_FALSE(mail.raw.contains("bücher"));
    });
}

TEST(PrivateNetwork, AForgedDnsReplyIsNotBelievedAndTheWaitEnds) {
    InPrivateNetwork([] {
        TestClient client;
        client.SetSMTPHost("");
        EXPECT_EQ(client.Send(), "Invalid or Missing SMTP Host Name");
        EXPECT_EQ(client.statuses.last(), "No DNS entries found, MX Query cannot contine.");

        SetResolver("domain home.test\nnameserver 127.0.0.1");
        Program forger(kPython, {"-uc", R"(
import signal, socket
server, stranger = (socket.socket(type=socket.SOCK_DGRAM) for _ in range(2))
server.bind(("127.0.0.1", 53))
print("ready")
query, client = server.recvfrom(512)
reply = query[:2] + bytes.fromhex("8180 0001 0001") + query[8:] + bytes.fromhex("c00c000f0001 00000000 0004 0001c00c")
stranger.sendto(reply, client)
server.sendto(bytes([reply[0] ^ 1]) + reply[1:], client)
print("forged")
signal.pause()
)"});
        forger.ReadLine();
        EXPECT_EQ(client.MXQuery("away.test"), "");
        EXPECT_EQ(client.statuses.last(), "Problem receiving MX query");
        EXPECT_EQ(forger.ReadLine(), "forged");
    });
}

TEST(PrivateNetwork, PingWorksWithEitherKindOfRight) {
    InPrivateNetwork([] {
        QString round_trip;
        QString size;
        bool intact = false;
        for (const char* groups : {"", "65534 65534"}) {
            if (*groups) {
                ASSERT_TRUE(
                    RunProgram("sh", {"-c", "echo $0 > /proc/sys/net/ipv4/ping_group_range", groups}));
            }
            QString host = "localhost";
            EXPECT_TRUE(SMTP::Ping(host, round_trip, size, intact) && intact) << groups;
            EXPECT_EQ(host + ", " + size, "127.0.0.1, 32 bytes");
        }
        TestClient client;
        client.SetSMTPHostValidation(kHostAnswersPing);
        client.SetSMTPHost("192.0.2.1");
        EXPECT_EQ(client.Send(), "Invalid or Missing SMTP Host Name");
    });
}

}  // namespace
}  // namespace tavu
