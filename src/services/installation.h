// The installation folder and the folders in it. Every path here ends in a slash.
#pragma once

#include <QString>

#include <optional>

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

std::optional<Installation> RegisteredInstallation();
void RegisterInstallation(const Installation& installation);
void UnregisterInstallation();

// The registered folder. The running program's own folder takes its place in the registry when none is
// registered, or when it holds both Tavu and Mail.
Installation LocateInstallation();

void CreateTempFolders(const Installation& installation);

}  // namespace tavu
