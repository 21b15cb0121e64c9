// Collections of 2,000 photos, a folder through a template, and the quality slider of the Save-As dialog.
#include <QApplication>
#include <QKeyEvent>

#include <filesystem>

#include "picture/decoder.h"
#include "picture/scaled_copies.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "saveas/apply_template.h"
#include "saveas/dialog/save_as_form.h"
#include "saveas/packing.h"
#include "saveas/unpacking.h"
#include "support/figures.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

constexpr int kRuns = 3;

// In a process of its own, so that it does not count as our memory.
QString MakePhoto(const QString& name, QSize size) {
    const QString path = InHome(name);
    ChildProcess([&] { WritePicture(path, NoisyPhoto(size)); }).Wait();
    return path;
}

QString FolderOfCopies(const QString& photo, int count) {
    const QString folder = InHome(QString("%1 photos/").arg(count));
    for (int i = 0; i < count; ++i)
        CopyFile(photo, folder + QString("фото %1.jpg").arg(i), {.flush_new_file = false});
    return folder;
}

// Until what the work wrote into an empty folder is on the disk.
double SecondsToDisk(const std::function<void(const QString& folder)>& work) {
    const auto sync = [] { RunProgram("sync", {"--file-system", InHome({})}).value(); };
    std::vector<double> samples;
    for (int run = 0; run < kRuns; ++run) {
        const QString folder = InHome("written/");
        sync();
        samples.push_back(Seconds([&] {
            work(folder);
            sync();
        }));
        std::filesystem::remove_all(folder.toStdString());
    }
    return Median(samples);
}

// In the real progress window.
void RunJob(qsizetype files_expected, const std::function<JobOutcome(Progress&)>& job) {
    if (RunAndReport(nullptr, {}, {}, job).written.size() != files_expected)
        throw std::runtime_error("The job left files out");
}

void MeasureCollections() {
    constexpr int kPhotos = 2000;
    const QString photo = MakePhoto("small.jpg", {1600, 1200});
    PrintHeading(
        QString("Collections: %1 photos, %2 MB").arg(kPhotos).arg(kPhotos * FileSize(photo) / 1'000'000));
    const QString photos = FolderOfCopies(photo, kPhotos);
    const auto pack = [&](const QString& folder) {
        RunJob(1, [&](Progress& progress) { return PackFolder(photos, folder + "all.Tavu", progress); });
    };
    pack(InHome({}));
    const auto unpack = [&](const QString& folder) {
        const Collection collection(InHome("all.Tavu"));
        RunJob(kPhotos,
               [&](Progress& progress) { return ExtractCollectionFile(collection, folder, progress); });
    };

    const double copying = SecondsToDisk([&](const QString& folder) {
        RunProgram("cp", {"-r", photos, folder}).value();
    });
    const QString against = QString(", against %1 s for cp and sync").arg(copying, 0, 'f', 2);
    PrintAtMost("packing" + against, SecondsToDisk(pack) / copying, 2, "x");
    PrintAtMost("unpacking" + against, SecondsToDisk(unpack) / copying, 2, "x");
    PrintAtMost("peak memory", PeakMegabytes(), 100, "MB");
}

void MeasureTemplate(const QString& photo) {
    constexpr int kFew = 4;
    constexpr int kMany = 40;
    PrintHeading("A folder of 24-megapixel photos through a template to 800x600");
    const SaveTemplate recipe{
        .KeepOriginalSize = false, .TargetWidth = "800", .TargetHeight = "600", .AskBeforeOverwrite = false};
    const auto seconds_a_photo = [&](int count) {
        const QString folder = FolderOfCopies(photo, count);
        const auto job = [&](Progress& progress) {
            return ApplyTemplateToFolder(recipe, folder, InHome("scaled/"), progress);
        };
        return Seconds([&] { RunJob(count, job); }) / count;
    };
    seconds_a_photo(kFew);
    const double megabytes_after_few = PeakMegabytes();
    const double seconds = seconds_a_photo(kMany);
    PrintAtMost("more memory for 40 photos than for 4", PeakMegabytes() - megabytes_after_few, 2, "MB");
    PrintAtMost("time a photo", seconds / MeasureF(photo), 0.8, "F");

    int quality = 100;
    ScaleToFitBitmap(photo, InHome("scaled.bmp"), "800x600", quality);
    const QImage scaled = LoadPicture(InHome("scaled.bmp"));
    const QImage reference =
        LoadPicture(photo).scaled(scaled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PrintAtLeast("PSNR against Qt's smooth scaling of the full picture", PeakSignalToNoise(scaled, reference),
                 35, "dB");
}

void MeasureSlider(AppState& state, const QString& photo) {
    PrintHeading("The quality slider on a 24-megapixel photo");
    state.settings.SetLastSaveAs({.quality = 50});
    Form2 dialog(state, {LoadPicture(photo), InHome({})}, nullptr);
    dialog.show();
    const auto seconds_for_moves = [&](int count) {
        const auto& view = *static_cast<PictureView*>(Find<QWidget>(dialog, "Picture1").parent());
        const qint64 shown = view.Picture().cacheKey();
        // To and fro, because a higher quality takes longer.
        for (int i = 0; i < count; ++i) {
            const Qt::Key key = i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left;
            QApplication::postEvent(&Find<QSlider>(dialog, "Slider1"),
                                    new QKeyEvent(QEvent::KeyPress, key, {}));
        }
        return Seconds([&] {
            while (view.Picture().cacheKey() == shown) QApplication::processEvents();
            QApplication::processEvents();
        });
    };
    const auto median_for_moves = [&](int count) {
        std::vector<double> samples(kRuns);
        std::ranges::generate(samples, [&] { return seconds_for_moves(count); });
        return Median(samples);
    };
    seconds_for_moves(0);
    const double one = median_for_moves(1);
    PrintAtMost(QString("15 moves at once, against %1 ms for one").arg(one * 1000, 0, 'f', 0),
                median_for_moves(15) / one, 2, "x");
}

}  // namespace

void RunBenchmark() {
    AppState state(MakeInstallation());
    const QString photo = MakePhoto("photo.jpg", {6000, 4000});
    // The peak of memory never falls, so the order is from small to large.
    MeasureCollections();
    MeasureTemplate(photo);
    MeasureSlider(state, photo);
}

}  // namespace tavu
