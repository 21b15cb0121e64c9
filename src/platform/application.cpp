#include "platform/application.h"

#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <array>
#include <csignal>
#include <string>

#include "platform/caption_width.h"
#include "platform/dialog_keys.h"
#include "platform/dialogs.h"
#include "platform/file_list.h"
#include "platform/icons.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

std::function<void(const std::exception&)> failure_teller;

QString StandardTextsFile(const QString& language_name) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + '/';
    const QString prefix = "qtbase_";
    for (const QString& file : ListFiles(folder, {".qm"})) {
        if (!file.startsWith(prefix)) continue;
        const QLocale locale(file.sliced(prefix.size()).chopped(3));
        const QStringList names{locale.nativeLanguageName(), QLocale::languageToString(locale.language())};
        if (names.contains(language_name, Qt::CaseInsensitive)) return folder + file;
    }
    return {};
}

// What Qt is given of the command line: the program's name, and the windowing system when one is chosen. Qt
// keeps both for the life of the program.
struct QtCommandLine {
    int count = 1;
    std::array<char*, 4> words{};
};
QtCommandLine qt_command_line;

int& QtArgumentCount(char* program) {
    static std::array<char, 10> platform_switch{"-platform"};
    static std::string platform;
    platform = ChosenPlatform(QProcessEnvironment::systemEnvironment()).toStdString();
    qt_command_line = platform.empty() ? QtCommandLine{1, {program}}
                                       : QtCommandLine{3, {program, platform_switch.data(), platform.data()}};
    return qt_command_line.count;
}

}  // namespace

QString ChosenPlatform(const QProcessEnvironment& environment) {
    if (!environment.value("QT_QPA_PLATFORM").isEmpty()) return {};
    const bool wayland = !environment.value("WAYLAND_DISPLAY").isEmpty() ||
                         environment.value("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
    if (wayland && !environment.value("DISPLAY").isEmpty()) return "xcb";
    return {};
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << DecodeName(argv[i]);
    return arguments;
}

Application::Application(int argc, char** argv)
    : QApplication(QtArgumentCount(argv[0]), qt_command_line.words.data()),
      arguments_(ArgumentsOf(argc, argv)) {
    // A file-size limit is a write error to be told to the user, not a reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
    setApplicationName("Tavu");
    setWindowIcon(Icon("tavu"));
    setQuitOnLastWindowClosed(false);
    installEventFilter(new DialogKeys(this));
    KeepCaptionsWhole(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        TellCaughtFailure(error);
        return true;
    }
}

void TellFailuresWith(std::function<void(const std::exception&)> teller) {
    failure_teller = std::move(teller);
}

void TellCaughtFailure(const std::exception& failure) {
    if (failure_teller) {
        failure_teller(failure);
    } else {
        ShowError(QString::fromUtf8(failure.what()), QApplication::applicationName());
    }
}

void YieldToEventLoop() { QCoreApplication::processEvents(); }

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

void UseStandardTexts(const QString& language_name) {
    static QPointer<QTranslator> translator;
    delete translator;
    if (language_name == "English") return;
    translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(StandardTextsFile(language_name))) QCoreApplication::installTranslator(translator);
}

}  // namespace tavu
