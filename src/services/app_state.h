// What the viewer shares with the windows that it opens. The viewer owns it and passes it by reference.
#pragma once

#include <map>

#include "services/installation.h"
#include "services/settings.h"

namespace tavu {

struct AppState {
    explicit AppState(const Installation& where);

    const Installation installation;
    Settings settings;

    // Copies of settings that are needed at every step; the settings dialog keeps them current.
    std::map<PictureType, QString> EditorByType;
    bool RotateSaveSetting = false;

    // The user was greeted in this run.
    bool FirstStartFlag = false;
    // Where the Save-As dialog last saved in this run.
    QString LastSaveFolder;
};

}  // namespace tavu
