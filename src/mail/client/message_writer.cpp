#include "mail/client/message_writer.h"

#include <algorithm>

#include "mail/client/embedded_files.h"
#include "mail/client/header_values.h"
#include "mail/client/transfer_encoding.h"
#include "platform/content_type.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

constexpr qint64 kLinesPerBlock = 200;

struct Attachment {
    QString path;
    QString name;
    bool embedded;
};

// A name from an old disk is not UTF-8; its likeliest reading is sent.
QString ShownName(const QString& path) { return OnOneLine(DecodeText(EncodeName(GetFileName(path)))); }

class MessageWriter {
public:
    MessageWriter(const MailMessage& message, const QDateTime& now, const MessageOutput& output)
        : message_(message), now_(now), output_(output), boundary_(Boundary(now)), text_(message.text) {
        QString body = text_;
        for (const QString& path : message.attachments) {
            const QString name = ShownName(path);
            attachments_.push_back({path, name, message.html && EmbedFile(text_, name)});
            if (!message.mime) body += name;
        }
        charset_ = CharsetFor(body);
    }

    void Write(const QString& own_host) {
        WriteAddressing(own_host);
        const QByteArray text = TextLines(text_, charset_);
        if (message_.mime) {
            WriteMimeHeaders();
            WriteTextHeaders(IsEightBit(text));
        } else if (charset_ == Charset::Utf8) {
            // Without MIME a reader would have to guess at the character set.
            Line("MIME-Version: 1.0");
            WriteTextHeaders(true);
        }
        Line();
        pending_ += text;
        if (!attachments_.empty()) WriteAttachments();
        Flush();
    }

private:
    void WriteAddressing(const QString& own_host) {
        Line("Message-ID: " + MessageIdValue(now_, own_host));
        Line("From: " + MailboxesValue({message_.sender}));
        Line("To: " + MailboxesValue(message_.to));
        if (!message_.cc.isEmpty()) Line("Cc: " + MailboxesValue(message_.cc));
        Line("Subject: " + SubjectValue(message_.subject));
        if (!message_.reply_to.isEmpty()) Line("Reply-to: " + BracketedValue(message_.reply_to));
        Line("Date: " + DateValue(now_));
        Line("User-Agent: Tavu");
    }

    void WriteMimeHeaders() {
        Line("MIME-Version: 1.0");
        if (message_.priority != kNormalPriority) {
            Line("X-Priority: " + QByteArray::number(message_.priority));
            Line("X-MSMail-Priority: " + message_.priority_text.toLatin1());
        }
        if (message_.receipt) Line("Disposition-Notification-To: " + MailboxesValue({message_.sender}));
        if (attachments_.empty()) return;

        const bool related = std::ranges::any_of(attachments_, &Attachment::embedded);
        Line(related ? "Content-Type: multipart/related;" : "Content-Type: multipart/mixed;");
        Line("\tboundary=\"" + boundary_ + '"');
        Line();
        Line("This is a multi-part message in MIME format.");
        Line();
        Line("--" + boundary_);
    }

    void WriteTextHeaders(bool eightBit) {
        Line(message_.html ? "Content-Type: text/html;" : "Content-Type: text/plain;");
        Line("\tcharset=\"" + NameOf(charset_).toLower() + '"');
        Line(eightBit ? "Content-Transfer-Encoding: 8bit" : "Content-Transfer-Encoding: 7bit");
        if (message_.html && !message_.content_base.isEmpty()) {
            Line("Content-Base: " + QuotedValue(message_.content_base));
        }
    }

    void WriteAttachments() {
        Line();
        for (const Attachment& attachment : attachments_) {
            output_.status((attachment.embedded ? "Sending Embedded File, " : "Sending Attachment, ") +
                           attachment.name + "...");
            message_.mime ? WriteMimePart(attachment) : WriteUuencoded(attachment);
        }
        if (message_.mime) Line("--" + boundary_ + "--");
    }

    void WriteMimePart(const Attachment& attachment) {
        Line("--" + boundary_);
        Line("Content-Type: " + ContentTypeOfName(attachment.name, "application/octet-stream").toLatin1() +
             ';');
        Line('\t' + Parameter("name", attachment.name));
        Line("Content-Transfer-Encoding: base64");
        Line("Content-Disposition: attachment;");
        Line('\t' + Parameter("filename", attachment.name));
        if (attachment.embedded) Line("Content-ID: " + BracketedValue(ContentId(attachment.name)));
        Line();
        WriteContent(attachment.path, kLinesPerBlock * kBytesPerBase64Line, Base64Lines);
        Line();
    }

    void WriteUuencoded(const Attachment& attachment) {
        Line("begin 600 " + ToBytes(attachment.name, charset_));
        WriteContent(attachment.path, kLinesPerBlock * kBytesPerUuencodedLine, UuencodedLines);
        Line("`");  // the line of no bytes, at which decoders stop
        Line("end");
    }

    void WriteContent(const QString& path, qint64 block_size, QByteArray (*encode)(const QByteArray&)) {
        const InputFile file(path);
        for (qint64 offset = 0;; offset += block_size) {
            const QByteArray block = file.ReadAt(offset, block_size);
            pending_ += encode(block);
            Flush();
            if (block.size() < block_size) return;
        }
    }

    void Line(const QByteArray& line = {}) { pending_ += line + "\r\n"; }
    void Flush() { output_.lines(DoubleLeadingDots(std::exchange(pending_, {}))); }

    const MailMessage& message_;
    const QDateTime& now_;
    const MessageOutput& output_;
    QByteArray boundary_;
    QString text_;
    Charset charset_;
    std::vector<Attachment> attachments_;
    QByteArray pending_;
};

qint64 EstimateMailboxes(const QList<Mailbox>& mailboxes) {
    qint64 size = 0;
    for (const Mailbox& mailbox : mailboxes) size += 2 * mailbox.address.size() + mailbox.name.size() + 32;
    return size;
}

qint64 EstimateAttachment(const QString& path, bool mime) {
    const qint64 size = FileSize(path);
    const qint64 name = GetFileName(path).size();
    return size * 4 / 3 + (mime ? 2 * (size / kBytesPerBase64Line) + 2 * name + 182
                                : 3 * (size / kBytesPerUuencodedLine) + name + 20);
}

}  // namespace

void WriteMessage(const MailMessage& message, const QString& own_host, const QDateTime& now,
                  const MessageOutput& output) {
    MessageWriter(message, now, output).Write(own_host);
}

qint64 EstimateMessageSize(const MailMessage& message) {
    constexpr qint64 kFixedLines = 300;
    qint64 size = kFixedLines + EstimateMailboxes(QList{message.sender} + message.to + message.cc) +
                  message.subject.size() + message.text.size();
    for (const QString& path : message.attachments) size += EstimateAttachment(path, message.mime);
    return size;
}

}  // namespace tavu
