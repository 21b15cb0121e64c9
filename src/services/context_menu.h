// Tavu's verbs in the context menu of pictures and collection files: the one table of their captions and
// commands. Captions are in the language in force.
#pragma once

#include <set>

#include "services/installation.h"
#include "services/settings.h"

namespace tavu {

// Starts the viewer with this switch and the clicked file.
QString ViewerCommand(const Installation& installation, const QString& viewer_switch);

QString VerbCaption(Verb verb);
QString TemplateVerbCaption(const QString& template_name);

// These two act on all picture types.
void AddTemplateVerb(const Installation& installation, const QString& template_name);
void RemoveTemplateVerb(const QString& template_name);

struct ContextMenu {
    std::set<Verb> ContextMenuTicks;
    QStringList template_names;  // only those that are to be shown in the menu
};

std::set<Verb> ShownVerbs(const Settings& settings);

// Leaves the type with exactly these verbs, or with none; verbs in another language go too.
void UpdateContextMenu(const Installation& installation, const ContextMenu& menu, PictureType type,
                       bool removeOnly = false);

// The verbs that the user cannot switch off, where their file type is registered: printing a picture and
// unpacking a collection file. UpdateContextMenu keeps them in the language of the others.
void UpdateStandingVerbs(const Installation& installation);

}  // namespace tavu
