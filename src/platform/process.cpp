#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QDeadlineTimer>

#include <csignal>
#include <filesystem>
#include <vector>

#include "platform/descriptor.h"
#include "platform/paths.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

constexpr std::chrono::seconds kToolTimeLimit{20};

// With an output descriptor the program prints there, and its complaints are dropped.
std::optional<pid_t> Spawn(const QString& program, const QStringList& arguments, const Descriptor& output) {
    std::vector<QByteArray> words{EncodeName(program)};
    for (const QString& argument : arguments) words.push_back(EncodeName(argument));
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](QByteArray& word) { return word.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output) {
        posix_spawn_file_actions_adddup2(&actions, output.Number(), STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t every_signal;
    sigfillset(&every_signal);
    posix_spawnattr_setsigdefault(&attributes, &every_signal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

std::optional<QByteArray> ReadToEnd(const Descriptor& pipe, QDeadlineTimer deadline) {
    QByteArray output;
    pollfd readable{.fd = pipe.Number(), .events = POLLIN};
    while (TEMP_FAILURE_RETRY(poll(&readable, 1, static_cast<int>(deadline.remainingTime()))) > 0) {
        char block[4096];
        const ssize_t count = read(pipe.Number(), block, sizeof block);
        if (count <= 0) return output;
        output.append(block, count);
    }
    return std::nullopt;
}

}  // namespace

QString ProgramPath() {
    std::error_code ignored;
    return DecodeName(std::filesystem::read_symlink("/proc/self/exe", ignored).c_str());
}

QString ProgramFolder() { return GetFolderOfPath(ProgramPath()); }

bool StartProgram(const QString& program, const QStringList& arguments) {
    static std::vector<pid_t> children;
    std::erase_if(children, [](pid_t ended) { return waitpid(ended, nullptr, WNOHANG) != 0; });

    const auto child = Spawn(program, arguments, Descriptor());
    if (child) children.push_back(*child);
    return child.has_value();
}

std::optional<QString> RunProgram(const QString& program, const QStringList& arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    const Descriptor pipe(ends[0]);
    const auto child = Spawn(program, arguments, Descriptor(ends[1]));
    if (!child) return std::nullopt;

    const auto output = ReadToEnd(pipe, QDeadlineTimer(kToolTimeLimit));
    if (!output) kill(*child, SIGKILL);
    int status = -1;
    TEMP_FAILURE_RETRY(waitpid(*child, &status, 0));
    return output && status == 0 ? std::optional(DecodeName(*output)) : std::nullopt;
}

void EndProgram() { std::_Exit(EXIT_FAILURE); }

}  // namespace tavu
