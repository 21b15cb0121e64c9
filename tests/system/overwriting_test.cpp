// Every road that writes over a user's file, stopped part-way by a full disk and by a kill.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <csignal>

#include "install/delivery.h"
#include "install/install_run.h"
#include "mail/preparation.h"
#include "platform/file_list.h"
#include "platform/mime_apps.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "saveas/apply_template.h"
#include "saveas/packing.h"
#include "saveas/save_as_dialog.h"
#include "saveas/unpacking.h"
#include "services/contacts.h"
#include "services/messages.h"
#include "settings/desktop_choices.h"
#include "settings/translation/translations.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "viewer/picture_commands.h"
#include "viewer/turning.h"

namespace tavu {
namespace {

struct Scene {
    Scene() {
        WritePicture(folder + "a.jpg");
        WritePicture(folder + "b.bmp");
        WritePicture(at.MailFolder + "a.jpg", QSize(90, 60));
        PackFolder(at.MailFolder, collection, progress);
        for (const char* name : {"old.Tavu", "a.pdf", "old.Tavu_Translation"})
            WriteFile(folder + name, "old");
        Contacts(folder).Add({"Anna", "anna@example.nl"});
    }

    const Installation at = MakeInstallation();
    const QString folder = InHome("mine/");
    const QString collection = InHome("album.Tavu");
    const SaveTemplate recipe{.JpegQuality = 20, .AskBeforeOverwrite = false};
    AppState state{at};
    Progress progress;
    Turning turning{std::chrono::hours(1)};
};

struct Road {
    const char* name;
    const char* file;  // in the scene's folder, unless it is the desktop's
    std::function<void(Scene&)> take;
    std::function<void(Scene&)> prepare = [](Scene&) {};
    qint64 part_way = 50;
};

// Setup's source folder, with stand-ins for the programs.
void Deliver(const QByteArray& program) {
    const QStringList stand_ins = kInstalledPrograms + QStringList{kSetupProgram, kUninstallerProgram};
    for (const QString& name : ListFiles(TAVU_DELIVERY_DIR)) {
        if (stand_ins.contains(name)) continue;
        CopyFile(TAVU_DELIVERY_DIR + name, InHome("delivery/") + name, {.flush_new_file = false});
    }
    for (const QString& name : stand_ins) WriteFile(InHome("delivery/") + name, program);
}

// As the wizard tells of it.
void InstallInto(const QString& folder) {
    const InstallOutcome outcome = Install(InHome("delivery/"), Installation(folder), [](int, int) {});
    ReportFiles(Text::SetupFilesFailed, outcome.failed, Text::SetupIncomplete);
}

// Far longer than the registry and the desktop entries, which are written before it.
QByteArray OtherProgramsChoices() {
    QByteArray choices = "[Default Applications]\n";
    for (int i = 0; i < 1000; ++i) choices += "text/x-other-" + QByteArray::number(i) + "=other.desktop;\n";
    return choices;
}
void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

auto StoreTurn(const char* file, int quarter) {
    return [=](Scene& s) {
        s.turning.Turn(s.folder + file, quarter, true);
        s.turning.StoreNow();
    };
}

const Translation kTranslation{"English", "Deutsch"};

const Road kRoads[] = {
    {"TurnedJpeg", "a.jpg", StoreTurn("a.jpg", 1)},
    {"TurnedBitmap", "b.bmp", StoreTurn("b.bmp", 1)},
    {"PutBack", "a.jpg", StoreTurn("a.jpg", -1), StoreTurn("a.jpg", 1)},
    {.name = "SaveAs",
     .file = "a.jpg",
     .take =
         [](Scene& s) {
             ShowSaveAsDialog(s.state, {NoisyPhoto({600, 400}), s.folder}, nullptr);
         },
     .part_way = 4096},  // the file dialog's own settings must still fit
    {"TemplateOnPhoto", "a.jpg",
     [](Scene& s) { ReportFailures(ApplyTemplateToPhoto(s.recipe, s.folder + "a.jpg")); }},
    {"TemplateOnFolder", "a.jpg",
     [](Scene& s) {
         ReportFailures(ApplyTemplateToFolder(s.recipe, s.at.MailFolder, s.folder, s.progress));
     }},
    {"Pack", "old.Tavu",
     [](Scene& s) { ReportFailures(BundleSelection(s.at, {}, s.folder + "old.Tavu", s.progress)); }},
    {"Unpack", "a.jpg", [](Scene& s) { ReadFileListVU(s.collection, s.folder, nullptr); }},
    {"CopySelection", "a.jpg",
     [](Scene& s) { ReportFailures(CopySelection(s.at, {}, s.folder, s.progress)); }},
    {"PrintToFile", "a.pdf",
     [](Scene& s) {
         Printer printer;
         PrintPicture(s.state.settings, printer, QuarteredPicture({9, 9}), "a.jpg", nullptr);
     }},
    {"RecordFile", "Contacts.dat",
     [](Scene& s) {
         Contacts(s.folder).Add({"Ben", "ben@example.nl"});
     }},
    {.name = "SetupAgain",
     .file = "Tavu",
     .take = [](Scene& s) { InstallInto(s.folder); },
     .prepare =
         [](Scene& s) {
             Deliver("#!/bin/sh\n");
             InstallInto(s.folder);
             Deliver("#!/bin/sh\n" + QByteArray(64 << 10, '#'));
         }},
    {.name = "DesktopDefaults",
     .file = "mimeapps.list",
     .take = [](Scene& s) { UpdateDesktop(s.at, {PictureType::Jpeg}, {Verb::Open}); },
     .prepare =
         [](Scene& /*s*/) {
             MakeFolderTree(GetFolderOfPath(MimeAppsFile()));
             WriteFile(MimeAppsFile(), OtherProgramsChoices());
         },
     .part_way = 24 << 10},
    {"TranslationExport", "old.Tavu_Translation",
     [](Scene& s) {
         const QString path = s.folder + "old.Tavu_Translation";
         if (!Translations(s.folder).Export(kTranslation, path)) ShowFileNotSaved(path);
     },
     [](Scene& s) { Translations(s.folder).Store(kTranslation, 1, "Ansicht", "View"); }},
};

// Says yes to everything, and names the same file wherever one is asked for.
class WillingUser {
public:
    explicit WillingUser(QString path) : path_(std::move(path)) {
        timer_.callOnTimeout([this] {
            QWidget* const window = QApplication::activeModalWidget();
            if (window && window != served_)
                QTimer::singleShot(0, served_ = window, [=, this] { Serve(*window); });
        });
        timer_.start(2);
    }

