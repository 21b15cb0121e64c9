#include "support/mail_sink.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/application_settings.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/process.h"
#include "support/testing.h"

namespace tavu {
namespace {

QStringList Strings(const QJsonValue& array) { return array.toVariant().toStringList(); }

}  // namespace

QMap<QString, QByteArray> ReceivedMail::Files() const {
    QMap<QString, QByteArray> files;
    for (const Attachment& attachment : attachments) files[attachment.name] = attachment.bytes;
    EXPECT_EQ(files.size(), attachments.size()) << "Two attachments have one name";
    return files;
}

MailSink::MailSink(const QStringList& login)
    : server_(kPython, QStringList{TAVU_TESTS_DIR "support/mail_sink.py", folder_.path()} + login),
      port_(server_.ReadLine().toInt()) {}

int MailSink::Count() const { return static_cast<int>(ListFiles(folder_.path() + '/', {".eml"}).size()); }

ReceivedMail MailSink::Message(int number) const {
    const QString path = folder_.filePath(QString::number(number));
    const auto envelope = QJsonDocument::fromJson(ReadFile(path + ".json"));
    const auto parsed = QJsonDocument::fromJson(
        RunProgram(kPython, {TAVU_TESTS_DIR "support/parse_mail.py", path + ".eml"}).value().toUtf8());
    EXPECT_THAT(Strings(parsed["defects"]), testing::IsEmpty());

    ReceivedMail mail{.sender = envelope["sender"].toString(),
                      .recipients = Strings(envelope["recipients"]),
                      .client_port = envelope["port"].toInt(),
                      .raw = ReadFile(path + ".eml"),
                      .content_type = parsed["type"].toString(),
                      .charset = parsed["charset"].toString(),
                      .text = parsed["text"].toString()};
    for (const QString& name : parsed["headers"].toObject().keys()) {
        mail.headers[name] = parsed["headers"][name].toString();
    }
    for (const QJsonValue part : parsed["attachments"].toArray()) {
        mail.attachments.append({part["name"].toString(), part["type"].toString(), part["id"].toString(),
                                 QByteArray::fromBase64(part["bytes"].toString().toLatin1())});
    }
    return mail;
}

void StoreSmtpPort(int port) {
    SaveSetting("TavuMail", "Settings", "PersistentSettings", "-1");
    SaveSetting("TavuMail", "Settings", "RemotePort", QString::number(port));
}

}  // namespace tavu
