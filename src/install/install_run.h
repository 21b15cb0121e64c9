// The work of Setup: moving the delivery into place and registering it.
#pragma once

#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>

#include "services/installation.h"

namespace tavu {

// Gives the path its slash. False for a folder that cannot hold an installation. Makes nothing: the folders
// still missing are made by the installation, which counts them as Setup's, and a folder that is refused or
// a Setup that is cancelled leaves none behind.
bool CreatePath(QString& path);

// Told how many of how many files have been handled.
using InstallProgress = std::function<void(int done, int count)>;

struct InstallOutcome {
    QStringList failed;  // the files that are not in place
    // The user's files, folders and links that were in the way of Tavu's, each once, as "old path → new
    // name", or "old path → new path" for one moved out of a work folder.
    QStringList kept_aside;
    // Of those, the links, each with where it leads, and those moved out of a work folder.
    QMap<QString, QString> links;
    QStringList moved_out;
    // Something of the user's in Tavu's way could not be moved, and is named in `failed` by its whole path:
    // nothing was installed.
    bool stopped = false;
};

// What a Setup started from a folder noted there before it made or moved anything: where it installs, in
// which language, and the folders that it made on the way. The note goes when the whole Setup has ended, so
// that where it is still there, a Setup started again from that folder finishes what the first began.
struct StartedSetup {
    Installation installation;
    QString language;
    // Its installation step had ended: what remains is the shortcuts.
    bool installed = false;
};
// Nothing where no Setup from this folder left an installation unfinished.
std::optional<StartedSetup> FindStartedSetup(const QString& source_folder);

// Whether the delivery has been moved out of the folder: none of its files is there any more.
bool DeliveryIsGone(const QString& source_folder);

// The language is the one in force. Goes on after the failure of a delivered file. A file or link in the way
// that is not Tavu's own is kept under a new name. The note of a started Setup stays, since the shortcuts are
// still to be made.
InstallOutcome Install(const QString& source_folder, const Installation& installation,
                       const InstallProgress& progress);
// Setup has ended with everything in place, its shortcuts too: the note goes, so that a Setup started again
// from the folder says that the delivery is gone.
void EndStartedSetup(const QString& source_folder);

}  // namespace tavu
