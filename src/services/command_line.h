// The arguments of a program, numbered as its verbs number them.
#pragma once

#include <QStringList>

#include <array>

namespace tavu {

// Elements 1 to 5; an argument that was not given is empty.
using CommandArgs = std::array<QString, 6>;

inline CommandArgs ParseCommandLine(const QStringList& arguments) {
    CommandArgs parsed;
    for (int i = 1; i < std::ssize(parsed); ++i) parsed.at(i) = arguments.value(i - 1);
    return parsed;
}

}  // namespace tavu
