// Feeds a fuzzer its seeds, cut off at many places, and the files of a folder of findings.
#include "fuzzer.h"
#include "platform/file_list.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    using namespace tavu;
    for (const QByteArray& seed : Seeds()) {
        for (qsizetype length = seed.size(); length >= 0; length -= 1 + seed.size() / 100)
            Fuzz(seed.first(length));
    }
    const QString findings = argc > 1 ? argv[1] : "";
    for (const QString& name : ListFiles(findings)) Fuzz(ReadFile(findings + name));
}
