#include "services/typed_text.h"

#include <QLineEdit>

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/text_coding.h"
#include "services/language.h"

namespace tavu {
namespace {

bool IsLineBreakOrTab(QChar c) {
    return c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

void TellTidied() { ShowInformation(Tr(Text::TypedTextTidied), Tr(Text::TypedTextTidiedTitle)); }

}  // namespace

QString OnOneLine(const QString& typed) {
    QString line;
    line.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') continue;  // one space for CR LF
        if (IsLineBreakOrTab(c)) {
            line += ' ';
        } else if (c.category() != QChar::Other_Control) {
            line += c;
        }
    }
    return line;
}

bool FitsOnOneLine(const QString& text) { return OnOneLine(text) == text; }

bool TidyTypedTexts(const QList<QLineEdit*>& boxes) {
    bool changed = false;
    for (QLineEdit* box : boxes) {
        if (FitsOnOneLine(box->text())) continue;
        box->setText(OnOneLine(box->text()));
        changed = true;
    }
    if (changed) TellTidied();
    return changed;
}

bool TidyAskedTexts(const QList<QString*>& texts) {
    bool changed = false;
    for (QString* text : texts) {
        if (FitsOnOneLine(*text)) continue;
        *text = OnOneLine(*text);
        changed = true;
    }
    if (changed) TellTidied();
    return changed;
}

QString AskOneLine(const QString& prompt, const QString& title, QString proposal) {
    for (;;) {
        QString typed = InputBox(prompt, title, proposal);
        if (!TidyAskedTexts({&typed})) return typed;
        proposal = typed;
    }
}

QString ChooseTidiedFileToSave(QWidget* owner, const QString& title, QString proposed_path,
                               const FileFilter& filter) {
    for (;;) {
        const QString chosen = ChooseFileToSave(owner, title, proposed_path, filter);
        QString name = GetFileName(chosen);
        if (!TidyAskedTexts({&name})) return chosen;
        proposed_path = GetFolderOfPath(chosen) + name;
    }
}

bool IsStorablePath(const QString& path) {
    if (FitsOnOneLine(path)) return true;
    ShowError(Tr(Text::PathNotStorable) + '\n' + ShownName(path), Tr(Text::ErrorTitle));
    return false;
}

}  // namespace tavu
