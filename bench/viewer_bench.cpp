// The real viewer on a real X server: from a start or a key until the picture is in the frame buffer.
#include <QDeadlineTimer>
#include <QPainter>

#include <filesystem>
#include <thread>

#include "platform/paths.h"
#include "platform/safe_file.h"
#include "support/figures.h"
#include "support/keyboard.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "support/x_desktop.h"

namespace tavu {
namespace {

using namespace std::chrono_literals;

constexpr QSize kScreen(1920, 1080);
constexpr QSize kPhoto(6000, 4000);
// Each photo is known on screen by the colour of its middle.
const std::array<QColor, 4> kMarks{Qt::red, Qt::green, Qt::blue, Qt::magenta};
// Turns show by a patch that starts out left of the middle.
constexpr QPoint kTurnPatch(-1000, 0);

QStringList MakePhotos() {
    QImage photo = NoisyPhoto(kPhoto);
    QStringList paths;
    for (const QColor& mark : kMarks) {
        QPainter painter(&photo);
        const QRect middle(photo.rect().center() - QPoint(400, 400), QSize(800, 800));
        painter.fillRect(middle, mark);
        painter.fillRect(middle.translated(kTurnPatch), Qt::cyan);
        painter.end();
        paths << WritePicture(InHome(QString("originals/%1.jpg").arg(paths.size())), photo);
    }
    return paths;
}

// Returns the first photo.
QString MakeFolderOf(const QStringList& photos, int count) {
    const QString folder = InHome(QString("%1 photos/").arg(count));
    for (int i = 0; i < count; ++i) {
        std::filesystem::create_hard_link(photos[i % photos.size()].toStdString(),
                                          (folder + QString("IMG_%1.jpg").arg(i)).toStdString());
    }
    return folder + "IMG_0.jpg";
}

class Viewer {
public:
    Viewer(XDesktop& desktop, const Installation& installation, const QString& photo) : desktop_(desktop) {
        WaitFor({}, Qt::black);
        start_seconds = Seconds([&] {
            program_.emplace(installation.InstallPath + "Tavu", QStringList{photo});
            WaitFor({}, kMarks[0]);
        });
        desktop.Focus("Tavu");
    }

    double Step(int direction) {
        shown_ = (shown_ + kMarks.size() + direction) % kMarks.size();
        return Key(direction > 0 ? "Right" : "Left", {}, kMarks[shown_]);
    }

    // The patch goes from the left to the top, and on round.
    double Turn() {
        constexpr std::array<QPoint, 4> kPlaces{{{0, -160}, {240, 0}, {0, 160}, {-240, 0}}};
        return Key("r", kPlaces[turns_++ % 4], Qt::cyan);
    }

    double Megabytes() { return PeakMegabytes(program_->Process().processId()); }

    double start_seconds = 0;

private:
    double Key(const char* key, QPoint from_middle, const QColor& colour) {
        return Seconds([&] {
            keyboard_.Press(key);
            WaitFor(from_middle, colour);
        });
    }

    void WaitFor(QPoint from_middle, const QColor& colour) const {
        const QDeadlineTimer patience(kPatienceMs);
        while (!IsNear(desktop_.Screen().pixel(desktop_.Screen().rect().center() + from_middle), colour)) {
            if (patience.hasExpired()) throw std::runtime_error("The picture never came");
            std::this_thread::sleep_for(100us);
        }
    }

    XDesktop& desktop_;
    Keyboard keyboard_;
    std::optional<Program> program_;
    size_t shown_ = 0;
    size_t turns_ = 0;
};

double MedianOf(int count, std::chrono::milliseconds look, const std::function<double()>& measure) {
    std::vector<double> samples(count);
    for (double& sample : samples) {
        std::this_thread::sleep_for(look);
        sample = measure();
    }
    return Median(samples);
}

}  // namespace

void RunBenchmark() {
    PrintHeading("Viewer: 24-megapixel photos on a 1920x1080 screen");
    const Installation installation = MakeInstallationWithPrograms();
    const QStringList photos = MakePhotos();
    const QString first = MakeFolderOf(photos, 24);
    const QString first_of_many = MakeFolderOf(photos, 10'000);
    XDesktop desktop(kScreen);
    const double f = MeasureF(first);
    const auto print = [&](const QString& what, double seconds, double bound) {
        PrintAtMost(what + QString(" (%1 ms)").arg(seconds * 1000, 0, 'f', 1), seconds / f, bound, "F");
    };

    print("start to first picture",
          MedianOf(9, 200ms, [&] { return Viewer(desktop, installation, first).start_seconds; }), 1.5);

    std::optional<Viewer> viewer(std::in_place, desktop, installation, first);
    const double next = MedianOf(9, 500ms, [&] { return viewer->Step(1); });
    print("next picture, after a look", next, 0.1);
    print("previous picture, after a look", MedianOf(9, 500ms, [&] { return viewer->Step(-1); }), 0.1);
    const double first_steps = MedianOf(100, 0ms, [&] { return viewer->Step(1); });
    const double early_megabytes = viewer->Megabytes();
    const double later_steps = MedianOf(400, 0ms, [&] { return viewer->Step(1); });
    print("next picture, with no pause", std::max(first_steps, later_steps), 0.85);
    PrintAtMost("peak memory over 500 steps", viewer->Megabytes(), 80, "MB");
    PrintAtMost("of which gained after the first 100", viewer->Megabytes() - early_megabytes, 2, "MB");

    print("a quarter turn", MedianOf(8, 300ms, [&] { return viewer->Turn(); }), 5);

    viewer.emplace(desktop, installation, first_of_many);
    print("extra for a step among 10,000 pictures",
          MedianOf(9, 500ms, [&] { return viewer->Step(1); }) - next, 0.1);
}

}  // namespace tavu
