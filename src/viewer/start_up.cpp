#include "viewer/start_up.h"

#include <QApplication>

#include "platform/dialogs.h"
#include "recordfile/store_error.h"
#include "services/language.h"
#include "services/messages.h"
#include "services/start_up.h"
#include "viewer/errands.h"
#include "viewer/instances.h"
#include "viewer/main_window/main_window.h"

namespace tavu {
namespace {

bool View(const Installation& installation, const Launch& launch) {
    ViewerRole role(installation);
    const auto outcome = role.TakeOrHandOver(launch);
    if (outcome == ViewerRole::Outcome::AlreadyRunning) ShowAlreadyRunning();
    if (outcome != ViewerRole::Outcome::Viewer) return true;

    InitialiseSystem(installation);
    AppState state(installation);
    Form1 window(state);
    if (!window.Form_Load(launch)) return false;
    window.on_unloaded = [] { QApplication::exit(); };
    return QApplication::exec() == 0;
}

}  // namespace

bool RunViewer(const QStringList& arguments) {
    const auto launch = ParseLaunch(arguments);
    if (!launch) return false;
    const Installation installation = LocateInstallation();
    if (!LoadLanguage(installation)) {
        ShowNoLanguageMessage();
        return false;
    }
    if (launch->purpose == Switch::Open) EndSilentlyOnFileErrors();
    CreateTempFolders(installation);

    try {
        if (launch->IsForViewing()) return View(installation, *launch);
        InitialiseSystem(installation);
        AppState state(installation);
        return RunErrand(state, *launch);
    } catch (const std::exception& error) {
        TellFailure(error);
        return false;
    }
}

}  // namespace tavu
