// The kinds of file that more than one file dialog offers.
#pragma once

#include "platform/dialogs.h"
#include "services/language.h"

namespace tavu {

inline FileFilter PhotosFilter() {
    return {Tr(Text::FilterPhotos) + " (*.jpg,*.jpeg,*.bmp,*.gif)", {"*.jpeg", "*.jpg", "*.bmp", "*.gif"}};
}

inline FileFilter CollectionsFilter() {
    return {Tr(Text::FilterCollections) + " (*.Tavu)", {"*.Tavu", "*.tavu"}};
}

inline FileFilter PhotosAndCollectionsFilter() {
    return {Tr(Text::FilterPhotosAndCollections) + " (*.jpg,*.jpeg,*.bmp,*.gif,*.Tavu)",
            PhotosFilter().patterns + CollectionsFilter().patterns};
}

}  // namespace tavu
