// A program with its arguments, in the two forms in which one is stored: as a command in the registry and as
// the Exec line of a desktop entry. Whatever characters an argument holds, it comes back as that argument.
#pragma once

#include <QStringList>

namespace tavu {

struct ShellCommand {
    QString program;
    QStringList arguments;
    // The file that the user clicked follows the arguments.
    bool takes_file = false;

    // "/opt/Tavu/Template" /S "My \"best\" 100\%" "%1"
    static ShellCommand FromText(const QString& text);
    QString Text() const;

    static ShellCommand FromExecLine(const QString& line);
    QString ExecLine() const;
};

// The arguments alone, in the form of Text().
QStringList SplitArguments(const QString& text);
QString JoinArguments(const QStringList& arguments);

}  // namespace tavu
