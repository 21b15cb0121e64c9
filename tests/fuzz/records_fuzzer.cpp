// The readers of all three layouts. What can be changed must read back after the change.
#include "fuzzer.h"
#include "recordfile/indexed_file.h"
#include "recordfile/lees_schrijf.h"

namespace tavu {

QByteArrayList Seeds() {
    const QList<Record> records{{.values = {"a", 7}}, {.name = "N", .values = {"é"}}, {.values = {"b", ""}}};
    QByteArrayList seeds{IndexedFile::Build({}, CreateFileKey(), records)};
    for (const FileKey& key : {FileKey(), CreateFileKey()}) {
        RecordFile sections({}, key);
        RecordFile appended({}, key, RecordFile::Layout::Append);
        for (const Record& record : records) {
            sections.Add("[A]", record);
            sections.Add("[B]", record);
            appended.Add(kAppendIndex, record);
        }
        seeds << sections.Serialize() << appended.Serialize();
    }
    return seeds;
}

void Fuzz(const QByteArray& input) {
    const QString path = AsFile(input);
    LeesSchrijf store({}, [](const StoreError&) {});
    store.LeesN(path, "B", store.LeesArray, "VSRN", "MultiVar", "EOR", "more");
    store.Match = {"EXCL", "!BESTAAT!a", kEof};
    store.LeesN(path, "A", store.LeesArray, "SSR", "SingleVar", "EOR", "1");
    store.Lees(path, 1, "VSRN", "SingleVar", "HAAKJES");

    QByteArray changed;
    try {
        RecordFile file = RecordFile::Parse(input);
        file.Add("[A]", {.name = "added", .values = {"x"}});
        changed = file.Serialize();
    } catch (const StoreError&) {
        return;
    }
    if (RecordFile::Parse(changed).Serialize() != changed) std::abort();
}

}  // namespace tavu
