// This process and the programs that it starts. Arguments go as a list, never through a shell.
#pragma once

#include <QStringList>

#include <optional>

namespace tavu {

QString ProgramPath();
// With its slash.
QString ProgramFolder();

// Starts a program, by path or by name, that lives on by itself. False when it could not be started.
bool StartProgram(const QString& program, const QStringList& arguments = {});

// Runs a short-lived tool and returns what it printed; nothing when it is missing, fails or hangs.
std::optional<QString> RunProgram(const QString& program, const QStringList& arguments = {});

// Ends this process with a failure status, at once and without any clean-up.
[[noreturn]] void EndProgram();

}  // namespace tavu
