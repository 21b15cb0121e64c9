// The one way in which Tavu writes a file: beside the target, then a single rename. After a full disk, a
// kill or a power cut the target is the old file or the new one. Failures throw FileError.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

#include <optional>

#include "platform/files.h"

namespace tavu {

// A replaced file always keeps its mode and, where the system allows, its owner.
struct WriteOptions {
    // A replaced file also keeps its access and modification times.
    bool keep_times = false;
    // Where the path is a link: replace the file that it leads to, or else the link itself. Below the guarded
    // folder (files.h) neither: the write is refused.
    bool follow_link = true;
    // Wait for the disk also when no file is replaced. Bulk jobs whose sources stay switch this off.
    bool flush_new_file = true;
    bool executable = false;
};

class SafeFile {
public:
    explicit SafeFile(const QString& path, WriteOptions options = {});
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;
    // Without a commit nothing is left behind.
    ~SafeFile();

    void Write(QByteArrayView bytes);
    // Exactly this range: a source that ends early is a failure.
    void Write(const InputFile& source, qint64 offset, qint64 length);

    void Commit();
    // Gives the file this name in the target's folder, unless something has it. Of several processes that
    // try one name, exactly one succeeds.
    bool CommitIfAbsent(const QString& name);

private:
    void Finish(const std::optional<struct stat>& replaced);
    void Check(bool succeeded) const;

    QString path_;
    WriteOptions options_;
    PlaceOfFile place_;
    QByteArray sibling_;  // in the target's folder; empty while the new file has no name
    Descriptor file_;
};

// Whether the name is that of the sibling of a write into one of Tavu's places (files.h) that was stopped
// before its rename. Such a sibling is named at random in a way that no one else names a file, and
// otherwise than that of a write into a folder of the user's, which is the user's.
bool IsLeftOverOfAWrite(const QString& name);
// Deletes the siblings that writes left in each of the guarded places: in a folder and every real folder
// below it, and in the folder that holds a file. A sibling that a write still holds stays.
void TidyLeftOverWrites();

void WriteFile(const QString& path, QByteArrayView bytes, WriteOptions options = {});
void CopyFile(const QString& source, const QString& target, WriteOptions options = {});
// For the small hand-over files: the line and CR LF.
void WriteLine(const QString& path, const QString& line);

// Copies into the folder under the source's own name or the first free one, and returns that name.
QString CopyUnderFreeName(const QString& source, const QString& folder);

}  // namespace tavu
