#include "services/app_state.h"

namespace tavu {

AppState::AppState(const Installation& where)
    : installation(where), settings(where.InstallPath), RotateSaveSetting(settings.StoreTurns()) {
    for (const PictureType type : kPictureTypes) EditorByType[type] = settings.Editor(type);
}

}  // namespace tavu
