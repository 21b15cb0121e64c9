#include "support/testing.h"

#include <sys/wait.h>

#include <QTest>

#include <csignal>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system_paths.h"

namespace tavu {

QString InHome(const QString& relative_path) {
    const QString path = HomeFolder() + relative_path;
    MakeFolderTree(GetFolderOfPath(path));
    return path;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    return QTest::qWaitFor(condition, static_cast<int>(limit.count()));
}

FullDisk::FullDisk(qint64 largest_file) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{static_cast<rlim_t>(largest_file), before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

ChildProcess::ChildProcess(const std::function<void()>& work) : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("fork failed");
    if (id_ > 0) return;
    try {
        work();
    } catch (...) {
        std::abort();
    }
    std::_Exit(0);
}

int ChildProcess::Wait() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    Wait();
}

}  // namespace tavu
