// Sending 100 MB of attachments to a real server: time, memory, and how alive the window stays.
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

#include "mail/client/smtp.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "support/figures.h"
#include "support/mail_sink.h"
#include "support/testing.h"

namespace tavu {
namespace {

constexpr int kPhotos = 50;
constexpr qsizetype kPhotoSize = 2'000'000;
constexpr int kRuns = 3;
const QString kAddress = "anna@example.nl";

QStringList MakeAttachments() {
    QByteArray bytes(kPhotoSize, Qt::Uninitialized);
    QStringList paths;
    for (int number = 0; number < kPhotos; ++number) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), kPhotoSize / 4);
        paths << InHome(QString("photo %1.jpg").arg(number));
        WriteFile(paths.last(), bytes);
    }
    return paths;
}

double Base64Seconds(const QStringList& paths) {
    const QStringList arguments =
        QStringList{"-c", R"(for file; do base64 "$file"; done > /dev/null)", "sh"} + paths;
    std::vector<double> samples(kRuns);
    std::ranges::generate(samples, [&] { return Seconds([&] { RunProgram("sh", arguments).value(); }); });
    return Median(samples);
}

// How long the server has run, or been ready to run, so far. Its pace varies more from one message to the
// next than the client takes in all, so it is timed during the very sends that are measured.
double BusySeconds(MailSink& sink) {
    const QString path = QString("/proc/%1/schedstat").arg(sink.Server().Process().processId());
    const QByteArrayList nanoseconds = InputFile(path).ReadAt(0, 100).split(' ');
    return (nanoseconds.at(0).toDouble() + nanoseconds.at(1).toDouble()) / 1e9;
}

// The longest time that a window's events had to wait.
struct Heartbeat {
    Heartbeat() {
        QObject::connect(&timer, &QTimer::timeout,
                         [this] { longest_ms = std::max(longest_ms, clock.restart()); });
        clock.start();
        timer.start(1);
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 longest_ms = 0;
};

}  // namespace

void RunBenchmark() {
    PrintHeading("E-mail: 100 MB of attachments");
    MailSink sink;
    const QStringList paths = MakeAttachments();
    const double megabytes_before = PeakMegabytes();

    SMTP client;
    QSet<int> percentages;
    client.Progress = [&](int percentage) { percentages << percentage; };
    client.SetSMTPHost("127.0.0.1");
    client.SetSMTPPort(sink.Port());
    client.SetFrom(kAddress);
    client.SetRecipient(kAddress);
    client.SetAttachmentList(paths);
    Heartbeat heartbeat;
    const double server_before = BusySeconds(sink);
    double seconds = 0;
    for (int run = 0; run < kRuns; ++run) seconds += Seconds([&] { client.send(); }) / kRuns;
    const double server = (BusySeconds(sink) - server_before) / kRuns;
    heartbeat.timer.stop();

    PrintAtLeast("messages that arrived", sink.Count(), kRuns, "");
    PrintAtMost("extra memory", PeakMegabytes() - megabytes_before, 20, "MB");
    PrintAtLeast("percentages shown", static_cast<double>(percentages.size()), 90, "");
    PrintAtMost("longest pause of the window", static_cast<double>(heartbeat.longest_ms), 100, "ms");

    const double base64 = Base64Seconds(paths);
    PrintAtMost(QString("time (3 x %1 s for base64 + %2 s for the server)")
                    .arg(base64, 0, 'f', 2)
                    .arg(server, 0, 'f', 2),
                seconds, 3 * base64 + server, "s");
}

}  // namespace tavu
