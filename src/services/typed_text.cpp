#include "services/typed_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/text_coding.h"
#include "services/language.h"

namespace tavu {
namespace {

enum class Lines { One, Many };

// What tidying did to one text, and the name of its field.
struct Tidied {
    QString text;
    QString field;
    bool line_breaks = false;
    bool tabs = false;
    bool controls = false;

    bool Changed() const { return line_breaks || tabs || controls; }
};

// A vertical tab and a form feed count as line breaks too.
bool IsLineBreak(QChar c) {
    return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// The breaks that a text of many lines keeps; a separator from another program becomes an ordinary one.
std::optional<QChar> KeptBreak(QChar c) {
    if (c == '\n' || c == '\r' || c == '\t') return c;
    if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return QChar('\n');
    return std::nullopt;
}

Tidied Tidy(const QString& typed, Lines lines, const QString& field = {}) {
    Tidied tidied{.field = field};
    QString& text = tidied.text;
    text.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (const auto kept = KeptBreak(c); kept && lines == Lines::Many) {
            text += *kept;
        } else if (c == '\t') {
            text += ' ';
            tidied.tabs = true;
        } else if (IsLineBreak(c)) {
            if (c == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') continue;  // one space for CR LF
            text += ' ';
            tidied.line_breaks = true;
        } else if (c.category() == QChar::Other_Control) {
            tidied.controls = true;
        } else {
            text += c;
        }
    }
    return tidied;
}

QString Description(const Tidied& tidied) {
    QStringList changes;
    if (tidied.line_breaks) changes << Tr(Text::TidiedLineBreaks);
    if (tidied.tabs) changes << Tr(Text::TidiedTabs);
    if (tidied.controls) changes << Tr(Text::TidiedControls);
    const QString what = changes.join(", ");
    if (tidied.field.isEmpty()) return what;
    // Some labels begin in lower case, since they follow another on the same line.
    return tidied.field.first(1).toUpper() + tidied.field.sliced(1) + ": " + what;
}

// One notice for all the fields of one press, each of them named, with what was changed in it.
bool TellTidied(const QList<Tidied>& fields) {
    QStringList lines;
    for (const Tidied& field : fields) {
        if (field.Changed()) lines << Description(field);
    }
    if (lines.isEmpty()) return false;
    ShowInformation(Tr(Text::TypedTextTidied) + "\n\n" + lines.join('\n'), Tr(Text::TypedTextTidiedTitle));
    return true;
}

}  // namespace

QString OnOneLine(const QString& typed) { return Tidy(typed, Lines::One).text; }

bool FitsOnOneLine(const QString& text) { return !Tidy(text, Lines::One).Changed(); }

QString WithoutControls(const QString& typed) { return Tidy(typed, Lines::Many).text; }

bool TidyTypedTexts(const QList<TypedBox>& boxes) {
    QList<Tidied> fields;
    for (const TypedBox& box : boxes) {
        const QString& field = Tr(box.label);
        if (box.line) {
            fields << Tidy(box.line->text(), Lines::One, field);
            if (fields.last().Changed()) box.line->setText(fields.last().text);
        } else {
            fields << Tidy(box.lines->toPlainText(), Lines::Many, field);
            if (fields.last().Changed()) box.lines->setPlainText(fields.last().text);
        }
    }
    return TellTidied(fields);
}

bool TidyTypedTexts(const QList<QLineEdit*>& boxes) {
    QList<Tidied> fields;
    for (QLineEdit* box : boxes) {
        fields << Tidy(box->text(), Lines::One);
        if (fields.last().Changed()) box->setText(fields.last().text);
    }
    return TellTidied(fields);
}

bool TidyAskedText(QString& text, const QString& field) {
    const Tidied tidied = Tidy(text, Lines::One, field);
    text = tidied.text;
    return TellTidied({tidied});
}

QString AskOneLine(const QString& prompt, const QString& title, QString proposal) {
    for (;;) {
        QString typed = InputBox(prompt, title, proposal);
        if (!TidyAskedText(typed, title)) return typed;
        proposal = typed;
    }
}

QString ChooseTidiedFileToSave(QWidget* owner, const QString& title, QString proposed_path,
                               const FileFilter& filter) {
    for (;;) {
        const QString chosen = ChooseFileToSave(owner, title, proposed_path, filter);
        QString name = GetFileName(chosen);
        if (!TidyAskedText(name, Tr(Text::TypedFileName))) return chosen;
        proposed_path = GetFolderOfPath(chosen) + name;
    }
}

bool IsStorablePath(const QString& path) {
    if (FitsOnOneLine(path)) return true;
    ShowError(Tr(Text::PathNotStorable) + '\n' + ShownName(path), Tr(Text::ErrorTitle));
    return false;
}

}  // namespace tavu
