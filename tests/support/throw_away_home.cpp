#include "support/throw_away_home.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdlib>
#include <iostream>

#include "platform/files.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

QByteArray shared_cache;  // the test program's, where it has a folder

QString MakeTemporaryFolder(const QString& name) {
    QByteArray path = EncodeName(QDir::tempPath() + '/' + name + "-XXXXXX");
    if (!mkdtemp(path.data())) qFatal("No temporary folder");
    return DecodeName(path);
}

void Remove(const QString& folder) {
    if (!RemoveTree(folder)) std::cerr << "Could not remove " << folder.toStdString() << '\n';
}

}  // namespace

TestProgramFolder::TestProgramFolder() : path_(MakeTemporaryFolder("tavu-tests")) {
    if (!MakeFolder(path_ + "/cache") || !MakeFolder(path_ + "/tmp")) qFatal("No temporary folders");
    shared_cache = EncodeName(path_ + "/cache");
    qputenv("XDG_CACHE_HOME", shared_cache);
    qputenv("TMPDIR", EncodeName(path_ + "/tmp"));
}

TestProgramFolder::~TestProgramFolder() {
    shared_cache.clear();
    Remove(path_);
}

ThrowAwayHome::ThrowAwayHome() : path_(MakeTemporaryFolder("tavu")) {
    const QByteArray home = EncodeName(path_);
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", home);
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // No print service: nothing goes to the machine's printers.
    qputenv("CUPS_SERVER", home + "/no-print-service");
    qputenv("LC_ALL", "C.UTF-8");
    if (shared_cache.isEmpty()) {
        qunsetenv("XDG_CACHE_HOME");
    } else {
        qputenv("XDG_CACHE_HOME", shared_cache);
    }
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_DIRS",
                                 "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DISPLAY",
                                 "WAYLAND_DISPLAY", "LANGUAGE", "BROWSER", "QT_QPA_PLATFORMTHEME"}) {
        qunsetenv(variable);
    }
}

ThrowAwayHome::~ThrowAwayHome() { Remove(path_); }

bool RemoveTree(const QString& folder) {
    // A folder that a test made read-only is opened up first, so that what is in it can go.
    const auto open_up = [](const char* path, const struct stat* /*status*/, int kind, FTW* /*place*/) {
        if (kind == FTW_D || kind == FTW_DNR) chmod(path, S_IRWXU);
        return 0;
    };
    const auto remove = [](const char* path, const struct stat* /*status*/, int kind, FTW* /*place*/) {
        if (kind == FTW_DP || kind == FTW_DNR) {
            rmdir(path);
        } else {
            unlink(path);
        }
        return 0;
    };
    constexpr int kOpenFolders = 32;
    const QByteArray path = EncodeName(folder);
    nftw(path.constData(), open_up, kOpenFolders, FTW_PHYS);
    nftw(path.constData(), remove, kOpenFolders, FTW_DEPTH | FTW_PHYS);
    return access(path.constData(), F_OK) != 0;
}

QMap<QString, QByteArray> ContentsBelow(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        if (IsLink(path)) {
            contents[path] = "-> " + QFile::symLinkTarget(path).toUtf8();
        } else {
            contents[path] = FolderExists(path) ? "folder" : ReadFile(path);
        }
    }
    return contents;
}

bool RefusedForALink(const std::function<void()>& work) {
    try {
        work();
        return false;
    } catch (const FileError& error) {
        return error.GetCause() == FileError::Cause::InTheWay;
    }
}

}  // namespace tavu
