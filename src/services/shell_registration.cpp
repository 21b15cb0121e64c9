#include "services/shell_registration.h"

#include "platform/desktop_entry.h"
#include "platform/desktop_mirror.h"
#include "platform/registry.h"
#include "platform/shell_classes.h"

namespace tavu {
namespace {

const QString kSystemKey = R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion)";
const QString kOlderSystemKey = R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion)";
const QString kUserChoicesKey =
    R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\)";

QString Normalised(const QString& extension) {
    const QString dotted = extension.startsWith('.') ? extension : '.' + extension;
    return dotted == ".*" ? "*" : dotted;
}

const QString& StandardVerb(const QString& verb) {
    return verb.toLower() == kPrintVerb ? kPrintVerb : kOpenVerb;
}

// A caption must not reach into another key, nor take the place of the open or print verb.
QString VerbNamed(QString caption) {
    caption.replace('%', "%25").replace('\\', "%5C");
    return IsAddedVerb(caption) && !caption.isEmpty() ? caption : caption + '%';
}

void SetDefault(RegistryTree& registry, const QString& key, const QString& value) {
    registry.CreateKey(key);
    registry.SetValue(key, {}, value);
}

// In upper case and without its maker; empty when the key does not name one.
QString SystemName(const QString& key) {
    const QString maker = "MICROSOFT";
    const QString name = ReadRegistry().Value(key, "ProductName").value_or(QString()).toUpper();
    return name.startsWith(maker) ? name.sliced(maker.size()).trimmed() : name;
}

bool KeepsUserChoices() { return SystemName(kSystemKey) == "WINDOWS XP"; }

}  // namespace

void RegisterExtension(const QString& extension, const QString& file_type, const QString& icon) {
    const QString name = Normalised(extension);
    RegistryBatch batch;
    if (!icon.isEmpty()) SetDefault(batch.Tree(), IconKey(name), icon);
    SetDefault(batch.Tree(), ClassKey(name), file_type);
    batch.AnnounceFileType(name);
}

QString GetExtensionFileType(const QString& extension) {
    const QString file_type = FileTypeOf(ReadRegistry(), Normalised(extension));
    // The desktop knows better than the registry which other program it prefers by now.
    const bool left_to_desktop = file_type.isEmpty() || file_type.endsWith(kEntryExtension);
    return left_to_desktop ? DesktopProgramFor(Normalised(extension)) : file_type;
}

void SetExtensionFileType(const QString& extension, const QString& file_type) {
    RegisterExtension(extension, file_type, {});
}

void CreateFileType(const QString& name, const QString& description, const QString& icon,
                    const QString& open_command, const QString& print_command) {
    RegistryBatch batch;
    SetDefault(batch.Tree(), ClassKey(name), description);
    if (!icon.isEmpty()) SetDefault(batch.Tree(), IconKey(name), icon);
    if (!open_command.isEmpty()) SetDefault(batch.Tree(), CommandKey(name, kOpenVerb), open_command);
    if (!print_command.isEmpty()) SetDefault(batch.Tree(), CommandKey(name, kPrintVerb), print_command);
}

bool FileTypeExists(const QString& name) { return ReadRegistry().Value(ClassKey(name)).has_value(); }

QString GetVerbCommand(const QString& extension, const QString& verb) {
    const RegistryTree registry = ReadRegistry();
    const QString name = Normalised(extension);
    for (const QString& owner : {FileTypeOf(registry, name), name}) {
        if (const auto command = registry.Value(CommandKey(owner, StandardVerb(verb)))) return *command;
    }
    return {};
}

void SetVerbCommand(const QString& extension, const QString& verb, const QString& command) {
    const QString name = Normalised(extension);
    RegistryBatch batch;
    RegistryTree& registry = batch.Tree();
    const QString own_key = CommandKey(name, StandardVerb(verb));
    registry.CreateKey(own_key);
    if (registry.Value(ClassKey(name), "PerceivedType"))
        registry.SetValue(ClassKey(name), "PerceivedType", {});

    const QString file_type_key = CommandKey(FileTypeOf(registry, name), StandardVerb(verb));
    registry.SetValue(registry.Value(file_type_key) ? file_type_key : own_key, {}, command);
    batch.AnnounceFileType(name);
}

void AddShellVerb(const QString& extension, const QString& caption, const QString& command) {
    RegistryBatch batch;
    const QString owner = VerbClassOf(batch.Tree(), Normalised(extension));
    SetDefault(batch.Tree(), VerbKey(owner, VerbNamed(caption)), caption);
    SetDefault(batch.Tree(), CommandKey(owner, VerbNamed(caption)), command);
}

void RemoveShellVerb(const QString& extension, const QString& caption) {
    RegistryBatch batch;
    batch.Tree().DeleteKey(VerbKey(VerbClassOf(batch.Tree(), Normalised(extension)), VerbNamed(caption)));
}

void RemoveShellVerbs(const QString& extension) {
    RegistryBatch batch;
    const QString owner = VerbClassOf(batch.Tree(), Normalised(extension));
    for (const QString& verb : batch.Tree().SubKeys(VerbsKey(owner))) {
        if (IsAddedVerb(verb)) batch.Tree().DeleteKey(VerbKey(owner, verb));
    }
}

void SetUserProgId(const QString& extension) {
    if (!KeepsUserChoices()) return;
    CreateRegistryKey(kUserChoicesKey + extension);
    WriteRegistryValue(kUserChoicesKey + extension, "Progid", kPictureFileType);
}

void ClearUserProgId(const QString& extension) {
    if (KeepsUserChoices()) DeleteRegistryValue(kUserChoicesKey + extension, "Progid");
}

QString EscapeAmpersands(const QString& text) {
    QString system = SystemName(kSystemKey);
    if (system.isEmpty()) system = SystemName(kOlderSystemKey);
    return system == "WINDOWS XP" || system == "WINDOWS 2000" ? ReplaceCharacter(text, '&', "&&") : text;
}

QString ReplaceCharacter(const QString& text, QChar character, const QString& replacement) {
    QString result = text;
    if (character == '\r') result.remove('\n');
    return result.replace(character, replacement.startsWith('\r') ? replacement + '\n' : replacement);
}

}  // namespace tavu
