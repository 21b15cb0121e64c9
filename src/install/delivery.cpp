#include "install/delivery.h"

#include "platform/paths.h"
#include "platform/system_paths.h"

namespace tavu {
namespace {

// The folder of all users, or else the user's own.
QString SharedOrOwn(const QString& keyword) {
    const QString shared = GetSystemPath(keyword, FolderKeywords::Installer);
    return WithSlash(shared.isEmpty() ? GetSystemPath(keyword + '2', FolderKeywords::Installer) : shared);
}

}  // namespace

QStringList DeliveredFiles() { return kInstalledPrograms + QStringLiteral(TAVU_DELIVERED_FILES).split('|'); }

QString SystemFolder() { return WithSlash(GetSystemPath("SYSTEM", FolderKeywords::Installer)); }

QString DesktopFolder() { return SharedOrOwn("DESKTOP"); }

QString MenuFolder() { return SharedOrOwn("STARTMENU\\PROGRAMMA'S") + "Tavu/"; }

}  // namespace tavu
