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
namespace {

// An installation by a Setup that kept no list holds Tavu's programs and, beside them, a settings file that
// reads as Tavu's own or the registry's word that Tavu is installed there. A user's folder has neither by
// chance, even where it holds files with the names of Tavu's.
bool IsEarlierInstallation(const QString& install_path) {
    for (const QString& program : kInstalledPrograms) {
        if (!IsProgramFile(install_path + program)) return false;
    }
    const auto registered = RegisteredInstallation();
    return (registered && registered->InstallPath == install_path) ||
           IsOwnRecordFile(install_path + kUserFiles.first());
}

// That Setup replaced every delivered file, but kept the settings and the templates whatever they held.
QStringList EarlierInstalledFiles(const QString& install_path) {
    QStringList files;
    for (const QString& file : DeliveredFiles()) {
        const QString path = install_path + file;
        if (IsLink(path) || !(kUserFiles.contains(file) ? IsOwnRecordFile(path) : FileExists(path))) continue;
        files << file;
    }
    const Installation at(install_path);
    for (const QString& name : ListFiles(at.LanguageFolder, {kLanguageExtension})) {
        if (!IsLink(at.LanguageFolder + name))
            files << (at.LanguageFolder + name).sliced(install_path.size());
    }
    return files;
}

}  // namespace

QStringList DeliveredFiles() { return kInstalledPrograms + QStringLiteral(TAVU_DELIVERED_FILES).split('|'); }

bool IsOwnRecordFile(const QString& path) {
    try {
        const QByteArray bytes = ReadFile(path);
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

QStringList InstalledFiles(const QString& install_path) {
    const QString path = install_path + kInstalledFilesList;
    if (!IsOwnRecordFile(path)) {
        return IsEarlierInstallation(install_path) ? EarlierInstalledFiles(install_path) : QStringList();
    }
    QStringList files;
    for (const Record& record : RecordFile::Parse(ReadFile(path)).Records(kAppendIndex)) {
        files << record.Column(1).Text();
    }
    return files;
}

void WriteInstalledFiles(const QString& install_path, const QStringList& files) {
    RecordFile list(ProductHeader(), FileKey(), RecordFile::Layout::Append);
    for (const QString& file : files) list.Add(kAppendIndex, {.values = {Literal(file)}});
    WriteFile(install_path + kInstalledFilesList, list.Serialize(), {.follow_link = false});
}

QString SystemFolder() { return WithSlash(GetSystemPath("SYSTEM", FolderKeywords::Installer)); }

}  // namespace tavu
