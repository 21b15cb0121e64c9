#include "mail/compose_rules.h"

#include "services/language.h"
#include "services/product.h"

namespace tavu {
namespace {

bool LanguageIsDutch() { return Tr(Text::Send) == "Verzenden" || LanguageTable().name == "Nederlands"; }

QString DutchAdvertisement() {
    return "\r\n\r\n"
           "Met Tavu van Kestrane kunt u:\r\n"
           " - razendsnel door uw foto's bladeren\r\n"
           " - foto's draaien, verkleinen en afdrukken\r\n"
           " - een map als diavoorstelling bekijken\r\n"
           " - foto's bundelen en e-mailen\r\n"
           "\r\n"
           "Kijk voor meer informatie op " +
           kMakerSite + "\r\n";
}

}  // namespace

double EstimateMailSizeKb(double files_kb, qsizetype file_count) {
    // Base64 with its line ends, the headers of each file, and those of the message.
    const qint64 bytes = qRound64(files_kb * 1000);
    const qint64 estimate = bytes * 4 / 3 + bytes / 57 * 2 + file_count * 182 + 342;
    return static_cast<double>(estimate) / 1000;
}

QString NormaliseRecipients(const QString& typed) {
    QStringList addresses = QString(typed).replace(',', ';').split(';');
    for (QString& address : addresses) address = address.trimmed();
    return addresses.join(';');
}

QString MessageWithNote(const QString& typed) {
    QString message = typed.isEmpty() ? QString() : typed + "\r\n\r\n\r\n";
    message += Tr(Text::MailNoteSentWith) + " Tavu, " + Tr(Text::MailNoteViewerBy) + " Kestrane. " +
               Tr(Text::MailNoteDownload) + " Tavu " + Tr(Text::MailNoteDownloadAt) + ": " + kProductSite +
               "\r\n";
    if (LanguageIsDutch()) message += DutchAdvertisement();
    return message;
}

}  // namespace tavu
