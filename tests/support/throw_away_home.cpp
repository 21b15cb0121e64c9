#include "support/throw_away_home.h"

#include <QDir>

namespace tavu {

ThrowAwayHome::ThrowAwayHome() : folder_(QDir::tempPath() + "/tavu-XXXXXX") {
    if (!folder_.isValid()) qFatal("No temporary folder");
    const QByteArray home = folder_.path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", home);
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // No print service: nothing goes to the machine's printers.
    qputenv("CUPS_SERVER", home + "/no-print-service");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP", "DISPLAY",
                                 "WAYLAND_DISPLAY", "LANGUAGE", "BROWSER", "QT_QPA_PLATFORMTHEME"}) {
        qunsetenv(variable);
    }
}

}  // namespace tavu
