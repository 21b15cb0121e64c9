// What Tavu is delivered as, and where Setup puts it.
#pragma once

#include <QStringList>

#include <optional>

#include "services/installation.h"

namespace tavu {

inline const QString kViewerProgram = QStringLiteral("Tavu");
inline const QString kSetupProgram = QStringLiteral("Setup");
inline const QString kLinkorProgram = QStringLiteral("Linkor");
inline const QString kUninstallerProgram = QStringLiteral("Tavu_uninst");

inline const QStringList kInstalledPrograms{kViewerProgram, "Template", "Mail"};
// The user changes these, so another installation into the same folder keeps them.
inline const QStringList kUserFiles{"Settings.dat", "Templates.dat"};

// All that goes into the installation folder but the language files, as paths below that folder. In the
// delivery they lie side by side.
QStringList DeliveredFiles();
// The names of the language files that the delivery holds.
QStringList DeliveredLanguages();

// Whether the file is one of Tavu's record files as a whole, so that Tavu can read and change it. A file that
// is cut off or that another program wrote is not.
bool IsOwnRecordFile(const QString& path);

// Ends in a slash.
QString SystemFolder();

// Beside the uninstaller, the installation folder that it removes: so the uninstaller finds its installation
// also where the registry could not be written, or has been lost.
QString UninstallerNoteFile();
// Throws FileError. Once the record has gone, the note also names the user's files outside the folder that
// Setup had kept aside, so that an uninstaller stopped after that still names them.
void WriteUninstallerNote(const Installation& installation, const QStringList& kept_outside = {});
// Nothing where the note is missing, damaged, a link or not Tavu's.
std::optional<Installation> ReadUninstallerNote();
QStringList ReadKeptOutside();

// The entry in the list of installed programs.
inline const QString kUninstallKey =
    QStringLiteral(R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavu)");

}  // namespace tavu
