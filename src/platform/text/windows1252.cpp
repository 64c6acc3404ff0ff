#include "platform/text/windows1252.h"

#include <QSet>

#include <array>

namespace orvanto {

namespace {

// 0x80 to 0x9F: the only range where the code page differs from Latin-1. The undefined
// bytes keep their own number, so the mapping stays one to one over all 256 bytes.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = (value >= 0x80 && value <= 0x9F) ? kHighControlRange[value - 0x80] : char16_t(value);
    }
    return text;
}

int windows1252ByteFor(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return character;
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == character)
            return int(0x80 + i);
    }
    return -1;
}

Windows1252Text encodeWindows1252(QStringView text)
{
    Windows1252Text result;
    // One byte per character at most (a surrogate pair gives one "?"), written in place: a
    // dictionary of some megabytes is saved at every close.
    const qsizetype size = text.size();
    result.bytes.resize(size);
    char *out = result.bytes.data();
    QSet<char32_t> reported;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        const int byte = windows1252ByteFor(unit);
        if (byte >= 0) {
            *out++ = char(byte);
            continue;
        }
        // A surrogate pair is one character: one "?" and one entry in the report.
        qsizetype length = 1;
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            codePoint = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            length = 2;
        }
        *out++ = '?';
        if (!reported.contains(codePoint)) {
            reported.insert(codePoint);
            result.unmappable.append(text.mid(i, length).toString());
        }
        i += length - 1;
    }
    result.bytes.truncate(out - result.bytes.constData());
    return result;
}

} // namespace orvanto
