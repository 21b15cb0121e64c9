// How file types and their verbs lie under "HKEY_CLASSES_ROOT".
//
//   .ext                       the extension's file type
//   CLASS\DefaultIcon          an icon location
//   CLASS\shell\VERB           the verb's caption
//   CLASS\shell\VERB\command   its command
//
// CLASS is an extension or a file type.
#pragma once

#include "platform/registry_tree.h"

namespace tavu {

inline const QString kClassesRoot = QStringLiteral("HKEY_CLASSES_ROOT");
inline const QString kOpenVerb = QStringLiteral("open");
inline const QString kPrintVerb = QStringLiteral("print");

inline QString ClassKey(const QString& name) { return kClassesRoot + '\\' + name; }
inline QString IconKey(const QString& name) { return ClassKey(name) + "\\DefaultIcon"; }
inline QString VerbsKey(const QString& name) { return ClassKey(name) + "\\shell"; }
inline QString VerbKey(const QString& name, const QString& verb) { return VerbsKey(name) + '\\' + verb; }
inline QString CommandKey(const QString& name, const QString& verb) {
    return VerbKey(name, verb) + "\\command";
}

// Open and print belong to the file type; every other verb was added to its menu.
inline bool IsAddedVerb(const QString& verb) {
    return verb.toLower() != kOpenVerb && verb.toLower() != kPrintVerb;
}

// Empty when the extension has none.
inline QString FileTypeOf(const RegistryTree& registry, const QString& extension) {
    return registry.Value(ClassKey(extension)).value_or(QString());
}

// The class whose verbs the extension shows: its file type when that can open a file, else itself.
inline QString VerbClassOf(const RegistryTree& registry, const QString& extension) {
    const QString file_type = FileTypeOf(registry, extension);
    return registry.Value(CommandKey(file_type, kOpenVerb)) ? file_type : extension;
}

}  // namespace tavu
