#include "support/print_system.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "support/testing.h"

namespace tavu {
namespace {

// Where Debian installs them, whatever the PATH holds: an ordinary user's has no /usr/sbin.
const QString kService = QStringLiteral("/usr/sbin/cupsd");
// The service starts each backend through this helper of its own.
const QString kStarter = QStringLiteral("/usr/lib/cups/daemon/cups-exec");
const QString kAddQueue = QStringLiteral("/usr/sbin/lpadmin");
const QString kRefuse = QStringLiteral("/usr/sbin/cupsreject");

// Keeps each job under its number in the folder that the device names. A job shows there only once it is
// whole: it is written beside the folder first.
constexpr char kBackend[] = R"(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct keep "Unknown" "Keeps each job in a file"'; exit 0; }
folder="${DEVICE_URI#keep:}"
name="$(printf '%05d' "$1").job"
if [ -n "$6" ]; then cat "$6" > "$folder.$name"; else cat > "$folder.$name"; fi
mv "$folder.$name" "$folder/$name"
)";

}  // namespace

QString PrintSystem::Unavailable() {
    for (const auto& [tool, package] : {std::pair{kService, "cups-daemon"},
                                        {kStarter, "cups-daemon"},
                                        {kAddQueue, "cups-client"},
                                        {kRefuse, "cups-client"}}) {
        if (!QFileInfo(tool).isExecutable())
            return tool + " is missing: the package " + package + " is not installed";
    }
    return {};
}

PrintSystem::PrintSystem() : server_before_(qgetenv("CUPS_SERVER")) {
    static int made = 0;
    folder_ = InHome(QString(".print-%1/").arg(++made));
    for (const QString sub : {"spool", "cache", "state", "log", "jobs", "bin/backend", "bin/daemon"})
        MakeFolderTree(folder_ + sub);
    const QString socket = folder_ + "service.socket";
    WriteFile(folder_ + "cupsd.conf",
              ("Listen " + socket +
               "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
               "<Location />\n Order allow,deny\n Allow all\n</Location>\n"
               "<Policy default>\n <Limit All>\n  Order deny,allow\n </Limit>\n</Policy>\n")
                  .toUtf8());
    QString files;
    for (const auto& [directive, place] : {std::pair{"ServerRoot", ""},
                                           {"RequestRoot", "spool"},
                                           {"TempDir", "spool"},
                                           {"CacheDir", "cache"},
                                           {"StateDir", "state"},
                                           {"ServerBin", "bin"},
                                           {"ErrorLog", "log/error_log"},
                                           {"AccessLog", "log/access_log"},
                                           {"PageLog", "log/page_log"},
                                           {"Printcap", "printcap"}}) {
        files += QString(directive) + ' ' + folder_ + place + '\n';
    }
    WriteFile(folder_ + "cups-files.conf", (files + "DataDir /usr/share/cups\n").toUtf8());
    // Not executable by others, so that a service run as root runs it as root, able to write in this home.
    WriteFile(folder_ + "bin/backend/keep", kBackend);
    QFile::setPermissions(folder_ + "bin/backend/keep",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link(kStarter, folder_ + "bin/daemon/cups-exec");

    service_ = std::make_unique<Program>(
        kService, QStringList{"-f", "-c", folder_ + "cupsd.conf", "-s", folder_ + "cups-files.conf"});
    qputenv("CUPS_SERVER", socket.toUtf8());
    // This process's print library keeps the server that it first used.
    cupsSetServer(socket.toUtf8().constData());
    // A busy machine may take long to start it: wait while it lives, and ask its socket in this process, so
    // that no tool's output, wording or time limit decides.
    const auto answers = [&] {
        http_t* link = httpConnect2(socket.toUtf8().constData(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER,
                                    1, 1000, nullptr);
        httpClose(link);
        return link != nullptr;
    };
    started_ = WaitUntil([&] { return answers() || !service_->IsRunning(); },
                         std::chrono::milliseconds(kPatienceMs)) &&
               answers();
    if (!started_) {
        // Only a service that ended at its start means that this machine cannot run one.
        if (!service_->IsRunning()) {
            said_at_start_ = service_->Process().readAllStandardError().toStdString();
            return;
        }
        const std::string log = Log();
        service_.reset();
        RestoreServer();
        throw std::runtime_error("The print service did not answer: " + log);
    }
    Administer(kAddQueue, {"-p", QueueName(), "-E", "-v", "keep:" + folder_ + "jobs"});
    Administer(kAddQueue, {"-d", QueueName()});
}

PrintSystem::~PrintSystem() {
    service_.reset();
    RestoreServer();
}

void PrintSystem::RestoreServer() const {
    cupsSetServer(nullptr);
    if (server_before_.isEmpty()) {
        qunsetenv("CUPS_SERVER");
    } else {
        qputenv("CUPS_SERVER", server_before_);
    }
}

std::string PrintSystem::Log() const {
    try {
        return ReadFile(folder_ + "log/error_log").toStdString();
    } catch (const FileError&) {
        return said_at_start_.empty() ? "it wrote no log" : said_at_start_;
    }
}

QByteArrayList PrintSystem::Jobs() const {
    QByteArrayList jobs;
    for (const QString& name : ListFiles(folder_ + "jobs/")) jobs << ReadFile(folder_ + "jobs/" + name);
    return jobs;
}

void PrintSystem::RefuseJobs() { Administer(kRefuse, {"-r", "closed for the test", QueueName()}); }

void PrintSystem::RemoveQueue() { Administer(kAddQueue, {"-x", QueueName()}); }

void PrintSystem::Administer(const QString& tool, const QStringList& arguments) const {
    if (!RunProgram(tool, arguments))
        throw std::runtime_error("The print service refused " + tool.toStdString());
}

}  // namespace tavu
