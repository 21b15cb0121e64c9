#include "recordfile/store_error.h"

#include "platform/dialogs.h"
#include "platform/process.h"

namespace tavu {
namespace {

bool end_silently = false;
bool left_to_callers = false;

RunTimeError RunTimeErrorOf(const FileError& error) {
    switch (error.GetCause()) {
        case FileError::Cause::NotFound: return RunTimeError::FileNotFound;
        case FileError::Cause::DiskFull: return RunTimeError::DiskFull;
        case FileError::Cause::Denied: return RunTimeError::PermissionDenied;
        case FileError::Cause::CutOff: return RunTimeError::PastEndOfFile;
        default: return RunTimeError::FileAccess;
    }
}

}  // namespace

StoreError::StoreError(Fault what, Routine where, const FileError& why)
    : StoreError(what, where, RunTimeErrorOf(why)) {}

void ReportFileError(const StoreError& error) {
    if (left_to_callers) return;
    const bool hopeless = error.routine == Routine::VervangN && error.fault == Fault::Unexpected &&
                          error.run_time > RunTimeError::PermissionDenied;
    if (hopeless || end_silently) EndProgram();

    const QString text =
        QString(
            "Er is een fout opgetreden tijdens een bestandsoperatie. U kunt het beste even contact opnemen "
            "met de programmeer-afdeling van Kestrane.\n"
            "U kunt daarbij de volgende foutcode doorgeven : (%1,%2,%3)\n"
            "U kunt nu doorgaan, maar er bestaat een kans dat het programma dan vastloopt. Wilt u toch "
            "doorgaan?")
            .arg(static_cast<int>(error.routine))
            .arg(static_cast<int>(error.fault))
            .arg(static_cast<int>(error.run_time));
    if (!AskYesNo(text, "Fout!")) EndProgram();
}

void EndSilentlyOnFileErrors() { end_silently = true; }

void LeaveFileErrorsToCallers() { left_to_callers = true; }

}  // namespace tavu
