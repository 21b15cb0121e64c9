// The desktop as a file manager sees it, asked through gio, and stand-ins for the programs that it starts.
#pragma once

#include <QMap>
#include <QStringList>

#include "platform/files.h"

namespace tavu {

// Leaves the test with the system's MIME types but none of its programs, whatever the machine has installed.
void HideInstalledPrograms();
// Another maker's program, installed system-wide for JPEG, BMP and GIF. Returns its entry, "<name>.desktop".
// Hides the machine's own programs.
QString InstallOtherProgram(const QString& name);
// As the user does in the file manager.
void ChooseDefault(const QString& mime_type, const QString& entry);

QString MimeTypeOfFile(const QString& path);
// The entry that a double-click starts, and its caption; empty when there is none.
QString DefaultEntry(const QString& mime_type);
QString DefaultCaption(const QString& mime_type);
// The Open With list. Another maker's program shows under its name.
QStringList OpenWithCaptions(const QString& mime_type);

// Neither waits for the program. False when it could not be started.
[[nodiscard]] bool OpenWith(const QString& mime_type, const QString& caption, const QString& file);
[[nodiscard]] bool LaunchEntry(const QString& entry_path, const QStringList& files = {});

// The paths of the desktop entries in the user's applications folder, at any depth.
QStringList UserEntries();
bool IsValidEntry(const QString& entry_path);

// To see that nothing was written: every file below a folder.
QMap<QString, FileStamp> FileStampsBelow(const QString& folder);

// A program that only notes the arguments of its latest start.
class FakeProgram {
public:
    // A bare name is put ahead of the real programs of that name. `script` is shell code to run as well.
    explicit FakeProgram(const QString& path_or_name, const QByteArray& script = {});
    FakeProgram(const FakeProgram&) = delete;
    FakeProgram& operator=(const FakeProgram&) = delete;
    ~FakeProgram();

    bool WasStarted() const;
    // Waits for a start and forgets it.
    QStringList TakeArguments() const;

private:
    QString path_;
    QByteArray search_path_ = qgetenv("PATH");
};

// While it lives, programs are looked for only where no program of the machine is, as on a machine that has
// none of the desktop's tools; a fake program made afterwards is found, and can still note its start.
class BareSearchPath {
public:
    BareSearchPath();
    BareSearchPath(const BareSearchPath&) = delete;
    BareSearchPath& operator=(const BareSearchPath&) = delete;
    ~BareSearchPath();

private:
    QByteArray search_path_ = qgetenv("PATH");
};

}  // namespace tavu
