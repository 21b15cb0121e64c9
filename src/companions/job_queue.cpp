#include "companions/job_queue.h"

#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// Stands for a line feed within a line. It is the one character that no argument can hold.
constexpr QChar kEscapedLineFeed(0);

QString Line(QString text) { return text.replace('\n', kEscapedLineFeed) + kLineEnd; }

// Nothing for a file that is no job.
std::optional<QueuedJob> ReadJob(const QString& path) {
    try {
        QStringList lines = DecodeText(ReadFile(path)).split(kLineEnd);
        if (lines.size() != 3) return std::nullopt;
        return QueuedJob{lines[0].replace(kEscapedLineFeed, '\n'), lines[1].replace(kEscapedLineFeed, '\n')};
    } catch (const FileError&) {
        return std::nullopt;
    }
}

QString JobName(const QString& photo) {
    constexpr int kLongestBase = 80;  // leaves room for a counter, also at three bytes a letter
    return ReplaceExtension(GetFileName(photo), {}).left(kLongestBase) + ".tmp";
}

}  // namespace

JobQueue::JobQueue(const QString& folder) { File1.SetFolder(folder); }

bool JobQueue::Add(const QueuedJob& job) const {
    try {
        const QString name = JobName(job.photo);
        SafeFile file(File1.Folder() + name, {.follow_link = false, .flush_new_file = false});
        file.Write(EncodeText(Line(job.template_name) + Line(job.photo)));
        FreeName(name, [&](const QString& candidate) { return !file.CommitIfAbsent(candidate); });
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::optional<QueuedJob> JobQueue::Take() {
    Refresh();
    for (const QString& name : File1.Names()) {
        if (!waiting_.contains(name)) continue;
        Remove(name);
        return waiting_.take(name);
    }
    return std::nullopt;
}

bool JobQueue::Retire() {
    worker_lock_.Release();
    // Only a look: the files may be another worker's by now.
    File1.Refresh();
    const auto is_new = [&](const QString& name) { return !undeletable_.contains(name); };
    return std::ranges::none_of(File1.Names(), is_new) || !BecomeWorker();
}

void JobQueue::Abandon() {
    do {
        while (Take()) {
        }
    } while (!Retire());
}

void JobQueue::Refresh() {
    File1.Refresh();
    for (const QString& name : File1.Names()) {
        if (waiting_.contains(name) || undeletable_.contains(name)) continue;
        // The name that another Template is about to give its job, or that one which was stopped left.
        if (IsClaim(File1.Folder() + name)) {
            DeleteLeftOverClaim(File1.Folder() + name);
            continue;
        }
        if (const auto job = ReadJob(File1.Folder() + name)) {
            waiting_[name] = *job;
        } else {
            Remove(name);
        }
    }
}

void JobQueue::Remove(const QString& name) {
    if (!KillFile(File1.Folder() + name)) undeletable_ << name;
}

}  // namespace tavu
