#include "install/delivery.h"

#include "platform/file_list.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "recordfile/record_file.h"
#include "recordfile/store_error.h"
#include "services/installation.h"
#include "services/language.h"
#include "services/product.h"

namespace tavu {

QStringList DeliveredFiles() { return kInstalledPrograms + QStringLiteral(TAVU_DELIVERED_FILES).split('|'); }

QStringList DeliveredLanguages() {
    QStringList names;
    for (const QString& file : QStringLiteral(TAVU_DELIVERED_LANGUAGES).split('|'))
        names << GetFileName(file);
    return names;
}

bool IsOwnRecordFile(const QString& path) {
    try {
        const QByteArray bytes = ReadFile(path);
        if (bytes.size() < RecordFileHeader::kLength) return false;
        const RecordFile file = RecordFile::Parse(bytes);
        file.Serialize();  // refuses one that has lost its end
        const RecordFileHeader header = RecordFileHeader::Parse(bytes.first(RecordFileHeader::kLength));
        const RecordFileHeader ours = ProductHeader();
        if (header.HeaderProductName != ours.HeaderProductName ||
            header.HeaderMakerName != ours.HeaderMakerName) {
            return false;
        }
        for (const QString& index : file.Indexes()) file.Records(index);
        return true;
    } catch (const StoreError&) {
        return false;
    } catch (const FileError&) {
        return false;
    }
}

QString SystemFolder() { return WithSlash(GetSystemPath("SYSTEM", FolderKeywords::Installer)); }

QString UninstallerNoteFile() { return SystemFolder() + kUninstallerProgram + ".dat"; }

void WriteUninstallerNote(const Installation& installation, const QStringList& kept_outside) {
    RecordFile note(ProductHeader(), FileKey(), RecordFile::Layout::Append);
    note.Add(kAppendIndex, {.values = {Literal(installation.InstallPath)}});
    for (const QString& kept : kept_outside) note.Add(kAppendIndex, {.values = {Literal(kept)}});
    WriteFile(UninstallerNoteFile(), note.Serialize(), {.follow_link = false});
}

namespace {

// The first is the installation folder, the others the files kept outside it.
QStringList ReadNote() {
    const QString path = UninstallerNoteFile();
    if (IsLink(path) || !IsOwnRecordFile(path)) return {};
    QStringList paths;
    try {
        for (const Record& record : RecordFile::Parse(ReadFile(path)).Records(kAppendIndex)) {
            const QString noted = record.Column(1).Text();
            if (!noted.startsWith('/')) return {};
            paths << noted;
        }
    } catch (const StoreError&) {
        return {};
    } catch (const FileError&) {
        return {};
    }
    return paths;
}

}  // namespace

std::optional<Installation> ReadUninstallerNote() {
    const QStringList paths = ReadNote();
    if (paths.isEmpty()) return std::nullopt;
    return Installation(paths.first());
}

QStringList ReadKeptOutside() { return ReadNote().mid(1); }

}  // namespace tavu
