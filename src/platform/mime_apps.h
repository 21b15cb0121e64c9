// The user's mimeapps.list: which programs a file manager offers for a MIME type, and which one a
// double-click starts. Programs are named by their desktop entry. Tavu only ever adds its names to a line and
// takes them out again, so what other programs wrote stays as it was. Failures throw FileError.
#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace tavu {

// What the names of Tavu's hidden entries begin with.
inline const QString kVerbEntryPrefix = QStringLiteral("tavu-verb-");
// Whether the name is one that Tavu gives a hidden entry: the prefix, twelve hex digits and ".desktop". A
// file kept aside under a new name ("tavu-verb-…_1.desktop") has none of these names.
inline bool IsVerbEntryName(const QString& name) {
    static const QRegularExpression pattern("^tavu-verb-[0-9a-f]{12}\\.desktop$");
    return pattern.match(name).hasMatch();
}

QString MimeAppsFile();
// Where Tavu notes the other programs that it put into the Open With list; in Tavu's own folder.
QString LeadingProgramsFile();

// The programs that open this type, less Tavu; the one that the desktop prefers comes first.
QStringList OtherProgramsFor(const QString& mime_type);

// Makes these entries Tavu's share of the Open With list, without changing what a double-click starts. Where
// no other program opens the type the desktop is bound to take one of them: then `opener` goes first.
void OfferEntries(const QString& mime_type, const QStringList& entries, const QString& opener);

// The default that was there stays in the line behind it.
void MakeDefault(const QString& mime_type, const QString& entry);
// Ends MakeDefault. A program that the user has chosen since then stays the default.
void GiveUpDefault(const QString& mime_type, const QString& former_program);

}  // namespace tavu
