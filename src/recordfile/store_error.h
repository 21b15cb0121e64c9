// The failures of the record-file store and the one place where the user hears of them.
// The numbers are shown to the user, to be passed on to support.
#pragma once

#include <exception>

#include "platform/files.h"

namespace tavu {

enum class Fault {
    Unexpected = 1,
    CannotOpen = 2,
    ValueNotStorable = 3,
    RecordLength = 4,
    RecordMode = 6,
    ValueMode = 7,
    IndexNumber = 8,
    Layout = 9,
    NoEndOfIndex = 10,
    TooManyColumns = 11,
    EmptyName = 12,
    NameSearchInPlainRecords = 13,
    GapInRecord = 14,
    NoAppendLine = 15,
    NotAnAppendFile = 16,
    NoMatch = 17,
    AppendIsNoSection = 18,
};

enum class Routine {
    Caller = 0,  // whichever routine is running
    SchrijfBestHoofd = 2,
    LeesEncryptie = 4,
    LeesBestHoofd = 5,
    LeesIndexStartPos = 6,
    EncryptData = 8,
    Lees = 12,
    SchrijfN = 18,
    RecordLengteN = 19,
    LeesN = 21,
    LeesRecordN = 22,
    VergelijkRecord = 24,
    VerwijderN = 25,
    VervangN = 26,
    VindLengte = 30,
};

// What lay underneath; None when the store found the fault itself.
enum class RunTimeError {
    None = 0,
    Overflow = 6,
    OutOfRange = 9,
    DivisionByZero = 11,
    FileNotFound = 53,
    DiskFull = 61,
    PastEndOfFile = 62,
    PermissionDenied = 70,
    FileAccess = 75,
};

struct StoreError : std::exception {
    explicit StoreError(Fault what, Routine where = Routine::Caller, RunTimeError why = RunTimeError::None)
        : fault(what), routine(where), run_time(why) {}
    explicit StoreError(RunTimeError why, Routine where = Routine::Caller)
        : StoreError(Fault::Unexpected, where, why) {}
    StoreError(Fault what, Routine where, const FileError& why);

    const char* what() const noexcept override {
        return "Damaged record file, or a value that it cannot hold";
    }

    Fault fault;
    Routine routine;
    RunTimeError run_time;
};

// Asks the user whether to go on, and returns only on Yes.
void ReportFileError(const StoreError& error);

// From now on a reported failure ends the program without a question.
void EndSilentlyOnFileErrors();
// From now on a failure is only the empty or false result, which the caller tells the user of: for a program
// that must not end half-way through its work.
void LeaveFileErrorsToCallers();

}  // namespace tavu
