// The collection reader. What it accepts stays inside the target folder and inside the file.
#include "fuzzer.h"
#include "recordfile/record_file.h"
#include "saveas/collection_file.h"

namespace tavu {

QByteArrayList Seeds() {
    QByteArrayList seeds;
    for (const FileKey& key : {FileKey(), CreateFileKey()}) {
        RecordFile text({}, key);
        text.Add("[HEADER]", {.values = {"", "", "", "0", 5, "today"}});
        text.Add("[FILELIST]", {.values = {"a.jpg", "/photos/", "", "", "0", 3}});
        text.Add("[FILELIST]", {.values = {"..b.gif", "/photos/", "", "", "0", 2}});
        seeds << text.Serialize() + "bbaaa";
    }
    return seeds;
}

void Fuzz(const QByteArray& input) {
    const QString path = AsFile(input);
    HasHeaderLine(path);
    try {
        const Collection collection(path);
        qint64 end = collection.FindDataStart() - 1;
        for (const auto& [name, folder, size] : collection.Entries()) {
            end += size;
            if (name.contains('/') || name == ".." || size < 0 || end > input.size()) std::abort();
        }
    } catch (const BadCollection&) {
    }
}

}  // namespace tavu
