// Stands in for the system's rename calls within a test program, so that a test can end the process at a
// chosen rename, as a kill at that moment would, or answer as a file system without a no-replace rename
// does. Without a hook, every call goes to the system unchanged.
#pragma once

#include <functional>
#include <optional>

namespace tavu {

// Given the source, the target and whether the call must not replace anything; returns what the call is to
// return, with errno set, or nothing for the system's own answer.
using RenameHook = std::function<std::optional<int>(const char* from, const char* to, bool no_replace)>;

// For the life of the object. Hard links are refused while it is set, as on such a file system.
class RenameHooked {
public:
    explicit RenameHooked(RenameHook hook, bool refuse_links = false);
    RenameHooked(const RenameHooked&) = delete;
    RenameHooked& operator=(const RenameHooked&) = delete;
    ~RenameHooked();
};

// A hook that ends the process before the n-th rename from now (0 is the next), and counts those it lets
// through in `done`.
RenameHook StopAtRename(int n, int* done = nullptr);
// One that answers as exFAT does: no rename that refuses a taken name, and no hard links.
RenameHook WithoutNoReplace();
// One that answers so too, and ends the process at the plain rename that then follows, as a kill there would.
RenameHook StopAtTheFallback();

}  // namespace tavu
