// The installation folder and the folders in it. Every path here ends in a slash.
#pragma once

#include <QStringList>

#include <optional>

#include "platform/files.h"

namespace tavu {

struct Installation {
    explicit Installation(const QString& folder);

    QString InstallPath;
    QString LanguageFolder = InstallPath + "Language Files/";
    QString HelpFolder = InstallPath + "Help/";
    QString HelpImagesFolder = HelpFolder + "Images/";

    QString TempFolder = InstallPath + "Temp/";
    QString CompressFolder = TempFolder + "Compress/";  // scaled photos on their way into a collection
    QString ComprTempFolder = TempFolder + "ComprTemp/";
    QString CollectionFolder = TempFolder + "Verzamel/";  // the photos of the open collection
    QString MailFolder = TempFolder + "Mail/";            // copies of the selected photos
    QString ToSendFolder = MailFolder + "ToSend/";        // the prepared attachments
    QString QueueFolder = TempFolder + "Sjabloon/";       // the jobs of Template
};

// Tavu's places (platform/files.h). In the installation folder: its folders (Help, Language Files, Temp with
// the work folders) and its files (the programs, the icons, the record files); the rest of that folder, such
// as the user's photos where Tavu was installed into a folder of them, is the user's. Outside it: its folder
// of the user's settings (the registry and the locks), the Windows folder with the system folder, its menu
// folder, the verb entries, the collection's MIME type, the desktop launcher and the list of default
// programs. Without an installation only those outside.
QList<TavusPlace> TavusPlaces(const std::optional<Installation>& installation);
// Every program guards them from the moment it knows its installation, and those outside it before.
void GuardTavusPlaces(const std::optional<Installation>& installation);

std::optional<Installation> RegisteredInstallation();
void RegisterInstallation(const Installation& installation);
void UnregisterInstallation();

// The folder that a program runs from. A folder that holds both Tavu and Mail runs from itself; it takes the
// registered folder's place when none is registered, or when that folder no longer holds Tavu and Mail (the
// installation was moved), and then the launchers into the folder it left follow it. Any other folder runs
// from the registered one, or takes its place when there is none. So a second copy beside an installed one
// leaves the installed one registered. The program guards Tavu's places, and tidies what writes into them
// left when they were stopped.
Installation LocateInstallation(const QString& program_folder);
Installation LocateInstallation();

// Where Tavu's launchers are: the desktop, and Tavu's folder in the menu. Both end in a slash and need not
// exist yet.
QString DesktopFolder();
QString MenuFolder();

void CreateTempFolders(const Installation& installation);

// The programs empty their work folders, but only through real folders from the installation folder down: a
// link in the place of the Temp folder or of a work folder leads to the user's own files, which stay.
void DeleteWorkFiles(const Installation& installation, const QString& folder, const QStringList& names);
void DeleteWorkPictures(const Installation& installation, const QString& folder);

}  // namespace tavu
