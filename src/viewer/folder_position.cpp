#include "viewer/folder_position.h"

namespace tavu {

void FolderPosition::SetFolder(const QString& folder) {
    File1.SetFolder(folder);
    PictureIndex = 0;
}

void FolderPosition::MoveTo(const QString& name) {
    if (const qsizetype index = Names().indexOf(name); index >= 0) PictureIndex = static_cast<int>(index);
}

QString FolderPosition::Path(Direction direction) const {
    return Count() > 0 ? File1.PathAt(IndexAfter(direction)) : QString();
}

int FolderPosition::IndexAfter(Direction direction) const {
    const int index = PictureIndex + static_cast<int>(direction);
    if (index >= 0 && index < Count()) return index;
    return direction == Direction::Back ? std::max(Count() - 1, 0) : 0;
}

}  // namespace tavu