    int failures_heard = 0;

private:
    void Serve(QWidget& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window)) {
            if (box->icon() == QMessageBox::Critical || box->text().contains("foutcode")) ++failures_heard;
            QAbstractButton* const yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        } else if (window.objectName() == "Form2") {
            Find<QPushButton>(window, "Command1").click();
            window.close();
        } else if (window.objectName() != "Form4") {
            Find<QLineEdit>(window, qobject_cast<QFileDialog*>(&window) ? "fileNameEdit" : "filename")
                .setText(path_);
            static_cast<QDialog&>(window).accept();
        }
    }

    QString path_;
    QPointer<QWidget> served_;
    QTimer timer_;
};

class Overwriting : public testing::TestWithParam<Road> {};
INSTANTIATE_TEST_SUITE_P(, Overwriting, testing::ValuesIn(kRoads), testing::PrintToStringParamName());

TEST_P(Overwriting, LeavesTheOldFileOrTheNewOne) {
    Scene scene;
    GetParam().prepare(scene);
    const QString& file = GetParam().file;
    const QString path = file == GetFileName(MimeAppsFile()) ? MimeAppsFile() : scene.folder + file;
    const QString folder = GetFolderOfPath(path);
    const QByteArray old_bytes = ReadFile(path);
    WillingUser user(path);

    // The system kills a process that does not ignore this signal in the middle of its write.
    ChildProcess killed([&] {
        const rlimit no_core_file{};
        setrlimit(RLIMIT_CORE, &no_core_file);
        std::signal(SIGXFSZ, SIG_DFL);
        const FullDisk full(GetParam().part_way);
        GetParam().take(scene);
    });
    EXPECT_EQ(killed.Wait(), -1);
    EXPECT_EQ(ReadFile(path), old_bytes);
    EXPECT_EQ(ListFiles(QDir::tempPath() + '/'), QStringList()) << "left in the temporary folder";

    const QStringList old_names = ListFiles(folder);
    {
        const FullDisk full(GetParam().part_way);
        GetParam().take(scene);
    }
    EXPECT_GT(std::exchange(user.failures_heard, 0), 0);
    EXPECT_EQ(ReadFile(path), old_bytes);
    EXPECT_EQ(ListFiles(folder), old_names);

    GetParam().take(scene);
    EXPECT_EQ(user.failures_heard, 0);
    EXPECT_NE(ReadFile(path), old_bytes);
}

}  // namespace
}  // namespace tavu
