// What Tavu owns in and around its installation folder, and the one rule that Setup, the programs' emptying
// of their work folders and the uninstaller go by: a file is Tavu's only when Tavu made it. Installed.dat
// records what Setup put in place, what of the user's it kept aside and under which name, which of Tavu's
// folders were there before it, and the shortcuts it had made. What the programs write as they run goes to
// paths that are Tavu's from the installation on, since Setup keeps aside whatever of the user's was there.
//
// Before it makes any folder, Setup records which of Tavu's folders were the user's, and that it has not yet
// looked at the work folders; until it has, nothing else in the folder is Tavu's. The folders that it makes
// on the way to the installation folder cannot hold the record before they are there: it notes them beside
// itself first, so that a Setup started again from there takes them for its own.
//
// Places and links: Tavu's places, in the installation folder and outside it, are listed once, by
// TavusPlaces (services/installation.h), since every program reaches them and not only Setup and the
// uninstaller; what these put into the folder lies within them. Tavu makes no links, so a link is never
// Tavu's, wherever it stands, and in Tavu's places nothing writes, makes or deletes through one: the acts
// themselves refuse it (platform/files.h). A link in the place of one of Tavu's folders or files is kept
// aside like a user's file, and Setup makes its own real folder. The way to a place may pass links: the user
// chose the installation folder, and the folders that hold the others are the user's. Of Tavu's folders,
// those that Setup made are Tavu's, and the uninstaller removes them when they are empty; one that was there
// before is the user's and stays. What a write into one of Tavu's places left when it was stopped is Tavu's,
// and goes when a program starts or Setup or the uninstaller runs; a write into the user's folders leaves its
// own.
#pragma once

#include <QStringList>

#include <optional>

#include "services/installation.h"

namespace tavu {

inline const QString kInstalledFilesList = QStringLiteral("Installed.dat");

// A user's file that was in Tavu's way, and the name it was kept under. Below the folder both are relative
// to it, and elsewhere whole paths.
struct KeptAside {
    QString file;
    QString aside;

    bool operator==(const KeptAside&) const = default;
};

struct Ownership {
    QStringList installed;  // what Setup put into the folder, below it
    QList<KeptAside> kept_aside;
    // The user's files that an earlier Setup found in the work folders and left there, below the folder.
    QStringList found;
    QStringList launchers;  // whole paths of the shortcuts that Setup ordered
    // Of Tavu's folders, those that were there before Setup, below the folder and with their slash; those
    // outside it, and the installation folder itself, as whole paths.
    QStringList users_folders;
    // The folders on the way to the installation folder that Setup made, the folder itself among them, as
    // whole paths with their slash: they go once they are empty. One that was there before is not among them.
    QStringList made_folders;
    // Set where Setup looked at the folders outside the installation folder before it made any.
    bool outside_known = false;
    // Set while a Setup has not yet ended: a delivered file that is gone from the source was moved by it.
    bool unfinished = false;
    // False for a folder that Tavu never installed into, or one whose work folders a stopped Setup had not
    // yet looked at: nothing in it is Tavu's but the record.
    bool known = false;
    // False where an earlier Setup kept no record, nor did it keep aside what was in the way of the programs'
    // own files. With `known` false, the record of a Setup that was stopped before it had looked at the work
    // folders: of what it holds, only the user's folders and the files kept aside count.
    bool recorded = false;
};

// Empty for a folder that Setup never installed into. An earlier Setup kept no record: in a folder that holds
// its installation, the files with the names of delivered ones in their places are taken for what it put
// there. That reads the registry, so it is asked before the registry changes.
Ownership ReadOwnership(const QString& install_path);
// Where `known` is false, the record says that the work folders are still to be looked at. Throws FileError.
void WriteOwnership(const QString& install_path, const Ownership& ownership);

// The files that Tavu's programs write into the folder as they run, by their paths.
QStringList RunTimeFiles(const Installation& installation);
// The folders whose files Tavu's programs make and empty as they work.
QStringList WorkFolders(const Installation& installation);
// Every folder that Setup makes in the installation folder, each before those below it.
QStringList TavusFolders(const Installation& installation);

// The folders outside the installation folder where Tavu puts its files, each before those below it.
QStringList TavusOutsideFolders();
// One of those that Setup or the programs made, which the uninstaller removes once it is empty. Where no
// Setup looked, only those named for Tavu are taken for such: the others may well be the user's.
bool IsTavusOutsideFolder(const Ownership& ownership, const QString& folder);

// The rule. A path in the folder, or one of the recorded shortcuts. Never a link. The record is Tavu's once
// it is recorded, also where nothing else is known.
bool IsTavus(const Installation& installation, const Ownership& ownership, const QString& path);
// One of Tavu's folders that Setup made, and no link; given with its slash. The uninstaller removes such a
// folder once it is empty, and no other.
bool IsTavusFolder(const Installation& installation, const Ownership& ownership, const QString& folder);

// Whether the shortcut leads to this installation's viewer or to the uninstaller, as Tavu's own do. Without
// an installation, only one to the uninstaller is.
bool IsOwnLauncher(const std::optional<Installation>& installation, const QString& path);

}  // namespace tavu
