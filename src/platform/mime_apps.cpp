#include "platform/mime_apps.h"

#include <functional>

#include "platform/desktop_entry.h"
#include "platform/file_list.h"
#include "platform/process.h"
#include "platform/system_paths.h"

namespace tavu {
namespace {

const QString kDefaults = QStringLiteral("Default Applications");
const QString kOffers = QStringLiteral("Added Associations");

// A list for one desktop, such as "gnome-mimeapps.list", overrules the main one.
QStringList AllLists() {
    QStringList paths{MimeAppsFile()};
    for (const QString& name : ListFiles(ConfigHome(), {".list"})) {
        if (name.endsWith("-mimeapps.list")) paths << ConfigHome() + name;
    }
    return paths;
}

bool IsOurs(const QString& entry) { return entry.startsWith(kVerbEntryPrefix); }

QStringList Others(QStringList entries) {
    entries.removeIf(IsOurs);
    return entries;
}

QStringList ReadEntries(const QString& path, const QString& group, const QString& mime_type) {
    return KeyFile::Read(path).List(group, mime_type);
}

void WriteEntries(const QString& path, const QString& group, const QString& mime_type,
                  const QStringList& entries) {
    KeyFile file = KeyFile::Read(path);
    if (file.List(group, mime_type) == entries) return;
    file.SetList(group, mime_type, entries);
    UpdateFile(path, file.Bytes());
}

void RemoveDefaults(const QString& mime_type, const std::function<bool(const QString&)>& goes) {
    for (const QString& path : AllLists()) {
        QStringList defaults = ReadEntries(path, kDefaults, mime_type);
        defaults.removeIf(goes);
        WriteEntries(path, kDefaults, mime_type, defaults);
    }
}

// Without an explicit default the first program on offer is the default, so the one that is the default now
// has to stand ahead of Tavu's entries.
QStringList WithLeader(const QString& mime_type, QStringList others, const QString& opener) {
    const QString leader = OtherProgramsFor(mime_type).value(0);
    if (leader.isEmpty()) return opener.isEmpty() ? others : others << opener;
    if (others.contains(leader) || ReadEntries(MimeAppsFile(), kDefaults, mime_type).contains(leader))
        return others;
    WriteEntries(LeadingProgramsFile(), kOffers, mime_type,
                 ReadEntries(LeadingProgramsFile(), kOffers, mime_type) << leader);
    return others << leader;
}

// The note of them goes only once the list is without them, so that a run stopped in between still knows
// which names were Tavu's doing.
QStringList WithoutLeaders(const QString& mime_type, QStringList others) {
    for (const QString& leader : ReadEntries(LeadingProgramsFile(), kOffers, mime_type))
        others.removeAll(leader);
    return others;
}

// The desktop takes the first name on offer; mimeopen, on which xdg-open falls back where no desktop runs and
// the default's command is quoted, reads every line of the type and takes the last. Tavu's opener stands at
// both ends, so neither starts another of its verbs. The desktop shows a name once.
QStringList WithOpenerLast(QStringList entries, const QString& opener) {
    entries.removeDuplicates();
    if (entries.contains(opener) && entries.last() != opener) entries << opener;
    return entries;
}

}  // namespace

QString MimeAppsFile() { return ConfigHome() + "mimeapps.list"; }

// Remembers the names of other programs that Tavu put into the main list, to take them out again.
QString LeadingProgramsFile() { return ConfigFolder() + "leading-programs"; }

QStringList OtherProgramsFor(const QString& mime_type) {
    auto answer = RunProgram("gio", {"mime", mime_type});
    if (!answer) answer = RunProgram("xdg-mime", {"query", "default", mime_type});
    // The wording around the names follows the user's language.
    QStringList programs;
    for (const QString& line : answer.value_or(QString()).split('\n')) {
        if (line.endsWith(kEntryExtension)) programs << line.section(": ", -1).trimmed();
    }
    programs.removeDuplicates();
    return Others(programs);
}

void OfferEntries(const QString& mime_type, const QStringList& entries, const QString& opener) {
    const QStringList before = ReadEntries(MimeAppsFile(), kOffers, mime_type);
    QStringList after = Others(before);
    if (entries.isEmpty()) {
        after = WithoutLeaders(mime_type, after);
        after.removeDuplicates();
    } else if (before == WithOpenerLast(after + entries, opener)) {
        return;
    } else if (entries.first() == ReadEntries(MimeAppsFile(), kDefaults, mime_type).value(0)) {
        after = WithOpenerLast(after + entries, opener);
    } else {
        after = WithOpenerLast(WithLeader(mime_type, after, opener) + entries, opener);
    }
    WriteEntries(MimeAppsFile(), kOffers, mime_type, after);
    RemoveDefaults(mime_type, [&](const QString& entry) { return IsOurs(entry) && !after.contains(entry); });
    if (entries.isEmpty()) WriteEntries(LeadingProgramsFile(), kOffers, mime_type, {});
}

void MakeDefault(const QString& mime_type, const QString& entry) {
    for (const QString& path : AllLists()) {
        const QStringList defaults = ReadEntries(path, kDefaults, mime_type);
        if (path != MimeAppsFile() && defaults.isEmpty()) continue;
        WriteEntries(path, kDefaults, mime_type, QStringList{entry} + Others(defaults));
    }
}

void GiveUpDefault(const QString& mime_type, const QString& former_program) {
    const QStringList defaults = ReadEntries(MimeAppsFile(), kDefaults, mime_type);
    RemoveDefaults(mime_type, IsOurs);
    if (defaults.isEmpty() || !Others(defaults).isEmpty()) return;
    // A file manager that sets a default drops the rest of the line, and with it the former program.
    if (OtherProgramsFor(mime_type).indexOf(former_program) > 0) {
        WriteEntries(MimeAppsFile(), kDefaults, mime_type, {former_program});
    }
}

}  // namespace tavu
