// The entry points of libFuzzer.
#include "fuzzer.h"

#include <sys/mman.h>

#include "platform/safe_file.h"

QString tavu::AsFile(const QByteArray& input) {
    static const Descriptor file(memfd_create("input", 0));
    if (ftruncate(file.Number(), 0) != 0 || pwrite(file.Number(), input, input.size(), 0) != input.size()) {
        std::abort();
    }
    return QString("/proc/self/fd/%1").arg(file.Number());
}

// The last argument is the corpus folder, which gets the seeds.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const QString corpus = (*argv)[*argc - 1];
    if (!tavu::FolderExists(corpus)) return 0;
    int number = 0;
    for (const QByteArray& seed : tavu::Seeds())
        tavu::WriteFile(corpus + QString("/seed-%1").arg(++number), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Not copied, so that a read past the end is seen.
    tavu::Fuzz(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
