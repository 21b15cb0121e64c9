// The pictures of one folder and a place among them.
#pragma once

#include "picture/picture_types.h"
#include "platform/file_list.h"

namespace tavu {

enum class Direction { Back = -1, Stay = 0, Forward = 1 };

class FolderPosition {
public:
    // The place goes to the first picture.
    void SetFolder(const QString& folder);
    // The place keeps its number, whatever was added or removed.
    void Refresh() { File1.Refresh(); }

    // A name that is not listed leaves the place as it is.
    void MoveTo(const QString& name);
    // Wraps at both ends. Staying brings a place that the list has lost back to the first picture.
    void Move(Direction direction) { PictureIndex = IndexAfter(direction); }

    const QString& CurrentFolder() const { return File1.Folder(); }
    const QStringList& Names() const { return File1.Names(); }
    int Count() const { return File1.Count(); }
    // Where that move would lead; empty in a folder without pictures.
    QString Path(Direction direction = Direction::Stay) const;

private:
    int IndexAfter(Direction direction) const;

    FileList File1{PictureExtensions()};
    int PictureIndex = 0;
};

}  // namespace tavu
