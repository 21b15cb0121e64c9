#include "platform/text_coding.h"

#include <bit>
#include <optional>
#include <string_view>

namespace tavu {
namespace {

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F.
constexpr std::u16string_view kBytes80To9F = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kBytes80To9F.size() == 32);

constexpr char16_t kStrayByteBase = 0xEF00;

bool IsDirectionControl(QChar::Direction direction) {
    using enum QChar::Direction;
    return direction == DirLRE || direction == DirLRO || direction == DirRLE || direction == DirRLO ||
           direction == DirPDF || direction == DirLRI || direction == DirRLI || direction == DirFSI ||
           direction == DirPDI;
}

bool IsStrayByte(char32_t code) { return code >= kStrayByteBase + 0x80U && code <= kStrayByteBase + 0xFFU; }

struct Utf8Character {
    char32_t code;
    int length;
};

std::optional<Utf8Character> FirstUtf8Character(QByteArrayView bytes) {
    const auto lead = static_cast<uchar>(bytes[0]);
    if (lead < 0x80) return Utf8Character{lead, 1};
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > bytes.size()) return std::nullopt;

    char32_t code = lead & (0x7FU >> length);
    for (const char byte : bytes.sliced(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3FU);
    }
    constexpr char32_t kLowestCode[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLowestCode[length] || code > 0x10FFFF || QChar::isSurrogate(code)) return std::nullopt;
    return Utf8Character{code, length};
}

std::optional<QString> FromUtf8(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto character = FirstUtf8Character(bytes);
        if (!character) return std::nullopt;
        text += QStringView(QChar::fromUcs4(character->code));
        bytes = bytes.sliced(character->length);
    }
    return text;
}

std::optional<QByteArray> ToWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes += static_cast<char>(code);
        } else if (const auto index = kBytes80To9F.find(code); index != std::u16string_view::npos) {
            bytes += static_cast<char>(0x80 + index);
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace

QByteArray EncodeText(const QString& text) {
    const auto bytes = ToWindows1252(text);
    return bytes && DecodeText(*bytes) == text ? *bytes : text.toUtf8();
}

QString DecodeText(QByteArrayView bytes) {
    if (auto text = FromUtf8(bytes)) return *text;
    QString text;
    for (const uchar byte : bytes) {
        text += byte >= 0x80 && byte < 0xA0 ? QChar(kBytes80To9F[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QString DecodeName(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    while (!bytes.empty()) {
        auto character = FirstUtf8Character(bytes);
        if (!character || IsStrayByte(character->code)) {
            character = {char32_t{kStrayByteBase} + static_cast<uchar>(bytes[0]), 1};
        }
        name += QStringView(QChar::fromUcs4(character->code));
        bytes = bytes.sliced(character->length);
    }
    return name;
}

QByteArray EncodeName(const QString& name) {
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsStrayByte(name[i].unicode())) continue;
        bytes += name.sliced(start, i - start).toUtf8() + static_cast<char>(name[i].cell());
        start = i + 1;
    }
    return bytes + name.sliced(start).toUtf8();
}

// The marks are in the fonts that a desktop has as a rule, which the pictures of control characters are not.
QString ShownName(QString name) {
    constexpr char16_t kLineBreakMark = 0x23CE;  // ⏎
    for (QChar& character : name) {
        const char16_t code = character.unicode();
        if ((code >= '\n' && code <= '\r') || code == 0x85 || code == 0x2028 || code == 0x2029) {
            character = QChar(kLineBreakMark);
        } else if (character.category() == QChar::Other_Control ||
                   IsDirectionControl(character.direction())) {
            // The other C0 and C1 controls, and the marks that embed, override or isolate a run of text.
            character = QChar::ReplacementCharacter;
        }
    }
    return name;
}

}  // namespace tavu
