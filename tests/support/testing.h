// What every test file includes: the frameworks, readable Qt values, and a few tools.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDebug>
#include <QSize>
#include <QWidget>

#include <chrono>
#include <functional>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.left(400).toStdString());
}
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << 'x' << size.height(); }

namespace tavu {

// A path in the test's throw-away home. Its folder is made.
QString InHome(const QString& relative_path);

// Keeps the event loop running until the condition holds; false when it never did.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

// A control by its fixed name.
template <class Control>
Control& Find(const QObject& window, const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control) throw std::logic_error(std::string("No control named ") + name);
    return *control;
}

// Whether the work runs to its end rather than throwing `Failure`, as a write does that is refused and told.
template <class Failure>
bool Succeeds(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// While it lives no file grows past this size, in this process or in one that it starts.
class FullDisk {
public:
    explicit FullDisk(qint64 largest_file);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
};

// Plain code in a process of its own.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }

    // The exit status: 0 when the work returned, -1 after a signal.
    int Wait();
    void Kill();

private:
    pid_t id_;
};

}  // namespace tavu
