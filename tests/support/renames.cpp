#include "support/renames.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tavu {
namespace {

RenameHook& Hook() {
    static RenameHook hook;
    return hook;
}

bool& LinksRefused() {
    static bool refused = false;
    return refused;
}

int Rename(int from_folder, const char* from, int to_folder, const char* to, unsigned int flags) {
    if (Hook()) {
        if (const auto answer = Hook()(from, to, (flags & RENAME_NOREPLACE) != 0)) return *answer;
    }
    return static_cast<int>(syscall(SYS_renameat2, from_folder, from, to_folder, to, flags));
}

}  // namespace

RenameHooked::RenameHooked(RenameHook hook, bool refuse_links) {
    Hook() = std::move(hook);
    LinksRefused() = refuse_links;
}

RenameHooked::~RenameHooked() {
    Hook() = nullptr;
    LinksRefused() = false;
}

RenameHook StopAtRename(int n, int* done) {
    return [n, done, left = n](const char*, const char*, bool) mutable -> std::optional<int> {
        if (left-- == 0) std::_Exit(0);
        if (done) *done = n - left;
        return std::nullopt;
    };
}

RenameHook WithoutNoReplace() {
    return [](const char*, const char*, bool no_replace) -> std::optional<int> {
        if (!no_replace) return std::nullopt;
        errno = EINVAL;
        return -1;
    };
}

}  // namespace tavu

// The program's own calls, and those of the libraries it loads, come here before the C library's.
extern "C" int rename(const char* from, const char* to) noexcept {
    return tavu::Rename(AT_FDCWD, from, AT_FDCWD, to, 0);
}

extern "C" int renameat(int from_folder, const char* from, int to_folder, const char* to) noexcept {
    return tavu::Rename(from_folder, from, to_folder, to, 0);
}

extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to,
                         unsigned int flags) noexcept {
    return tavu::Rename(from_folder, from, to_folder, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
    if (tavu::LinksRefused()) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

// A file made without a name is still given one: that is no hard link of a file that has a name already.
extern "C" int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) noexcept {
    if (tavu::LinksRefused() && std::strncmp(from, "/proc/self/fd/", 14) != 0) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_linkat, from_folder, from, to_folder, to, flags));
}
