// The shortcuts of an installation, and Temp.dat, the job file through which Setup has Linkor make them.
#pragma once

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
// In whatever language they were made, and with their folder. Returns the ones that stay.
QStringList DeleteMenuShortcuts();

// A failure goes to the reporter and is returned; a file that cannot be read holds no shortcuts.
class ShortcutJobs {
public:
    explicit ShortcutJobs(const QString& folder, LeesSchrijf::Reporter reporter = ReportFileError)
        : path_(folder + "Temp.dat"), reporter_(std::move(reporter)) {}

    bool Add(const Shortcut& shortcut);
    QList<Shortcut> All() const;
    void Delete();

private:
    LeesSchrijf Store() const;

    QString path_;
    LeesSchrijf::Reporter reporter_;
};

// Setup's side: starts the Linkor of that folder, without waiting for it. Where that cannot be done, as from
// a read-only disc, the shortcuts are made on the spot. Returns those that are known to have failed.
QStringList OrderShortcuts(const QString& source_folder, const QList<Shortcut>& shortcuts);

// Linkor's side: makes the shortcuts that can be made, and deletes the job file. A damaged job file is
// told like any other damaged record file.
void RunShortcutJobs(const QString& folder, const LeesSchrijf::Reporter& reporter = ReportFileError);

}  // namespace tavu
