#include "mail/client/embedded_files.h"

#include <QRegularExpression>

namespace tavu {

QString ContentId(const QString& file_name) {
    return QString::fromLatin1(file_name.toUtf8().toPercentEncoding({}, {}, '+'));
}

bool EmbedFile(QString& html, const QString& file_name) {
    // The whole name, with any folder before it: "a.jpg" is not meant by "sea.jpg".
    const QRegularExpression reference(
        R"(=\s*["']?\K(?:[^"'=<>]*[/\\:])?)" + QRegularExpression::escape(file_name) + R"((?=["'\s>]|/>))",
        QRegularExpression::CaseInsensitiveOption);
    bool found = false;
    qsizetype position = 0;
    for (QRegularExpressionMatch match; (match = reference.match(html, position)).hasMatch();) {
        const qsizetype start = match.capturedStart();
        position = match.capturedEnd();
        const bool in_tag = html.lastIndexOf('<', start) > html.lastIndexOf('>', start);
        if (!in_tag || html.indexOf('>', position) < 0) continue;

        const QString url = "cid:" + ContentId(file_name);
        html.replace(start, match.capturedLength(), url);
        position = start + url.size();
        found = true;
    }
    return found;
}

}  // namespace tavu
