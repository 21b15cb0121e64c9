#include "platform/desktop_mirror.h"

#include <QCryptographicHash>

#include <cerrno>
#include <map>

#include "platform/desktop_entry.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/mime_apps.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/shell_classes.h"
#include "platform/system_paths.h"

namespace tavu {
namespace {

struct MimeType {
    QString name;
    QString extension;  // ".jpeg" is the same type as ".jpg" to the desktop, and goes where that goes
};

const MimeType kCollectionType{"application/x-tavu", ".tavu"};
const MimeType kMimeTypes[] = {
    {"image/jpeg", ".jpg"}, {"image/bmp", ".bmp"}, {"image/gif", ".gif"}, kCollectionType};

// The hidden entries that the registry asks for. Verbs that do the same share one, and so show once.
class VerbEntries {
public:
    explicit VerbEntries(const RegistryTree& registry) : registry_(registry) {}

    // Returns the entry's name; empty when the class has no such verb.
    QString Add(const QString& class_name, const QString& verb) {
        const ShellCommand command =
            ShellCommand::FromText(registry_.Value(CommandKey(class_name, verb)).value_or(QString()));
        if (command.program.isEmpty()) return {};
        const QString name = NameFor(command);
        Entry& entry = entries_[name];
        if (entry.caption.isEmpty() || IsAddedVerb(verb)) {
            entry.caption = registry_.Value(VerbKey(class_name, verb)).value_or("Tavu");
            entry.command = command;
        }
        if (!IsAddedVerb(verb)) entry.icon = IconFileOf(registry_.Value(IconKey(class_name)).value_or(""));
        return name;
    }

    // The open verb comes first.
    QStringList AddAll(const QString& class_name) {
        QStringList names{Add(class_name, kOpenVerb)};
        for (const QString& verb : registry_.SubKeys(VerbsKey(class_name))) names << Add(class_name, verb);
        names.removeAll(QString());
        names.removeDuplicates();
        return names;
    }

    void Write() const {
        for (const auto& [name, entry] : entries_) {
            const QString program_icon = GetFolderOfPath(entry.command.program) + kIconFiles.first();
            KeyFile file = NewDesktopEntry(entry.caption, entry.command,
                                           entry.icon.isEmpty() ? program_icon : entry.icon);
            file.SetValue(kEntryGroup, "NoDisplay", "true");
            UpdateFile(Folder() + name, file.Bytes());
        }
    }

    // Those of Tavu's that the registry no longer asks for.
    void RemoveOthers() const {
        for (const QString& name : ListFiles(Folder(), {kEntryExtension})) {
            if (IsVerbEntryName(name) && !entries_.contains(name)) UpdateFile(Folder() + name, {});
        }
    }

private:
    struct Entry {
        QString caption;
        ShellCommand command;
        QString icon;
    };

    static QString Folder() { return DataHome() + "applications/"; }

    // The same in every language and installation folder, and never made of text that a user typed.
    static QString NameFor(ShellCommand command) {
        command.program = GetFileName(command.program);
        const QByteArray hash = QCryptographicHash::hash(command.Text().toUtf8(), QCryptographicHash::Sha256);
        return kVerbEntryPrefix + hash.toHex().first(12) + kEntryExtension;
    }

