#include "platform/shell_command.h"

#include <algorithm>
#include <optional>

namespace tavu {
namespace {

const QString kClickedFile = QStringLiteral(" \"%1\"");

// GLib hides an entry whose program has a "%" in its path, but takes that path as an argument.
const QStringList kPercentDetour{"nice", "-n", "0"};

bool IsSwitch(const QString& word) {
    const auto plain = [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); };
    return (word.startsWith('/') || word.startsWith('-')) && std::all_of(word.begin() + 1, word.end(), plain);
}

QString Quoted(const QString& word, QStringView escaped_characters) {
    QString quoted = "\"";
    for (const QChar c : word) {
        if (escaped_characters.contains(c)) quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

QString Joined(const QStringList& words, QStringView escaped_characters) {
    QStringList parts;
    for (const QString& word : words) parts << (IsSwitch(word) ? word : Quoted(word, escaped_characters));
    return parts.join(' ');
}

// A desktop entry's word is quoted only when it holds a character that the entry reserves, or an "=" that the
// program's name may not show bare: some launchers split Exec at blanks and look the first word up as it is.
bool NeedsQuotesInEntry(const QString& word) {
    const QStringView reserved = u" \t\n\r\"'\\><~|&;$*?#()`=";
    return word.isEmpty() ||
           std::any_of(word.begin(), word.end(), [&](QChar c) { return reserved.contains(c); });
}

ShellCommand FromWords(const QStringList& words, bool takes_file) {
    return {words.value(0), words.mid(1), takes_file};
}

}  // namespace

ShellCommand ShellCommand::FromText(const QString& text) {
    const bool takes_file = text.endsWith(kClickedFile);
    return FromWords(SplitArguments(takes_file ? text.chopped(kClickedFile.size()) : text), takes_file);
}

QString ShellCommand::Text() const {
    return JoinArguments(QStringList{program} + arguments) + (takes_file ? kClickedFile : QString());
}

ShellCommand ShellCommand::FromExecLine(const QString& line) {
    QString rest = line;
    const bool takes_file = rest.endsWith(" %f");
    if (takes_file) rest.chop(3);
    QStringList words = SplitArguments(rest.replace("%%", "%"));
    if (words.mid(0, kPercentDetour.size()) == kPercentDetour) words.remove(0, kPercentDetour.size());
    return FromWords(words, takes_file);
}

// Some launchers split Exec at blanks, keep "%%" as it stands and look the first word up, quotes and all. A
// line that they would run wrongly has its first word quoted: they find no program in it and leave the entry
// to a launcher that reads the line as desktop entries are meant to be read.
QString ShellCommand::ExecLine() const {
    const QStringList words =
        (program.contains('%') ? kPercentDetour : QStringList()) + QStringList{program} + arguments;
    const bool plain = std::none_of(words.begin(), words.end(), [](const QString& word) {
        return NeedsQuotesInEntry(word) || word.contains('%');
    });
    QStringList parts;
    for (const QString& word : words) {
        const bool quoted = NeedsQuotesInEntry(word) || (parts.isEmpty() && !plain);
        parts << (quoted ? Quoted(word, u"\"\\$`") : word);
    }
    return parts.join(' ').replace('%', "%%") + (takes_file ? " %f" : "");
}

QStringList SplitArguments(const QString& text) {
    QStringList words;
    std::optional<QString> word;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && !quoted) {
            if (word) words << *std::exchange(word, std::nullopt);
            continue;
        }
        if (!word) word.emplace();
        if (text[i] == '"') {
            quoted = !quoted;
        } else {
            if (quoted && text[i] == '\\' && i + 1 < text.size()) ++i;
            *word += text[i];
        }
    }
    if (word) words << *word;
    return words;
}

QString JoinArguments(const QStringList& arguments) { return Joined(arguments, u"\"\\%"); }

}  // namespace tavu
