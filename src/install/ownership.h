// What Tavu owns in and around its installation folder, and the one rule that Setup and the uninstaller go
// by: a file is Tavu's only when Tavu made it. Installed.dat records what Setup put in place, what of the
// user's it kept aside and under which name, what of the user's it found in the work folders, and the
// shortcuts it had made. What the programs write as they run goes to paths that are Tavu's from the
// installation on, since Setup keeps aside whatever of the user's was there.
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
    // The user's files that Setup found in the work folders and could not move out, below the folder.
    QStringList found;
    QStringList launchers;  // whole paths of the shortcuts that Setup ordered
    // False for a folder that Tavu never installed into: nothing in it is Tavu's.
    bool known = false;
    // An earlier Setup kept no record, nor did it keep aside what was in the way of the programs' own files.
    bool recorded = false;
};

// Empty for a folder that Setup never installed into. An earlier Setup kept no record: in a folder that holds
// its installation, the files with the names of delivered ones in their places are taken for what it put
// there. That reads the registry, so it is asked before the registry changes.
Ownership ReadOwnership(const QString& install_path);
// Throws FileError.
void WriteOwnership(const QString& install_path, const Ownership& ownership);

// The files that Tavu's programs write into the folder as they run, by their paths.
QStringList RunTimeFiles(const Installation& installation);
// The folders whose files Tavu's programs make and empty as they work.
QStringList WorkFolders(const Installation& installation);

// The rule. A path in the folder, or one of the recorded shortcuts.
bool IsTavus(const Installation& installation, const Ownership& ownership, const QString& path);

// Whether the shortcut leads to this installation's viewer or to the uninstaller, as Tavu's own do. Without
// an installation, only one to the uninstaller is.
bool IsOwnLauncher(const std::optional<Installation>& installation, const QString& path);

}  // namespace tavu
