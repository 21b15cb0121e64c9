#include "support/x_desktop.h"

#include <QDir>
#include <QRegularExpression>
#include <QtEndian>

#include <iostream>

#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "support/testing.h"

namespace tavu {
namespace {

QString ReportFolder() { return InHome(".sanitizer/"); }

// The desktop's own sans-serif font, as its programs get it from fontconfig: GNOME's is Cantarell. So the
// pass under that desktop also draws in a font whose metrics are not DejaVu's, where the machine has it.
QByteArray FontConfigPreferring(const QString& family) {
    QByteArray config =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n";
    for (const char* generic : {"sans-serif", "sans serif", "sans"}) {
        config += QString(
                      "  <match target=\"pattern\"><test qual=\"first\" name=\"family\"><string>%1</string>"
                      "</test><edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>%2"
                      "</string></edit></match>\n")
                      .arg(generic, family)
                      .toUtf8();
    }
    return config + "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n</fontconfig>\n";
}

struct DesktopFont {
    const char* desktop;
    const char* family;
};
constexpr DesktopFont kDesktopFonts[] = {{"GNOME", "Cantarell"}};

}  // namespace

void XDesktop::Await(const QString& what, const std::function<bool()>& condition) const {
    if (WaitUntil(condition, std::chrono::milliseconds(kPatienceMs))) return;
    throw std::runtime_error("Waited in vain for " + what.toStdString() + "; the screen was " +
                             KeepScreen("").toStdString());
}

// The screen as it was at a failure, kept beside the test's results, since the home goes with the test.
QString XDesktop::KeepScreen(const QString& moment) const {
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    const QString name = QString("%1.%2%3%4.png")
                             .arg(test ? test->test_suite_name() : "", test ? test->name() : "",
                                  desktop.isEmpty() ? QString() : '.' + QString(desktop), moment);
    const QString path = QDir::currentPath() + "/failed screens/" + name;
    MakeFolderTree(GetFolderOfPath(path));
    return screen_.save(path) ? path : "not kept";
}

XDesktop::XDesktop(QSize screen) : platform_before_(qgetenv("QT_QPA_PLATFORM")) {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) font_config_before_ = qgetenv("FONTCONFIG_FILE");
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    Program& server = Start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-dpi",
                                     "96", "-screen", "0", size, "-fbdir", InHome(".screen/")});
    qputenv("DISPLAY", ':' + server.ReadLine().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt chooses its platform theme by the desktop: the keys of a dialog are tried under each.
    if (const QByteArray desktop = qgetenv("TAVU_TESTS_DESKTOP"); !desktop.isEmpty()) {
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        for (const auto& [name, family] : kDesktopFonts) {
            if (desktop != name) continue;
            WriteFile(InHome(".screen/fonts.conf"), FontConfigPreferring(family));
            qputenv("FONTCONFIG_FILE", InHome(".screen/fonts.conf").toUtf8());
        }
    }
    for (const char* options : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        qputenv(options, "log_path=" + ReportFolder().toUtf8() + "report");
    }

    const QString ready = InHome(".screen/ready");
    KillFile(ready);
    Start("openbox", {"--sm-disable", "--startup", "touch " + ready});
    Await("the window manager", [&] { return FileExists(ready); });
    MapScreen();
}

XDesktop::~XDesktop() {
    if (testing::Test::HasFailure())
        std::cerr << "The screen at the end was " << KeepScreen(".end").toStdString() << '\n';
    while (!programs_.empty()) programs_.pop_back();
    qputenv("QT_QPA_PLATFORM", platform_before_);
    qunsetenv("DISPLAY");
    qunsetenv("XDG_CURRENT_DESKTOP");
    if (font_config_before_) {
        qputenv("FONTCONFIG_FILE", *font_config_before_);
    } else {
        qunsetenv("FONTCONFIG_FILE");
    }
    for (const QString& report : ListFiles(ReportFolder())) {
        ADD_FAILURE() << ReadFile(ReportFolder() + report).toStdString();
    }
}