    const RegistryTree& registry_;
    std::map<QString, Entry> entries_;
};

// The entry that shows a picture in Tavu, whether or not a type is taken over.
QString AddPictureOpener(const RegistryTree& registry, VerbEntries& entries) {
    for (const QString& name : registry.SubKeys(kClassesRoot)) {
        if (name.startsWith('.')) continue;
        if (const QString entry = entries.Add(name, kOpenVerb); !entry.isEmpty()) return entry;
    }
    return {};
}

QString MimeFileName(const MimeType& type) { return QString(type.name).replace('/', '-'); }
QString MimeDatabase() { return DataHome() + "mime/"; }
QString MimeIconsFolder() { return DataHome() + "icons/hicolor/scalable/mimetypes/"; }

void RebuildMimeCache() {
    // Left to itself the tool waits for the disk after each of a dozen files, all of them caches.
    RunProgram("env", {"PKGSYSTEM_ENABLE_FSYNC=0", "update-mime-database", WithoutSlash(MimeDatabase())});
}

// What update-mime-database makes of the packages, each first under its name with ".new" behind it; with no
// package left they describe no type.
const QStringList kMimeCaches{"XMLnamespaces", "aliases",   "generic-icons", "globs",
                              "globs2",        "icons",     "magic",         "mime.cache",
                              "subclasses",    "treemagic", "types",         "version"};

bool IsMimeCache(const QString& name) {
    return kMimeCaches.contains(name.endsWith(".new") ? name.chopped(4) : name);
}

// Whether the database was made after the last package came or went. The cache is written last but one,
// after what it is made of.
bool MimeCacheIsCurrent() {
    const auto packages = StampOf(MimeDatabase() + "packages");
    const auto cache = StampOf(MimeDatabase() + "mime.cache");
    return !packages || (cache && cache->modified_ns >= packages->modified_ns);
}

// The database once it defines no type: its caches and the empty folders of the types, but nothing else.
QStringList ForgetEmptyMimeDatabase() {
    const QString database = MimeDatabase();
    if (!FolderExists(database) || !ListFiles(database + "packages").isEmpty()) return {};
    QStringList stays;
    for (const QString& name : ListFolders(database)) {
        if (name != "packages" && !RemoveFolder(database + name)) stays << database + name + '/';
    }
    for (const QString& name : ListFiles(database)) {
        if (!IsMimeCache(name) || !KillFile(database + name)) stays << database + name;
    }
    return stays;
}

QByteArray MimePackage(const MimeType& type, const QString& description) {
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="%1">
    <comment>%2</comment>
    <glob pattern="*%3"/>
  </mime-type>
</mime-info>
)")
        .arg(type.name, description.simplified().toHtmlEscaped(), type.extension)
        .toUtf8();
}

void DefineMimeType(const RegistryTree& registry, const MimeType& type) {
    const QString file_name = MimeFileName(type);
    const QString icon = IconFileOf(registry.Value(IconKey(type.extension)).value_or(QString()));
    UpdateFile(MimeIconsFolder() + file_name + ".svg", FileExists(icon) ? ReadFile(icon) : QByteArray());

    const QString description = FileTypeOf(registry, type.extension);
    const QString package = MimeDatabase() + "packages/" + file_name + ".xml";
    // Also where a rebuild was stopped, or failed, after the package was written or deleted: then nothing
    // else would ever make the desktop see the change.
    if (UpdateFile(package, description.isEmpty() ? QByteArray() : MimePackage(type, description)) ||
        !MimeCacheIsCurrent()) {
        RebuildMimeCache();
        if (!MimeCacheIsCurrent()) throw FileError(MimeDatabase() + "mime.cache", EIO);
    }
}

}  // namespace

void MirrorToDesktop(const RegistryTree& registry, const QStringList& announced_extensions) {
    VerbEntries entries(registry);
    const QString picture_opener = AddPictureOpener(registry, entries);
    std::map<QString, QStringList> offers;
    for (const MimeType& type : kMimeTypes) {
        offers[type.name] = entries.AddAll(VerbClassOf(registry, type.extension));
    }
    // What comes is made before the lists name it, and what goes is taken away after they have let it go: so
    // where the lists cannot be written, the desktop keeps all it had, and its defaults can still come back.
    entries.Write();
    const bool collection_defined = !FileTypeOf(registry, kCollectionType.extension).isEmpty();
    if (collection_defined) DefineMimeType(registry, kCollectionType);

    for (const MimeType& type : kMimeTypes) {
        const QString opener = entries.Add(VerbClassOf(registry, type.extension), kOpenVerb);
        const bool announced = announced_extensions.contains(type.extension, Qt::CaseInsensitive);
        if (announced && opener.isEmpty()) GiveUpDefault(type.name, FileTypeOf(registry, type.extension));
        if (announced && !opener.isEmpty()) MakeDefault(type.name, opener);
        OfferEntries(type.name, offers[type.name], opener.isEmpty() ? picture_opener : opener);
    }
    entries.RemoveOthers();
    if (!collection_defined) DefineMimeType(registry, kCollectionType);
}

QStringList ForgetMimeTypes() {
    // Also where an earlier run was stopped before the cache was made anew.
    DefineMimeType(RegistryTree(), kCollectionType);
    if (NameIsTaken(MimeDatabase() + QString(kCollectionType.name) + ".xml")) RebuildMimeCache();
    return ForgetEmptyMimeDatabase();
}

QStringList MimeTypeFiles() {
    const QString file_name = MimeFileName(kCollectionType);
    return {MimeDatabase() + "packages/" + file_name + ".xml", MimeIconsFolder() + file_name + ".svg"};
}

QString DesktopProgramFor(const QString& extension) {
    for (const MimeType& type : kMimeTypes) {
        if (type.extension == extension.toLower()) return OtherProgramsFor(type.name).value(0);
    }
    return {};
}

}  // namespace tavu
