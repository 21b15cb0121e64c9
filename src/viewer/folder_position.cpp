#include "viewer/folder_position.h"

#include <algorithm>

namespace tavu {

void FolderPosition::SetFolder(const QString& folder, const std::optional<QStringList>& only) {
    only_.reset();
    if (only) only_.emplace(only->begin(), only->end());
    File1.SetFolder(folder);
    Filter();
    name_ = names_.value(0);
}

bool FolderPosition::Refresh() {
    const bool listed = File1.Refresh();
    Filter();
    return listed;
}

void FolderPosition::MoveTo(const QString& name) {
    if (names_.contains(name)) name_ = name;
}

QString FolderPosition::Path(Direction direction) const {
    return Count() > 0 ? File1.Folder() + NameAfter(direction) : QString();
}

void FolderPosition::Filter() {
    fault_ = File1.Fault();
    names_ = File1.Names();
    if (only_) names_.removeIf([this](const QString& name) { return !only_->contains(name); });
}

// The list is in natural order, so a lost name still has its place between two that are listed.
QString FolderPosition::NameAfter(Direction direction) const {
    if (names_.isEmpty()) return {};
    const auto place = std::lower_bound(names_.begin(), names_.end(), name_, NaturalLess);
    const auto at = static_cast<int>(place - names_.begin());
    const bool listed = place != names_.end() && *place == name_;
    int index = at;
    if (direction == Direction::Forward) index = listed ? at + 1 : at;
    if (direction == Direction::Back) index = at - 1;
    if (index < 0) index = Count() - 1;
    if (index >= Count()) index = 0;
    return names_.at(index);
}

}  // namespace tavu
