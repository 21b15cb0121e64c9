#include "platform/locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>

#include "platform/files.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

std::set<std::pair<quint64, quint64>>& LockedFolders() {
    static std::set<std::pair<quint64, quint64>> folders;
    return folders;
}

bool SetLock(const Descriptor& file, int command, short type) {
    struct flock lock = {.l_type = type};
    return TEMP_FAILURE_RETRY(fcntl(file.Number(), command, &lock)) == 0;
}

}  // namespace

QString LocksFolder() { return ConfigFolder() + "locks/"; }

// The folder is locked and not the file, because a file is replaced by another and may not exist yet.
FolderLock::FolderLock(const QString& folder) {
    Descriptor opened(open(EncodeName(folder.isEmpty() ? "." : folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!opened || fstat(opened.Number(), &status) != 0) return;  // the write that follows will tell why
    identity_ = {status.st_dev, status.st_ino};
    if (!LockedFolders().insert(identity_).second) return;
    folder_ = std::move(opened);
    TEMP_FAILURE_RETRY(flock(folder_.Number(), LOCK_EX));
}

FolderLock::~FolderLock() {
    if (folder_) LockedFolders().erase(identity_);
}

InstanceLock::InstanceLock(const QString& name) {
    MakeFolderTree(LocksFolder());
    // Made in Tavu's place, so never through a link there.
    if (const auto place = OpenPlaceOf(EncodeName(LocksFolder() + name))) {
        file_ = Descriptor(
            openat(place->folder.Number(), place->name, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    }
}

// Where no lock can be had at all, as in a read-only home, every process counts as the only one.
bool InstanceLock::TryAcquire() {
    return SetLock(file_, F_OFD_SETLK, F_WRLCK) || (errno != EAGAIN && errno != EACCES);
}

void InstanceLock::Share() { SetLock(file_, F_OFD_SETLKW, F_RDLCK); }

void InstanceLock::Release() { SetLock(file_, F_OFD_SETLK, F_UNLCK); }

bool InstanceLock::HeldByAnother() const {
    struct flock lock = {.l_type = F_WRLCK};
    return fcntl(file_.Number(), F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

}  // namespace tavu
