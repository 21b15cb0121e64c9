// The pictures of one folder and a place among them.
#pragma once

#include <QSet>

#include <optional>

#include "picture/picture_types.h"
#include "platform/file_list.h"
#include "platform/files.h"

namespace tavu {

enum class Direction { Back = -1, Stay = 0, Forward = 1 };

// The place is the name of a picture, not a number: when another program adds or removes pictures, the
// neighbours are still those of the picture on screen. A name that the list has lost keeps its place in the
// order, between the names that were around it.
class FolderPosition {
public:
    // The place goes to the first picture. With `only`, no other names count, whatever the folder holds.
    void SetFolder(const QString& folder, const std::optional<QStringList>& only = std::nullopt);
    // Reads the folder again. False when it cannot be listed any more; Fault says why.
    bool Refresh();

    // A name that is not listed leaves the place as it is.
    void MoveTo(const QString& name);
    // Wraps at both ends. Staying on a name that the list has lost goes to the picture after it, or to the
    // first when it was the last.
    void Move(Direction direction) { name_ = NameAfter(direction); }

    const QString& CurrentFolder() const { return File1.Folder(); }
    const QStringList& Names() const { return names_; }
    int Count() const { return static_cast<int>(names_.size()); }
    // Where that move would lead; empty in a folder without pictures.
    QString Path(Direction direction = Direction::Stay) const;
    // Why the folder could not be listed the last time; nothing while it can.
    const std::optional<FileError>& Fault() const { return fault_; }

private:
    void Filter();
    QString NameAfter(Direction direction) const;

    FileList File1{PictureExtensions()};
    std::optional<QSet<QString>> only_;
    QStringList names_;
    QString name_;  // empty before the first picture
    std::optional<FileError> fault_;
};

}  // namespace tavu
