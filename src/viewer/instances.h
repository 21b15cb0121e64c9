// How the viewer's processes get along: one of them has the main window, and the others hand their file to
// it.
#pragma once

#include <optional>

#include "platform/locks.h"
#include "services/installation.h"
#include "viewer/launch.h"

namespace tavu {

// What only one process can be doing at a time. It has a marker file in the Temp folder for as long as it
// lasts; a lock that dies with the process tells that from a file left behind.
class Activity {
public:
    enum Kind { SaveAs, SaveAsBusyMessage, Slideshow };

    Activity(const Installation& installation, Kind kind);
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

    // False when another process is at it.
    bool Begin();
    bool IsGoingOnElsewhere() const { return lock_.HeldByAnother(); }

private:
    QString folder_;
    Kind kind_;
    InstanceLock lock_;
    bool begun_ = false;
};

class ViewerRole {
public:
    explicit ViewerRole(const Installation& installation) : installation_(installation) {}

    enum class Outcome {
        Viewer,          // this process has the main window, and has cleared up after earlier runs
        Done,            // the file was handed over, or the viewer is too busy to take it
        AlreadyRunning,  // there was nothing to hand over
    };
    Outcome TakeOrHandOver(const Launch& launch);
    bool IsTakenByAnother() const { return lock_.HeldByAnother(); }

private:
    void HandOver(const QString& path) const;
    void ClearLeftOvers(const Launch& launch) const;

    const Installation& installation_;
    InstanceLock lock_{"Tavu"};
};

// The file that another process wants shown, once.
std::optional<QString> TakeHandedOverFile(const Installation& installation);

}  // namespace tavu
