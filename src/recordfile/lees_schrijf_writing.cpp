// Creating files, and adding, replacing and deleting records.
#include <cmath>

#include "platform/locks.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "recordfile/lees_schrijf.h"

namespace tavu {
namespace {

FileKey KeyFor(bool scrambled) { return scrambled ? CreateFileKey() : FileKey(); }

std::optional<double> Computed(const Value& old_value, const Value& change) {
    if (!change.IsInstruction()) return std::nullopt;
    const double left = old_value.ToNumber();
    const double right = Val(change.Text().sliced(1));
    switch (change.Text().front().unicode()) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/':
            if (right == 0) throw StoreError(RunTimeError::DivisionByZero);
            return left / right;
        default: return std::nullopt;
    }
}

Value Changed(const Value& old_value, const Value& change) {
    if (change.IsUnset()) return old_value;
    if (change.Is("!LEEG!")) return Literal({});
    const auto number = Computed(old_value, change);
    if (number && !std::isfinite(*number)) throw StoreError(RunTimeError::Overflow);
    return number ? Value::Number(*number) : change;
}

// A record can grow this way, but not shrink.
Record Changed(Record record, const Value& name, const QList<Value>& changes) {
    if (record.name) record.name = Changed(*record.name, name);
    for (qsizetype i = 0; i < changes.size(); ++i) {
        if (i == record.values.size()) {
            if (changes[i].IsUnset()) throw StoreError(Fault::GapInRecord);
            record.values.emplace_back();
        }
        record.values[i] = Changed(record.values[i], changes[i]);
    }
    return record;
}

}  // namespace

bool LeesSchrijf::SchrijfBestHoofd(const QString& path) {
    return Guarded(Routine::SchrijfBestHoofd, [&] {
        const FolderLock turn(GetFolderOfPath(path));
        const QByteArray rest = StampOf(path) ? ReadFile(path).mid(RecordFileHeader::kLength) : QByteArray();
        WriteFile(path, header_.Serialize() + rest);
        return true;
    });
}

bool LeesSchrijf::CreateRecordFile(const QString& path, int scramble_flag) {
    return Guarded(Routine::SchrijfBestHoofd, [&] {
        const FolderLock turn(GetFolderOfPath(path));
        WriteFile(path, RecordFile(header_, KeyFor(scramble_flag != 0)).Serialize());
        return true;
    });
}

bool LeesSchrijf::SchrijfN(const QString& path, Argument index, const QString& scramble_flag) {
    return Guarded(Routine::SchrijfN, [&] {
        Record record{.values = DataValues()};
        if (!SData.At(0).Text().isEmpty()) record.name = SData.At(0);
        const auto layout =
            index.AsIndex() == kAppendIndex ? RecordFile::Layout::Append : RecordFile::Layout::Sections;

        const FolderLock turn(GetFolderOfPath(path));
        // A file that is there but cannot be read must not be taken for a missing one and replaced.
        RecordFile file = StampOf(path)
                              ? Open(path, Routine::RecordLengteN)
                              : RecordFile(header_, KeyFor(scramble_flag.toUpper() == "AAN"), layout);
        file.Add(index.Text(), record);
        WriteFile(path, file.Serialize());
        return true;
    });
}

bool LeesSchrijf::VervangN(const QString& path, Argument index, Argument record_mode) {
    const bool replaced = Change(path, Routine::VervangN, [&](RecordFile& file) {
        if (record_mode.AsKeyword() == "VSR") record_mode.Set("VSRN");
        const bool named = record_mode.Text() == "VSRN";
        if (!named && record_mode.Text() != "SSR") throw StoreError(Fault::RecordMode);
        Match[0] = "INCL";
        const Request request = TakeRequest();
        const auto section = file.Find(index.AsIndex());
        if (!section) return false;
        if (section->is_append) index.Set(kAppendIndex);

        const auto matches = Select(file, *section, request, named, true);
        if (matches.isEmpty()) throw StoreError(Fault::NoMatch);
        const auto& [line, record] = matches.first();
        file.Replace(index.Text(), line, Changed(record, SData.At(0), DataValues()));
        return true;
    });
    if (replaced) SData = {};
    return replaced;
}

bool LeesSchrijf::VerwijderN(const QString& path, Argument index, Argument record_mode, const QString& flag) {
    return Change(path, Routine::VerwijderN, [&](RecordFile& file) {
        if (record_mode.AsKeyword() == "VSRN") record_mode.Set("VSR");
        const QString& mode = record_mode.Text();
        if (mode != "SSR" && mode != "VSR" && mode != "INDEX") throw StoreError(Fault::RecordMode);
        if (index.AsIndex() == kAppendIndex && mode == "INDEX") throw StoreError(Fault::AppendIsNoSection);
        Match[0] = mode == "INDEX" ? kEof : "1";
        const Request request = TakeRequest();
        const auto section = file.Find(index.Text());
        if (!section) return false;
        if (mode == "INDEX") {
            file.Erase(*section);
            return true;
        }

        // As for a read, "1" stops at the first record that matches keys; without keys every record matches.
        const auto matches = Select(file, *section, request, mode == "VSR", flag == "1" && request.HasKeys());
        if (matches.isEmpty() && flag == "1") throw StoreError(Fault::NoMatch);
        for (qsizetype i = matches.size() - 1; i >= 0; --i) file.Erase(matches[i].first);
        return !matches.isEmpty();
    });
}

qsizetype LeesSchrijf::VindLengte() {
    qsizetype length = 0;
    Guarded(Routine::VindLengte, [&] {
        length = DataValues().size();
        return true;
    });
    return length;
}

// The change returns whether there is anything to write.
bool LeesSchrijf::Change(const QString& path, Routine routine,
                         const std::function<bool(RecordFile&)>& change) {
    if (!FileExists(path)) {
        Match = SData = {};
        MatchUCase.clear();
        return false;
    }
    return Guarded(routine, [&] {
        const FolderLock turn(GetFolderOfPath(path));
        RecordFile file = Open(path, Routine::LeesN);
        if (!change(file)) return false;
        WriteFile(path, file.Serialize());
        return true;
    });
}

QList<Value> LeesSchrijf::DataValues() const {
    const auto values = SData.UpToEnd();
    if (!values) throw StoreError(RunTimeError::OutOfRange, Routine::VindLengte);
    return *values;
}

}  // namespace tavu
