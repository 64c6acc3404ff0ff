/*
 * Converts between file bytes and QString for four storage encodings: Windows-1252, UTF-8, and
 * UTF-16 in both byte orders. On reading, detectByteOrderMark picks the encoding from a leading
 * mark. decodeByMark then strips the mark and passes the rest to a strict UTF-8 or UTF-16 decoder,
 * or to the Windows-1252 decoder. A decoder failure becomes a French message whose offset counts
 * from the start of the whole input. On writing, encodeText starts from the mark and walks the
 * text by code point, so each unpaired surrogate becomes U+FFFD and each distinct one is listed
 * once in *replaced.
 */
#include "platform/text/text_encoding.h"

#include "platform/platform_error.h"
#include "platform/text/windows1252.h"

#include <QDir>
#include <QSet>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// Written in place of an unpaired surrogate when encoding. Decoding never produces it; a bad input
// fails instead.
constexpr char16_t kReplacementCharacter = 0xFFFD;

unsigned char byteAt(QByteArrayView bytes, qsizetype i)
{
    return static_cast<unsigned char>(bytes[i]);
}

bool isContinuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx, which is 0x80..0xBF.
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence that a lead byte starts and the allowed range of its second byte, which
// is where overlong forms, surrogates and code points past U+10FFFF are told apart.
struct Utf8Lead
{
    int length = 0; // 0: not a lead byte
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
};

// The narrowed second-byte ranges reject bad forms early. 0xE0 needs 0xA0..0xBF, because 0xE0
// 0x80..0x9F would be an overlong encoding below U+0800. 0xED stops at 0x9F, because 0xED 0xA0 and
// above would encode U+D800..U+DFFF. 0xF4 stops at 0x8F, which ends at U+10FFFF. Bytes 0xC0, 0xC1,
// 0xF5 and above, and any continuation byte, return length 0.
Utf8Lead utf8Lead(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, 0x80, 0xBF};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3, 0x80, 0xBF};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4, 0x80, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    return {};
}

// Strict UTF-16 decoding in the given byte order. An odd byte count is reported at the last byte
// with *oddLength set, so the caller can word its message differently. A lone or reversed
// surrogate fails at the byte offset of that unit. *text is written only on success.
bool decodeUtf16(QByteArrayView bytes, bool littleEndian, QString *text, qsizetype *errorOffset, bool *oddLength)
{
    *oddLength = bytes.size() % 2 != 0;
    if (*oddLength) {
        *errorOffset = bytes.size() - 1;
        return false;
    }
    const qsizetype units = bytes.size() / 2;
    QString out(units, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    // Position, within each two-byte unit, of the byte that holds the high eight bits: 1 for
    // little endian. Example: little-endian bytes 0x41 0x00 give unit 0x0041.
    const int high = littleEndian ? 1 : 0;
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = char16_t(byteAt(bytes, 2 * i + high) << 8 | byteAt(bytes, 2 * i + 1 - high));
        if (QChar::isSurrogate(unit)) {
            // A high surrogate in the last unit has no partner and fails. A low surrogate met
            // first also fails, because pairStart is false for it.
            const bool pairStart = QChar::isHighSurrogate(unit) && i + 1 < units;
            const char16_t next = pairStart
                ? char16_t(byteAt(bytes, 2 * (i + 1) + high) << 8 | byteAt(bytes, 2 * (i + 1) + 1 - high))
                : char16_t(0);
            if (!pairStart || !QChar::isLowSurrogate(next)) {
                *errorOffset = 2 * i;
                return false;
            }
            dst[i] = unit;
            // Both units of a pair are stored and the loop skips the low one, so out is filled
            // exactly up to units.
            dst[++i] = next;
            continue;
        }
        dst[i] = unit;
    }
    *text = std::move(out);
    return true;
}

