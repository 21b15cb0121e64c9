// Turns the plain-text sources in resources/ into the record files that are delivered.
//   compile_records language|plain|scrambled <source> <output>
#include <iostream>
#include <map>

#include "platform/safe_file.h"
#include "platform/text_coding.h"
#include "recordfile/indexed_file.h"
#include "recordfile/record_file.h"
#include "services/product.h"
#include "services/text.h"

namespace tavu {
namespace {

// A fixed key keeps the build reproducible. Like every key, it is stored in the file and hides nothing.
const FileKey kKey("1295314012423130");

[[noreturn]] void Fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

QStringList SourceLines(const QString& path) {
    QStringList lines = QString::fromUtf8(ReadFile(path)).split('\n');
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty() || line.startsWith('#'); });
    return lines;
}

// Lines "<slot> = <text>" for every slot, and "translator = <name>".
QByteArray CompileLanguage(const QStringList& lines) {
    std::map<QString, QString> texts;
    for (const QString& line : lines) {
        const QString slot = line.section('=', 0, 0).trimmed();
        if (!texts.emplace(slot, line.section('=', 1).trimmed()).second)
            Fail("slot " + slot + " is given twice");
    }

    QList<Record> records;
    if (const auto translator = texts.extract("translator")) {
        records.append({.name = "VERTALER", .values = {Literal(translator.mapped())}});
    }
    for (int slot = 1; slot <= kTextCount; ++slot) {
        const auto text = texts.extract(QString::number(slot));
        if (!text || text.mapped().isEmpty()) Fail(QString("slot %1 is missing").arg(slot));
        records.append({.values = {Literal(text.mapped())}});
    }
    if (!texts.empty()) Fail("there is no slot " + texts.begin()->first);
    return IndexedFile::Build(ProductHeader(), kKey, records);
}

// Lines "[SECTION]" and "value|value|...".
QByteArray CompileSections(const QStringList& lines, const FileKey& key) {
    RecordFile file(ProductHeader(), key);
    QString section;
    for (const QString& line : lines) {
        if (line.startsWith('[')) {
            section = line;
            continue;
        }
        Record record;
        for (const QString& value : line.split('|')) record.values << Literal(value);
        file.Add(section, record);
    }
    return file.Serialize();
}

QByteArray Compile(const QString& kind, const QStringList& lines) {
    if (kind == "language") return CompileLanguage(lines);
    if (kind == "plain") return CompileSections(lines, FileKey());
    if (kind == "scrambled") return CompileSections(lines, kKey);
    Fail("unknown kind " + kind);
}

}  // namespace
}  // namespace tavu

int main(int argc, char** argv) {
    using namespace tavu;
    if (argc != 4) {
        std::cerr << "usage: compile_records language|plain|scrambled <source> <output>\n";
        return 2;
    }
    try {
        WriteFile(DecodeName(argv[3]), Compile(argv[1], SourceLines(DecodeName(argv[2]))));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
}
