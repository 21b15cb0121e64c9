#include "services/mail_account.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

// No server, no account.
struct Account {
    QString server;
    QString address;
};

// The lines of a file up to and including the first that begins with the key; none without such a line.
QStringList LinesUpTo(const QString& key, const QString& path) {
    try {
        const QStringList lines = DecodeText(ReadFile(path)).split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(key, Qt::CaseInsensitive)) return lines.first(i + 1);
        }
    } catch (const FileError&) {
        // Another program's file that cannot be read is just no source.
    }
    return {};
}

// Of the last line that begins with the key.
QString ValueOf(const QString& key, const QStringList& lines, QChar separator = '=') {
    QString value;
    for (const QString& line : lines) {
        if (line.startsWith(key, Qt::CaseInsensitive)) value = line.section(separator, 1, 1).trimmed();
    }
    return value;
}

QString Lookup(const RegistryTree& registry, const QString& key, const QString& name) {
    return registry.Value(key, name).value_or(QString()).trimmed();
}

Account FromAccountManager(const RegistryTree& registry, const QString& manager) {
    for (int number = 1; number <= 9; ++number) {
        const QString key =
            QString(R"(HKEY_CURRENT_USER\Software\Microsoft\%1\Accounts\0000000%2)").arg(manager).arg(number);
        const QString server = Lookup(registry, key, "SMTP Server");
        if (!server.isEmpty()) return {server, Lookup(registry, key, "SMTP Email Address")};
    }
    return {};
}

Account FromOutlookExpress(const RegistryTree& registry) {
    return FromAccountManager(registry, "Internet Account Manager");
}

Account FromOutlook(const RegistryTree& registry) {
    return FromAccountManager(registry, R"(Office\Outlook\OMI Account Manager)");
}

Account FromPegasus(const RegistryTree& registry) {
    const QString folder = Lookup(registry, R"(HKEY_CLASSES_ROOT\Software\Pegasus Mail\MailBox)", {});
    if (folder.isEmpty()) return {};
    const QString address_key = "INTERNET E-MAIL ADDRESS";
    const QStringList lines = LinesUpTo(address_key, WithSlash(folder) + "Pmail.ini");
    const QString definition = ValueOf("SMTP DEFINITION", lines).section(',', 0, 0).trimmed();
    return {ValueOf("HOST", LinesUpTo("HOST", WithSlash(folder) + definition), ':'),
            ValueOf(address_key, lines)};
}

Account FromOpera(const RegistryTree& registry) {
    const QString folder =
        Lookup(registry, R"(HKEY_CURRENT_USER\Software\Opera Software)", "Last Directory2");
    if (folder.isEmpty()) return {};
    const QString server_key = "OUTGOING SERVERNAME";
    const QStringList lines = LinesUpTo(server_key, WithSlash(folder) + "Mail/accounts.ini");
    return {ValueOf(server_key, lines), ValueOf("ACCOUNT NAME", lines)};
}

}  // namespace

void FindMailAccount(Settings& settings) {
    if (!settings.SmtpServer().isEmpty()) return;
    const RegistryTree registry = ReadRegistry();
    for (const auto source : {FromOutlookExpress, FromPegasus, FromOpera, FromOutlook}) {
        const Account account = source(registry);
        if (account.server.isEmpty()) continue;
        settings.SetSmtpServer(account.server);
        if (settings.EmailAddress().isEmpty()) settings.SetEmailAddress(account.address);
        return;
    }
}

}  // namespace tavu
