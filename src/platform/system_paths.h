// Where the user's and the desktop's folders are.
#pragma once

#include <QString>

namespace tavu {

// These four end in a slash.
QString HomeFolder();
QString ConfigHome();
QString DataHome();
// Tavu's own folder in ConfigHome().
QString ConfigFolder();
// The folder that the keyword "WINDOWS" names, with "SYSTEM" in it, whether or not it has been made.
QString WindowsFolder();

// The installer's plain desktop and start-menu keywords name the folders of all users, which do not exist
// here; with a "2" behind them they name the user's own.
enum class FolderKeywords { Viewer, Installer };

// The folder that a keyword such as "MIJN AFBEELDINGEN" names, without a slash; empty when there is none.
// An unknown keyword names the desktop.
QString GetSystemPath(const QString& keyword, FolderKeywords keywords = FolderKeywords::Viewer);

}  // namespace tavu