// Expects a scalar value no greater than U+10FFFF, which forEachCodePoint supplies. Example:
// U+00E9 gives 0xC3 0xA9.
void appendUtf8(QByteArray &out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out.append(char(codePoint));
    } else if (codePoint < 0x800) {
        out.append(char(0xC0 | (codePoint >> 6)));
        out.append(char(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.append(char(0xE0 | (codePoint >> 12)));
        out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
        out.append(char(0x80 | (codePoint & 0x3F)));
    } else {
        out.append(char(0xF0 | (codePoint >> 18)));
        out.append(char(0x80 | ((codePoint >> 12) & 0x3F)));
        out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
        out.append(char(0x80 | (codePoint & 0x3F)));
    }
}

void appendUtf16(QByteArray &out, char16_t unit, bool littleEndian)
{
    const char high = char(unit >> 8);
    const char low = char(unit & 0xFF);
    if (littleEndian) {
        out.append(low);
        out.append(high);
    } else {
        out.append(high);
        out.append(low);
    }
}

// Walks the text by code point; an unpaired surrogate comes out as U+FFFD and is reported.
template<typename Append>
void forEachCodePoint(QStringView text, QStringList *replaced, Append append)
{
    // Each distinct surrogate value is reported once, in order of first appearance, however often
    // it recurs.
    QSet<char16_t> reported;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (!QChar::isSurrogate(unit)) {
            append(char32_t(unit));
            continue;
        }
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            append(QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
            continue;
        }
        append(char32_t(kReplacementCharacter));
        if (replaced && !reported.contains(unit)) {
            reported.insert(unit);
            replaced->append(QString(QChar(unit)));
        }
    }
}

} // namespace

QString textEncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi:
        return u"ANSI (Windows-1252)"_s;
    case TextEncoding::Utf8:
        return u"UTF-8"_s;
    case TextEncoding::Utf16LE:
        return u"UTF-16 LE"_s;
    case TextEncoding::Utf16BE:
        return u"UTF-16 BE"_s;
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

QByteArray byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi:
        return QByteArray();
    case TextEncoding::Utf8:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case TextEncoding::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE");
    case TextEncoding::Utf16BE:
        return QByteArrayLiteral("\xFE\xFF");
    }
    return QByteArray();
}

DetectedEncoding detectByteOrderMark(QByteArrayView bytes)
{
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const QByteArray mark = byteOrderMark(encoding);
        if (bytes.startsWith(mark))
            return {encoding, mark.size()};
    }
    // Without a mark the result is Ansi with markLength 0, from DetectedEncoding's defaults.
    return {};
}

bool decodeUtf8Strict(QByteArrayView bytes, QString *text, qsizetype *errorOffset)
{
    const qsizetype size = bytes.size();
    // A UTF-8 text never has more UTF-16 units than bytes.
    QString out(size, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    qsizetype written = 0;
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = byteAt(bytes, i);
        if (lead < 0x80) {
            dst[written++] = lead;
            ++i;
            continue;
        }
        const Utf8Lead shape = utf8Lead(lead);
        // A sequence that would run past the end fails at its lead byte's offset, not at the end
        // of the input.
        bool valid = shape.length > 0 && i + shape.length <= size;
        if (valid) {
            const unsigned char second = byteAt(bytes, i + 1);
            valid = second >= shape.secondMin && second <= shape.secondMax;
            for (int k = 2; valid && k < shape.length; ++k)
                valid = isContinuation(byteAt(bytes, i + k));
        }
        if (!valid) {
            if (errorOffset)
                *errorOffset = i;
            return false;
        }
        // Masks off the length prefix: 0x1F for a two-byte lead, 0x0F for three, 0x07 for four.
        // Example: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        char32_t codePoint = lead & (0xFF >> (shape.length + 1));
        for (int k = 1; k < shape.length; ++k)
            codePoint = (codePoint << 6) | (byteAt(bytes, i + k) & 0x3F);
        // Only four-byte sequences reach 0x10000. They take two UTF-16 units for four bytes
        // consumed, so written never overtakes the size reserved.
        if (codePoint >= 0x10000) {
            dst[written++] = QChar::highSurrogate(codePoint);
            dst[written++] = QChar::lowSurrogate(codePoint);
        } else {
            dst[written++] = char16_t(codePoint);
        }
        i += shape.length;
    }
    // written is at most size; the unused tail of the uninitialized buffer is dropped.
    out.truncate(written);
    *text = std::move(out);
    return true;
}