// The server keeps its screen in a file: a header of big-endian words, a colour table, the pixels.
void XDesktop::MapScreen() {
    enum Word { kHeaderSize = 0, kWidth = 4, kHeight = 5, kBytesPerLine = 12, kColours = 19 };
    constexpr int kColourSize = 12;
    frame_buffer_.setFileName(InHome(".screen/Xvfb_screen0"));
    frame_buffer_.open(QIODevice::ReadOnly);
    const uchar* const bytes = frame_buffer_.map(0, frame_buffer_.size());
    if (!bytes) throw std::runtime_error("No frame buffer");
    const auto word = [&](Word index) { return qFromBigEndian<qint32>(bytes + 4 * index); };
    screen_ = QImage(bytes + word(kHeaderSize) + kColourSize * word(kColours), word(kWidth), word(kHeight),
                     word(kBytesPerLine), QImage::Format_RGB32);
}

Program& XDesktop::Start(const QString& path, const QStringList& arguments) {
    return programs_.emplace_back(path, arguments);
}

QStringList XDesktop::Windows(const QString& title) const {
    const QString pattern = QString(title).replace(QRegularExpression(R"(([.^$*+?()[{|\\]))"), R"(\\1)");
    QStringList windows;
    // The tool gives up, with a complaint, when any window is destroyed while it looks.
    Await("a search for windows", [&] {
        Program search("xdotool", {"search", "--onlyvisible", "--name", '^' + pattern + '$'});
        search.ExitStatus();
        windows = QString(search.Process().readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return !search.Process().readAllStandardError().contains("X Error");
    });
    return windows;
}

QString XDesktop::Focus(const QString& title) const {
    QString window;
    Await("the window \"" + title + '"', [&] {
        const QStringList windows = Windows(title);
        window = Xdotool({"getwindowfocus"}).trimmed();
        if (windows.contains(window)) return true;
        if (!windows.isEmpty()) Xdotool({"windowactivate", windows.last()});
        return false;
    });
    return window;
}

bool XDesktop::WaitUntilGone(const QString& title) const {
    return WaitUntil([&] { return Windows(title).isEmpty(); }, std::chrono::milliseconds(kPatienceMs));
}

void XDesktop::Confirm(const QString& title) const {
    Focus(title);
    Press("Return");
    Await("the end of \"" + title + '"', [&] { return Windows(title).isEmpty(); });
}

void XDesktop::ChoosePath(const QString& title, const QString& path) const {
    Focus(title);
    Type(path);
    // The dialog reads folders in the background. Its list of completions, when that is up in time, takes
    // the first Return for itself.
    Await("the end of \"" + title + '"', [&] {
        const auto is_gone = [&] { return Windows(title).isEmpty(); };
        if (is_gone()) return true;
        Press("Return");
        return WaitUntil(is_gone, std::chrono::seconds(5));
    });
}

QRect XDesktop::Geometry(const QString& window) const {
    const QString facts = RunProgram("xwininfo", {"-id", window}).value();
    const auto fact = [&](const QString& name) {
        return QRegularExpression(name + R"(: +(-?\d+))").match(facts).captured(1).toInt();
    };
    return {fact("Absolute upper-left X"), fact("Absolute upper-left Y"), fact("Width"), fact("Height")};
}

void XDesktop::Press(const QString& keys) const { Xdotool(QStringList{"key"} + keys.split(' ')); }

void XDesktop::PressIn(const QString& title, const QString& keys) const {
    Focus(title);
    Press(keys);
}

void XDesktop::Type(const QString& text) const { Xdotool({"type", "--delay", "2", "--", text}); }

void XDesktop::Click(QPoint on_screen) const {
    Xdotool({"mousemove", QString::number(on_screen.x()), QString::number(on_screen.y()), "click", "1"});
}

void XDesktop::CopyToClipboard(const QString& text) {
    const QString file = InHome(".screen/clipboard");
    WriteFile(file, text.toUtf8());
    Start("xclip", {"-quiet", "-selection", "clipboard", "-in", file});
    Await("the clipboard", [&] {
        return RunProgram("xclip", {"-selection", "clipboard", "-out"}).value_or(QString()) == text;
    });
}

QString XDesktop::Xdotool(const QStringList& arguments) const {
    return RunProgram("xdotool", arguments).value_or(QString());
}

}  // namespace tavu
