#include "picture/picture_types.h"

#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tavu {
namespace {

struct TypeFacts {
    QString key;
    QString name;
    QStringList extensions;
};

const TypeFacts& FactsOf(PictureType type) {
    static const std::array<TypeFacts, 4> facts{
        {{}, {"JPG", "JPEG", {".jpg", ".jpeg"}}, {"BMP", "BITMAP", {".bmp"}}, {"GIF", "GIF", {".gif"}}}};
    return facts.at(static_cast<size_t>(type));
}

}  // namespace

PictureType PictureTypeOf(const QString& path) {
    for (const PictureType type : kPictureTypes) {
        for (const QString& extension : FactsOf(type).extensions) {
            if (HasExtension(path, extension)) return type;
        }
    }
    return PictureType::Other;
}

QStringList PictureExtensions(PictureType type) { return FactsOf(type).extensions; }

QStringList PictureExtensions() {
    QStringList all;
    for (const PictureType type : kPictureTypes) all += PictureExtensions(type);
    return all;
}

QString TypeKey(PictureType type) { return FactsOf(type).key; }

QString TypeName(PictureType type) { return FactsOf(type).name; }

QStringList ListPictures(const QString& folder) { return ListFiles(folder, PictureExtensions()); }

void DeletePictures(const QString& folder) {
    for (const QString& name : ListPictures(folder)) KillFile(WithSlash(folder) + name);
}

}  // namespace tavu
