#include "viewer/launch.h"

#include <map>

#include "picture/picture_types.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/command_line.h"
#include "services/product.h"

namespace tavu {

std::optional<Launch> ParseLaunch(const QStringList& arguments) {
    static const std::map<QString, Switch> switches{
        {"", Switch::None},           {"/O", Switch::Open},        {"/OV", Switch::OpenCollection},
        {"/OA", Switch::SaveAs},      {"/SSS", Switch::Slideshow}, {"/VU", Switch::Unpack},
        {"/VUH", Switch::UnpackHere}, {"/ZOA", Switch::Wallpaper}, {"/EM", Switch::Email},
        {"/P", Switch::Print},        {"/S", Switch::Template}};
    const CommandArgs args = ParseCommandLine(arguments);
    if (const auto found = switches.find(args[1].toUpper()); found != switches.end()) {
        return Launch{found->second, AbsolutePath(args[2])};
    }

    const QString path = AbsolutePath(args[1]);
    if (!FileExists(path)) return std::nullopt;
    if (HasExtension(path, kCollectionExtension)) return Launch{Switch::OpenCollection, path};
    if (PictureTypeOf(path) != PictureType::Other) return Launch{Switch::Open, path};
    return std::nullopt;
}

}  // namespace tavu