bool decodeByMark(QByteArrayView bytes, DecodedText *decoded, QString *error)
{
    const DetectedEncoding detected = detectByteOrderMark(bytes);
    // The decoders see only the bytes after the mark, so the offset they report is relative to
    // body, and the mark length is added back below.
    const QByteArrayView body = bytes.sliced(detected.markLength);
    qsizetype offset = 0;
    bool oddLength = false;
    bool ok = true;
    QString text;
    switch (detected.encoding) {
    case TextEncoding::Ansi:
        // This path has no failure, so ok stays true and Ansi input is always accepted.
        text = decodeWindows1252(body);
        break;
    case TextEncoding::Utf8:
        ok = decodeUtf8Strict(body, &text, &offset);
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        ok = decodeUtf16(body, detected.encoding == TextEncoding::Utf16LE, &text, &offset, &oddLength);
        break;
    }
    if (!ok) {
        if (error) {
            const QString name = textEncodingName(detected.encoding);
            // Example: a UTF-8 file whose bad byte sits at body offset 4 is reported at byte 7.
            const qsizetype at = detected.markLength + offset;
            if (oddLength)
                *error = u"le fichier porte la marque %1 mais se termine par un octet isolé (nombre impair d'octets)"_s.arg(name);
            else if (detected.encoding == TextEncoding::Utf8)
                *error = u"le fichier porte la marque %1 mais contient une séquence invalide à l'octet %2"_s.arg(name).arg(at);
            else
                *error = u"le fichier porte la marque %1 mais contient un demi-caractère isolé (surrogate non apparié) à l'octet %2"_s.arg(name).arg(at);
        }
        return false;
    }
    // decoded is modified only on success.
    decoded->text = std::move(text);
    decoded->encoding = detected.encoding;
    return true;
}

DecodedText decodeByMarkOrThrow(QByteArrayView bytes, const QString &sourceName)
{
    DecodedText decoded;
    QString reason;
    if (!decodeByMark(bytes, &decoded, &reason)) {
        throw PlatformError(u"Impossible de lire le fichier \"%1\" : %2"_s.arg(QDir::toNativeSeparators(sourceName), reason));
    }
    return decoded;
}

QByteArray encodeText(QStringView text, TextEncoding encoding, QStringList *replaced)
{
    if (replaced)
        replaced->clear();
    // The encoding's mark comes first. The Ansi branch returns its own bytes instead, since Ansi
    // has an empty mark.
    QByteArray out = byteOrderMark(encoding);
    switch (encoding) {
    case TextEncoding::Ansi: {
        // Characters replaced in Ansi come from encodeWindows1252's own list rather than from
        // forEachCodePoint.
        Windows1252Text ansi = encodeWindows1252(text);
        if (replaced)
            *replaced = std::move(ansi.unmappable);
        return ansi.bytes;
    }
    case TextEncoding::Utf8:
        // Reserves about 1.5 bytes per UTF-16 unit as a growth hint; longer output still grows the
        // array.
        out.reserve(out.size() + text.size() + text.size() / 2);
        forEachCodePoint(text, replaced, [&out](char32_t c) { appendUtf8(out, c); });
        return out;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool littleEndian = encoding == TextEncoding::Utf16LE;
        out.reserve(out.size() + 2 * text.size());
        forEachCodePoint(text, replaced, [&out, littleEndian](char32_t c) {
            // A code point from a surrogate pair is split back into its two units; any other code
            // point is one unit.
            if (c >= 0x10000) {
                appendUtf16(out, QChar::highSurrogate(c), littleEndian);
                appendUtf16(out, QChar::lowSurrogate(c), littleEndian);
            } else {
                appendUtf16(out, char16_t(c), littleEndian);
            }
        });
        return out;
    }
    }
    // Reached only for a value outside the enumerators; it returns the empty mark.
    return out;
}

} // namespace orvanto
