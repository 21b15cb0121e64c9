#include "services/context_menu.h"

#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/shell_classes.h"
#include "platform/shell_command.h"
#include "services/language.h"
#include "services/product.h"
#include "services/shell_registration.h"

namespace tavu {
namespace {

struct MenuVerb {
    QString caption;
    QString program;
    QStringList arguments;
};

QString Prefixed(Text text) { return "Tavu: " + Tr(text); }

MenuVerb FixedVerb(Verb verb) {
    switch (verb) {
        case Verb::SaveAs: return {Prefixed(Text::VerbSavePhotoAs), "Tavu", {"/OA"}};
        case Verb::Open: return {Tr(Text::VerbOpenWithTavu), "Tavu", {"/O"}};
        case Verb::Wallpaper: return {Prefixed(Text::SetAsWallpaper), "Tavu", {"/ZOA"}};
        case Verb::Email: return {Prefixed(Text::VerbEmailPhoto), "Mail", {}};
        case Verb::Slideshow: return {Prefixed(Text::StartSlideshow), "Tavu", {"/SSS"}};
    }
    Q_UNREACHABLE();
}

MenuVerb TemplateVerb(const QString& name) {
    return {Prefixed(Text::SaveAs) + " (" + EscapeAmpersands(name) + ')', "Template", {"/S", name}};
}

QString Command(const Installation& installation, const QString& program, const QStringList& arguments) {
    return ShellCommand{installation.InstallPath + program, arguments, true}.Text();
}

void Add(const Installation& installation, const MenuVerb& verb, const QStringList& extensions) {
    const RegistryBatch batch;
    for (const QString& extension : extensions) {
        AddShellVerb(extension, verb.caption, Command(installation, verb.program, verb.arguments));
    }
}

// After the installation has been moved: every verb that leads to one of its programs in the folder it left.
void FollowMove(RegistryTree& registry, const QString& left_folder, const Installation& installation) {
    const QStringList programs{"Tavu", "Mail", "Template"};
    for (const QString& name : registry.SubKeys(kClassesRoot)) {
        for (const QString& verb : registry.SubKeys(VerbsKey(name))) {
            const QString key = CommandKey(name, verb);
            ShellCommand command = ShellCommand::FromText(registry.Value(key).value_or(QString()));
            const QString program = GetFileName(command.program);
            if (GetFolderOfPath(command.program) != left_folder || !programs.contains(program)) continue;
            command.program = installation.InstallPath + program;
            registry.SetValue(key, {}, command.Text());
        }
    }
}

}  // namespace

QString ViewerCommand(const Installation& installation, const QString& viewer_switch) {
    return Command(installation, "Tavu", {viewer_switch});
}

QString VerbCaption(Verb verb) { return FixedVerb(verb).caption; }

QString TemplateVerbCaption(const QString& template_name) { return TemplateVerb(template_name).caption; }

void AddTemplateVerb(const Installation& installation, const QString& template_name) {
    Add(installation, TemplateVerb(template_name), PictureExtensions());
}

void RemoveTemplateVerb(const QString& template_name) {
    const QString caption = TemplateVerbCaption(template_name);
    const RegistryBatch batch;
    for (const QString& extension : PictureExtensions()) RemoveShellVerb(extension, caption);
}

std::set<Verb> ShownVerbs(const Settings& settings) {
    std::set<Verb> verbs(kVerbs.begin(), kVerbs.end());
    std::erase_if(verbs, [&](Verb verb) { return !settings.VerbShown(verb); });
    return verbs;
}

void UpdateContextMenu(const Installation& installation, const ContextMenu& menu, PictureType type,
                       bool removeOnly) {
    const RegistryBatch batch;
    const QStringList extensions = PictureExtensions(type);
    for (const QString& extension : extensions) RemoveShellVerbs(extension);
    if (removeOnly) return;
    for (const Verb verb : menu.ContextMenuTicks) Add(installation, FixedVerb(verb), extensions);
    for (const QString& name : menu.template_names) Add(installation, TemplateVerb(name), extensions);
    UpdateStandingVerbs(installation);
}

void UpdateStandingVerbs(const Installation& installation) {
    RegistryBatch batch;
    RegistryTree& registry = batch.Tree();
    // The commands of both types go along, so that no verb is left leading to a folder that Tavu has left.
    const auto set = [&](const QString& key, const QString& value) {
        registry.CreateKey(key);
        registry.SetValue(key, {}, value);
    };
    if (FileTypeExists(kPictureFileType)) {
        const QString open = ViewerCommand(installation, "/O");
        const auto before = registry.Value(CommandKey(kPictureFileType, kOpenVerb));
        const bool moved = before != open;
        if (before && moved)
            FollowMove(registry, GetFolderOfPath(ShellCommand::FromText(*before).program), installation);
        set(IconKey(kPictureFileType), installation.InstallPath + "Tavu.icl,1");
        set(CommandKey(kPictureFileType, kOpenVerb), open);
        set(CommandKey(kPictureFileType, kPrintVerb), ViewerCommand(installation, "/P"));
    }
    registry.SetValue(VerbKey(kPictureFileType, kPrintVerb), {}, Prefixed(Text::Print));
    if (!FileTypeExists(kCollectionExtension)) return;
    set(IconKey(kCollectionExtension), installation.InstallPath + "Tavu.icl,2");
    // A verb keeps its entry's name wherever Tavu lies, so the default stays what the user has chosen: only a
    // collection type that lacks its open verb is announced.
    const QString open_collection = ViewerCommand(installation, "/OV");
    const QString collection_class = VerbClassOf(registry, kCollectionExtension);
    if (!registry.Value(CommandKey(collection_class, kOpenVerb))) {
        SetVerbCommand(kCollectionExtension, "OPEN", open_collection);
    } else {
        registry.SetValue(CommandKey(collection_class, kOpenVerb), {}, open_collection);
    }
    RemoveShellVerbs(kCollectionExtension);
    Add(installation, {Prefixed(Text::VerbUnpackHere), "Tavu", {"/VUH"}}, {kCollectionExtension});
    Add(installation, {Prefixed(Text::UnpackCollection), "Tavu", {"/VU"}}, {kCollectionExtension});
}

}  // namespace tavu
