#include "platform/registry.h"

#include <algorithm>
#include <functional>

#include "platform/desktop_mirror.h"
#include "platform/dialogs.h"
#include "platform/safe_file.h"
#include "platform/shell_classes.h"
#include "platform/system_paths.h"

namespace tavu {
namespace {

struct Root {
    const char* name;
    const char* short_name;
};
constexpr Root kRoots[] = {{"HKEY_CLASSES_ROOT", "HKCR"},      {"HKEY_CURRENT_USER", "HKCU"},
                           {"HKEY_LOCAL_MACHINE", "HKLM"},     {"HKEY_USERS", "HKU"},
                           {"HKEY_PERFORMANCE_DATA", nullptr}, {"HKEY_CURRENT_CONFIG", "HKCC"},
                           {"HKEY_DYN_DATA", "HKDD"}};

// The registry as the open batch has it.
std::optional<RegistryTree> batch_tree;
QStringList announced_extensions;

QString MadeConfigFolder() {
    MakeFolderTree(ConfigFolder());
    return ConfigFolder();
}

const Root* RootNameToHKey(const QString& name) {
    const Root* root = std::ranges::find_if(kRoots, [&](const Root& r) { return name == r.name; });
    return root != std::end(kRoots) ? root : nullptr;
}

const Root* ShortRootToHKey(const QString& short_name) {
    const Root* root = std::ranges::find_if(
        kRoots, [&](const Root& r) { return r.short_name && short_name.toUpper() == r.short_name; });
    return root != std::end(kRoots) ? root : nullptr;
}

// The path's root; null when the path cannot be used.
const Root* SplitRegistryPath(const QString& key) {
    if (!key.startsWith("HKEY_") || key.endsWith('\\')) {
        ShowMessage("Incorrect Format:\n\n" + key);
        return nullptr;
    }
    return RootNameToHKey(key.section('\\', 0, 0));
}

int DeletionStatus(RegistryBatch& batch, bool found) {
    if (!found) return kRegistryNotFound;
    return batch.Commit() ? kRegistryDeleted : kRegistryNotWritten;
}

// Empty when it succeeded, else the file that could not be written.
QString Failure(const std::function<void()>& write) {
    try {
        write();
        return {};
    } catch (const FileError& error) {
        return error.Path();
    }
}

}  // namespace

QString RegistryFile() { return ConfigFolder() + "registry"; }

QString ReadRegistryValue(const QString& key, const QString& name) {
    if (!SplitRegistryPath(key)) return {};
    const auto value = ReadRegistry().Value(key, name);
    return value && value->size() <= kLongestRegistryValue ? *value : kRegistryError;
}

void WriteRegistryValue(const QString& key, const QString& name, const QString& value) {
    if (SplitRegistryPath(key)) RegistryBatch().Tree().SetValue(key, name, value);
}

void CreateRegistryKey(const QString& key) {
    if (SplitRegistryPath(key)) RegistryBatch().Tree().CreateKey(key);
}

int DeleteRegistryValue(const QString& key, const QString& name) {
    if (!SplitRegistryPath(key)) return kRegistryDeleted;
    RegistryBatch batch;
    return DeletionStatus(batch, batch.Tree().DeleteValue(key, name));
}

int DeleteRegistryKey(const QString& short_root, const QString& parent, const QString& name) {
    const Root* root = ShortRootToHKey(short_root);
    if (!root) return kRegistryUnknownRoot;
    const QString key = QString(root->name) + '\\' + (parent.isEmpty() ? name : parent + '\\' + name);
    RegistryBatch batch;
    return DeletionStatus(batch, batch.Tree().DeleteKey(key));
}

RegistryTree ReadRegistry() {
    if (batch_tree) return *batch_tree;
    RegistryTree tree;
    try {
        tree = RegistryTree::Parse(ReadFile(RegistryFile()));
    } catch (const FileError&) {
        // No registry yet.
    }
    for (const Root& root : kRoots) tree.CreateKey(root.name);
    return tree;
}

RegistryBatch::RegistryBatch() : lock_(MadeConfigFolder()) {
    if (!batch_tree) before_ = batch_tree = ReadRegistry();
}

RegistryBatch::~RegistryBatch() { Commit(); }

RegistryTree& RegistryBatch::Tree() { return batch_tree.value(); }

void RegistryBatch::AnnounceFileType(const QString& extension) { announced_extensions << extension; }

bool RegistryBatch::Commit() { return CommitNamingFailure().isEmpty(); }

QString RegistryBatch::CommitNamingFailure() {
    if (!before_) return {};
    const RegistryTree before = *std::exchange(before_, std::nullopt);
    const RegistryTree after = *std::exchange(batch_tree, std::nullopt);
    const QStringList announced = std::exchange(announced_extensions, {});

    // The desktop first: after a kill in between, the registry still lacks the change and it is made again.
    const bool desktop_is_current =
        announced.isEmpty() && after.Branch(kClassesRoot) == before.Branch(kClassesRoot);
    const QString unmirrored =
        desktop_is_current ? QString() : Failure([&] { MirrorToDesktop(after, announced); });
    const QString unstored =
        after == before ? QString() : Failure([&] { WriteFile(RegistryFile(), after.Serialize()); });
    return unmirrored.isEmpty() ? unstored : unmirrored;
}

}  // namespace tavu
