// The shortcuts of an installation, and Temp.dat, the job file through which Setup has Linkor make them.
#pragma once

#include <QMap>

#include <optional>

#include "install/removal.h"
#include "platform/desktop_entry.h"
#include "recordfile/lees_schrijf.h"
#include "services/installation.h"

namespace tavu {

struct Shortcut {
    QString LinkFile;
    QString LinkTarget;
    QString LinkWorkingFolder;
    QString LinkArguments;
    QString LinkIconFile;

    bool operator==(const Shortcut&) const = default;
};

QString DesktopShortcutFile();
Shortcut DesktopShortcut(const Installation& installation);
// The viewer and the uninstaller.
QList<Shortcut> MenuShortcuts(const Installation& installation);
// Those that Tavu made, in whatever language, and the menu folder when that leaves it empty. A shortcut that
// no longer leads to Tavu is the user's, and stays. The uninstaller keeps its own to the end, so that a run
// that was stopped can be started again from the menu.
enum class UninstallerShortcut { Delete, Keep };
RemovalOutcome DeleteShortcuts(const std::optional<Installation>& installation, const Ownership& ownership,
                               UninstallerShortcut uninstaller = UninstallerShortcut::Delete);
// Only those that lead to the uninstaller, and then the menu folder when it is empty. Returns those that
// stay.
QStringList DeleteUninstallerShortcuts(const Ownership& ownership);

inline const QString kShortcutJobsFile = QStringLiteral("Temp.dat");

// A failure goes to the reporter and is returned; a file that cannot be read holds no shortcuts.
class ShortcutJobs {
public:
    explicit ShortcutJobs(const QString& folder, LeesSchrijf::Reporter reporter = ReportFileError)
        : path_(folder + kShortcutJobsFile), reporter_(std::move(reporter)) {}

    bool Add(const Shortcut& shortcut);
    QList<Shortcut> All() const;
    void Delete();

private:
    LeesSchrijf Store() const;

    QString path_;
    LeesSchrijf::Reporter reporter_;
};

struct ShortcutOutcome {
    QStringList failed;            // the shortcuts that are not in place
    QStringList kept_aside;        // the user's files in their way, each as "old path → new name"
    QMap<QString, QString> links;  // of those, the links, each with where it leads
};

// Setup's side. Replaces the shortcuts of an earlier installation, keeps aside what of the user's is in the
// way, records the new ones as Tavu's, and has the Linkor of the source folder make them. Where Linkor cannot
// be started, as from a read-only disc, the shortcuts are made on the spot. Waits until each is made or has
// failed.
ShortcutOutcome OrderShortcuts(const QString& source_folder, const Installation& installation,
                               const QList<Shortcut>& shortcuts);

// Linkor's side: makes the shortcuts that can be made, and deletes the job file. Returns those that could not
// be made. A damaged job file is told like any other damaged record file.
QStringList RunShortcutJobs(const QString& folder, const LeesSchrijf::Reporter& reporter = ReportFileError);

}  // namespace tavu
