// The folder in which the starts of Mail gather their photos, and whose turn it is to use it.
#pragma once

#include "services/markers.h"

namespace tavu {

// Arriving, handing over and giving up each happen under one lock. So a photo never arrives in the middle of
// one of them, to be wiped by it or to miss it unnoticed.
class MailFolder {
public:
    enum class Arrival {
        First,     // this process now holds the folder, and is to show the window
        Joined,    // another's window is open
        Busy,      // the viewer holds the folder
        Ignored,   // Mail.dat holds a word that we do not know
        Unusable,  // Mail.dat cannot be written
    };
    struct Outcome {
        Arrival arrival;
        bool copied = false;
    };

    explicit MailFolder(Installation installation) : installation_(std::move(installation)) {}
    MailFolder(const MailFolder&) = delete;
    MailFolder& operator=(const MailFolder&) = delete;
    // Frees and empties a folder that this process holds and has not handed over.
    ~MailFolder();

    Outcome Arrive(const QString& photo);

    // The rest is for the process that holds the folder.

    QStringList Photos() const;
    // Copies the photo in, under a free name. False when it is no picture or cannot be copied.
    bool Add(const QString& photo) const;
    void Remove(const QString& name) const;

    QString Viewer() const { return installation_.InstallPath + "Tavu"; }
    // Starts the viewer for the photos. When that cannot be done the folder stays ours, and the answer is
    // false or a FileError.
    bool HandOver();
    // After a hand-over this process must live until this is false: it keeps the folder for the viewer.
    bool ViewerIsStarting() const;

private:
    Outcome Claim(const QString& photo);

    Installation installation_;
    MailFolderClaim claim_{installation_};
    bool handed_over_ = false;
};

}  // namespace tavu
