#include "support/file_manager.h"

#include <QDirIterator>
#include <QFile>

#include "platform/desktop_entry.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"
#include "support/testing.h"

namespace tavu {
namespace {

const QStringList kPictureMimeTypes{"image/jpeg", "image/bmp", "image/gif"};

QString SystemEntries() { return InHome("system/applications/"); }

QStringList Gio(const QStringList& arguments) {
    const auto answer = RunProgram("gio", arguments);
    if (!answer) throw std::runtime_error("gio " + arguments.join(' ').toStdString() + " failed");
    return answer->split('\n');
}

QString EntryPath(const QString& entry) {
    for (const QString& folder : {DataHome() + "applications/", SystemEntries()}) {
        if (FileExists(folder + entry)) return folder + entry;
    }
    return "/usr/share/applications/" + entry;
}

QString CaptionOf(const QString& entry) {
    return entry.isEmpty() ? QString() : KeyFile::Read(EntryPath(entry)).Value(kEntryGroup, "Name");
}

QStringList OfferedEntries(const QString& mime_type) {
    const QStringList lines = Gio({"mime", mime_type});
    QStringList entries;
    // Below the default and the heading "Registered applications".
    for (qsizetype i = 2; i < lines.size() && lines[i].startsWith('\t'); ++i) entries << lines[i].trimmed();
    return entries;
}

}  // namespace

void HideInstalledPrograms() {
    QFile::link("/usr/share/mime", InHome("system/mime"));
    qputenv("XDG_DATA_DIRS", EncodeName(InHome("system")));
    qputenv("XDG_CONFIG_DIRS", EncodeName(InHome("system")));
}

QString InstallOtherProgram(const QString& name) {
    HideInstalledPrograms();
    KeyFile entry = NewDesktopEntry(name, {"true", {}, true}, {});
    entry.SetList(kEntryGroup, "MimeType", kPictureMimeTypes);
    WriteFile(SystemEntries() + name + kEntryExtension, entry.Bytes());
    EXPECT_TRUE(RunProgram("update-desktop-database", {SystemEntries()}));
    return name + kEntryExtension;
}

void ChooseDefault(const QString& mime_type, const QString& entry) { Gio({"mime", mime_type, entry}); }

QString MimeTypeOfFile(const QString& path) {
    const QString attribute = "standard::content-type";
    return Gio({"info", "-a", attribute, path}).filter(attribute).value(0).section(' ', -1);
}

QString DefaultEntry(const QString& mime_type) {
    const QString line = Gio({"mime", mime_type}).first();
    return line.endsWith(kEntryExtension) ? line.section(' ', -1) : QString();
}

QString DefaultCaption(const QString& mime_type) { return CaptionOf(DefaultEntry(mime_type)); }

QStringList OpenWithCaptions(const QString& mime_type) {
    QStringList captions;
    for (const QString& entry : OfferedEntries(mime_type)) captions << CaptionOf(entry);
    return captions;
}

bool OpenWith(const QString& mime_type, const QString& caption, const QString& file) {
    for (const QString& entry : OfferedEntries(mime_type)) {
        if (CaptionOf(entry) == caption) return LaunchEntry(EntryPath(entry), {file});
    }
    return false;
}

bool LaunchEntry(const QString& entry_path, const QStringList& files) {
    // The program would hold on to gio's output, and be waited for.
    const QStringList quietly{"-c", R"(exec gio launch "$@" >/dev/null)", "sh", entry_path};
    return RunProgram("sh", quietly + files).has_value();
}

QStringList UserEntries() {
    QStringList paths = FileStampsBelow(DataHome() + "applications").keys();
    paths.removeIf([](const QString& path) { return !HasExtension(path, kEntryExtension); });
    return paths;
}

bool IsValidEntry(const QString& entry_path) {
    return RunProgram("desktop-file-validate", {entry_path}) == QString();
}

QMap<QString, FileStamp> FileStampsBelow(const QString& folder) {
    QMap<QString, FileStamp> stamps;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        stamps[path] = StampOf(path).value_or(FileStamp());
    }
    return stamps;
}

FakeProgram::FakeProgram(const QString& path_or_name, const QByteArray& script)
    : path_(path_or_name.contains('/') ? path_or_name : InHome("fake-programs/" + path_or_name)) {
    MakeFolderTree(GetFolderOfPath(path_));
    WriteFile(path_,
              "#!/bin/sh\n"
              R"(for word do printf '%s\0' "$word"; done >"$0.$$" && mv "$0.$$" "$0.started")"
              "\n" +
                  script,
              {.executable = true});
    if (path_ != path_or_name) qputenv("PATH", EncodeName(GetFolderOfPath(path_)) + ':' + search_path_);
}

FakeProgram::~FakeProgram() { qputenv("PATH", search_path_); }

BareSearchPath::BareSearchPath() {
    const QString folder = InHome("bare-search-path/");
    MakeFolderTree(folder);
    QFile::link("/bin/mv", folder + "mv");  // what a fake program notes its start with
    qputenv("PATH", EncodeName(folder));
}

BareSearchPath::~BareSearchPath() { qputenv("PATH", search_path_); }

bool FakeProgram::WasStarted() const { return FileExists(path_ + ".started"); }

QStringList FakeProgram::TakeArguments() const {
    if (!WaitUntil([&] { return WasStarted(); })) throw std::runtime_error("The program was not started");
    QStringList arguments = DecodeName(ReadFile(path_ + ".started")).split(QChar(0));
    arguments.removeLast();
    KillFile(path_ + ".started");
    return arguments;
}

}  // namespace tavu
