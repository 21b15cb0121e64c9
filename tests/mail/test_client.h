// An SMTP object with a message that is ready to go, and a record of its events.
#pragma once

#include <QRandomGenerator>

#include "mail/client/smtp.h"
#include "platform/safe_file.h"
#include "support/program.h"
#include "support/testing.h"

namespace tavu {

struct TestClient : SMTP {
    explicit TestClient(int port = 25) {
        SendSuccesful = [this] { outcomes << "sent"; };
        SendFailed = [this](const QString& explanation) { outcomes << explanation; };
        Status = [this](const QString& text) { statuses << text; };
        Progress = [this](int percentage) { percentages << percentage; };
        SetSMTPHost("127.0.0.1");
        SetSMTPPort(port);
        SetFrom("anna@example.nl");
        SetRecipient("bob@example.com");
    }

    // The one outcome of one send: "sent", or the explanation without its last line end.
    QString Send() {
        outcomes.clear();
        send();
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.value(0).trimmed();
    }

    QStringList outcomes;
    QStringList statuses;
    QList<int> percentages;
};

struct ScriptedServer : Program {
    ScriptedServer(const QString& step, const QString& conduct, int fixed_port = 0)
        : Program(kPython,
                  {TAVU_TESTS_DIR "mail/scripted_server.py", step, conduct, QString::number(fixed_port)}),
          port(ReadLine().toInt()) {}

    int port;
};

inline QString RandomFile(const QString& name, qsizetype size) {
    QRandomGenerator random(size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) byte = static_cast<char>(random());
    WriteFile(InHome(name), bytes, {.flush_new_file = false});
    return InHome(name);
}

inline const QString kTimedOut = "Timeout occurred: The SMTP Host did not respond to the request";

}  // namespace tavu
