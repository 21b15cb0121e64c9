#include "recordfile/header.h"

#include "platform/text_coding.h"

namespace tavu {
namespace {

constexpr int kNameWidth = 20;
constexpr int kVersionWidth = 5;
constexpr char kFiller = 0x11;

QByteArray Field(const QString& text, const QString& fallback, int width) {
    return EncodeText(text.isEmpty() ? fallback : text).leftJustified(width, ' ', true);
}

}  // namespace

QByteArray RecordFileHeader::Serialize() const {
    const QByteArray fields = Field(HeaderProductName, "Onbekend", kNameWidth) +
                              Field(HeaderMakerName, "Onbekend", kNameWidth) +
                              Field(HeaderVersion, "1.0", kVersionWidth);
    return fields.leftJustified(kLength, kFiller);
}

RecordFileHeader RecordFileHeader::Parse(const QByteArray& bytes) {
    const auto field = [&](int start, int width) { return DecodeText(bytes.mid(start, width)).trimmed(); };
    return {field(0, kNameWidth), field(kNameWidth, kNameWidth), field(2 * kNameWidth, kVersionWidth)};
}

}  // namespace tavu
