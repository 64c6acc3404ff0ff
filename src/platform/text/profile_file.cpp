/*
 * Reads and edits INI-style settings files, keeping every untouched line byte for byte. fromBytes
 * picks the encoding: a byte-order mark if present, else valid UTF-8, else Windows-1252. It splits
 * the file into Lines, each holding its raw bytes, decoded text and own line break, and classify
 * gives each line a kind, a name and a value start. value and setValue find sections and keys
 * ignoring case. setValue edits or inserts lines marked rewritten, and toBytes encodes only those,
 * copying the others as read. writeProfileString reads the file afresh, sets one value and writes
 * through KnownBytes.
 */
#include "platform/text/profile_file.h"

#include "platform/files/file_io.h"
#include "platform/files/known_bytes.h"
#include "platform/platform_error.h"
#include "platform/text/text_encoding.h"
#include "platform/text/windows1252.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// ---- Encodings -------------------------------------------------------------------------------

bool fitsWindows1252(QStringView text)
{
    // Every character must have a Windows-1252 byte (windows1252ByteFor not negative); an empty
    // text fits.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return windows1252ByteFor(c.unicode()) >= 0; });
}

bool isValidUtf8(QByteArrayView bytes)
{
    QString ignored;
    return decodeUtf8Strict(bytes, &ignored);
}

bool isUtf16(ProfileEncoding encoding)
{
    return encoding == ProfileEncoding::Utf16LE || encoding == ProfileEncoding::Utf16BE;
}

QByteArray byteOrderMark(ProfileEncoding encoding)
{
    switch (encoding) {
    case ProfileEncoding::Utf8WithMark:
        return QByteArray("\xEF\xBB\xBF", 3);
    case ProfileEncoding::Utf16LE:
        return QByteArray("\xFF\xFE", 2);
    case ProfileEncoding::Utf16BE:
        return QByteArray("\xFE\xFF", 2);
    case ProfileEncoding::Utf8:
    case ProfileEncoding::Windows1252:
        break;
    }
    return {};
}

char16_t utf16Unit(const QByteArray &bytes, qsizetype at, ProfileEncoding encoding)
{
    // E.g. bytes FF 00 give 0x00FF in little-endian order and 0xFF00 in big-endian order.
    const auto first = static_cast<unsigned char>(bytes.at(at));
    const auto second = static_cast<unsigned char>(bytes.at(at + 1));
    return encoding == ProfileEncoding::Utf16LE ? char16_t(first | (second << 8))
                                                : char16_t((first << 8) | second);
}

QString decode(const QByteArray &bytes, ProfileEncoding encoding)
{
    switch (encoding) {
    case ProfileEncoding::Utf8:
    case ProfileEncoding::Utf8WithMark:
        return QString::fromUtf8(bytes);
    case ProfileEncoding::Windows1252:
        return decodeWindows1252(bytes);
    case ProfileEncoding::Utf16LE:
    case ProfileEncoding::Utf16BE:
        break;
    }
    // Unit by unit, so even a lone surrogate comes back as it was.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(utf16Unit(bytes, 2 * i, encoding));
    return text;
}

QByteArray encode(QStringView text, ProfileEncoding encoding)
{
    QByteArray bytes;
    switch (encoding) {
    case ProfileEncoding::Utf8:
    case ProfileEncoding::Utf8WithMark:
        return text.toUtf8();
    case ProfileEncoding::Windows1252:
        bytes.reserve(text.size());
        for (const QChar c : text)
            {
            const int byte = windows1252ByteFor(c.unicode());
            // A character without a byte is written as '?', e.g. "Ω". setValue moves the file to
            // UTF-8 before changed text would be written this way.
            bytes.append(byte >= 0 ? static_cast<char>(byte) : '?');
        }
        return bytes;
    case ProfileEncoding::Utf16LE:
    case ProfileEncoding::Utf16BE:
        break;
    }
    bytes.reserve(2 * text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Each UTF-16 unit, surrogates included, becomes two bytes in the file's order, e.g.
        // U+00E9 gives E9 00 in little-endian order.
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        if (encoding == ProfileEncoding::Utf16LE) {
            bytes.append(low);
            bytes.append(high);
        } else {
            bytes.append(high);
            bytes.append(low);
        }
    }
    return bytes;
}

// ---- Line syntax -----------------------------------------------------------------------------

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString withoutBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only spaces and tabs are trimmed; other white space stays part of the name or value.
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.sliced(first, last - first).toString();
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

void checkNames(const QString &section, const QString &key)
{
    // A section name with a line break or ']' would not read back as the same name.
    if (hasLineBreak(section) || section.contains(u']')) {
        throw PlatformError(u"Nom de section invalide dans un fichier de paramètres : \"%1\""_s
                                .arg(profileValueOnOneLine(section)));
    }
    const QString trimmedKey = withoutBlanks(key);
    // A key starting with '[', ';' or '#' after blanks would read back as a section or a comment,
    // and an '=' would split it, e.g. key "a=b" would read back as key "a".
    const bool looksLikeOtherLine = trimmedKey.startsWith(u'[') || trimmedKey.startsWith(u';')
                                    || trimmedKey.startsWith(u'#');
    if (hasLineBreak(key) || key.contains(u'=') || looksLikeOtherLine) {
        throw PlatformError(u"Nom de clé invalide dans un fichier de paramètres : \"%1\""_s
                                .arg(profileValueOnOneLine(key)));
    }
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString profileValueOnOneLine(const QString &value)
{
    QString line = value;
    // CR LF is replaced first, so a pair gives one space, not two: "a\r\nb" gives "a b".
    line.replace(u"\r\n"_s, u" "_s);
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

// ---- ProfileFile -----------------------------------------------------------------------------

ProfileFile::ProfileFile()
    : m_newLineBreak(u"\r\n"_s)
{
}

ProfileFile ProfileFile::fromBytes(const QByteArray &bytes)
{
    ProfileFile file;
    qsizetype start = 0;
    // With a mark, the mark's bytes are skipped and the encoding is fixed by it; without one, the
    // content decides.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        file.m_encoding = ProfileEncoding::Utf8WithMark;
        start = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        file.m_encoding = ProfileEncoding::Utf16LE;
        start = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        file.m_encoding = ProfileEncoding::Utf16BE;
        start = 2;
    } else {
        file.m_encoding = isValidUtf8(bytes) ? ProfileEncoding::Utf8 : ProfileEncoding::Windows1252;
    }

    const qsizetype unit = isUtf16(file.m_encoding) ? 2 : 1;
    qsizetype end = bytes.size();
    // A UTF-16 file with an odd byte count keeps its last byte in m_tail, and encodeAll writes it
    // back after all the lines, e.g. a mark plus 7 bytes gives three units and one byte of tail.
    if ((end - start) % unit != 0) {
        file.m_tail = bytes.right(1);
        end -= 1;
    }
    // In single-byte mode each byte is compared on its own. That finds CR and LF correctly in both
    // UTF-8 and Windows-1252, because UTF-8 multibyte sequences never contain those bytes.
    auto unitAt = [&](qsizetype at) -> char16_t {
        return unit == 2 ? utf16Unit(bytes, at, file.m_encoding) : static_cast<unsigned char>(bytes.at(at));
    };
    auto addLine = [&](qsizetype from, qsizetype to, const QString &lineBreak) {
        Line line;
        // raw holds the line without its break, which lineBreak keeps apart.
        line.raw = bytes.sliced(from, to - from);
        line.text = decode(line.raw, file.m_encoding);
        line.lineBreak = lineBreak;
        file.m_lines.append(classify(std::move(line)));
    };

    bool breakSeen = false;
    qsizetype lineStart = start;
    qsizetype at = start;
    while (at < end) {
        const char16_t c = unitAt(at);
        if (c != u'\r' && c != u'\n') {
            at += unit;
            continue;
        }
        QString lineBreak = c == u'\r' ? u"\r"_s : u"\n"_s;
        qsizetype next = at + unit;
        // CR followed by LF is one break; a lone CR or a lone LF is a break of its own.
        if (c == u'\r' && next < end && unitAt(next) == u'\n') {
            lineBreak = u"\r\n"_s;
            next += unit;
        }
        addLine(lineStart, at, lineBreak);
        // The file's first break becomes the break for inserted lines. A file with no break keeps
        // the constructor's CR LF.
        if (!breakSeen) {
            file.m_newLineBreak = lineBreak;
            breakSeen = true;
        }
        lineStart = at = next;
    }
    // Text after the last break becomes a line with an empty break, e.g. "a=1\r\nb=2" ends with
    // "b=2" and no break.
    if (lineStart < end)
        addLine(lineStart, end, QString());
    return file;
}

ProfileFile::Line ProfileFile::classify(Line line)
{
    const QString &text = line.text;
    qsizetype first = 0;
    while (first < text.size() && isBlank(text.at(first)))
        ++first;
    line.name.clear();
    line.valueStart = 0;
    line.kind = Kind::Blank;
    // An empty line, or one holding only spaces and tabs, is Blank.
    if (first == text.size())
        return line;
    const QChar lead = text.at(first);
    line.kind = Kind::Comment;
    if (lead == u';' || lead == u'#')
        return line;
    if (lead == u'[') {
        // An unclosed bracket still opens a section, up to the end of the line.
        const qsizetype close = text.indexOf(u']', first + 1);
        const qsizetype nameEnd = close < 0 ? text.size() : close;
        line.kind = Kind::Section;
        // E.g. "[ Main ]" and "[Main" both give the name "Main".
        line.name = withoutBlanks(QStringView(text).sliced(first + 1, nameEnd - first - 1));
        return line;
    }
    // E.g. in "  Nom = Dupont" the name is "Nom" and valueStart is 8, the 'D', because blanks
    // after '=' are skipped.
    const qsizetype equals = text.indexOf(u'=', first);
    line.kind = Kind::Other;
    // A line that is not blank, a comment or a section and has no '=' is Other.
    if (equals < 0)
        return line;
    line.kind = Kind::Entry;
    line.name = withoutBlanks(QStringView(text).sliced(first, equals - first));
    qsizetype valueStart = equals + 1;
    while (valueStart < text.size() && isBlank(text.at(valueStart)))
        ++valueStart;
    line.valueStart = valueStart;
    return line;
}

qsizetype ProfileFile::findSection(const QString &section) const
{
    // The first header with the name wins; later headers with the same name are never searched.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).kind == Kind::Section && sameName(m_lines.at(i).name, section))
            return i;
    }
    return -1;
}

qsizetype ProfileFile::sectionEnd(qsizetype header) const
{
    // A section runs up to the next header or to the end of the file.
    qsizetype i = header + 1;
    while (i < m_lines.size() && m_lines.at(i).kind != Kind::Section)
        ++i;
    return i;
}

std::optional<QString> ProfileFile::value(const QString &section, const QString &key) const
{
    // Section and key are trimmed of blanks before comparing, as the names in the file were when
    // classified.
    const qsizetype header = findSection(withoutBlanks(section));
    if (header < 0)
        return std::nullopt;
    const QString wanted = withoutBlanks(key);
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line &line = m_lines.at(i);
        if (line.kind == Kind::Entry && sameName(line.name, wanted)) {
            // Leading blanks were skipped through valueStart, and trailing ones are trimmed here.
            const QString text = withoutBlanks(QStringView(line.text).sliced(line.valueStart));
            // A value written by hand between double quotes ("/chemin/Dupont.DICO") means the
            // text inside them, blanks included: one pair around the whole value goes.
            if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
                return text.mid(1, text.size() - 2);
            return text;
        }
    }
    return std::nullopt;
}

void ProfileFile::insertLine(qsizetype at, const QString &text)
{
    // A last line without a break gets one, so the new line starts a line of its own.
    if (at > 0 && m_lines.at(at - 1).lineBreak.isEmpty())
        m_lines[at - 1].lineBreak = m_newLineBreak;
    Line line;
    line.text = text;
    // New lines take the file's first break and are marked rewritten, so encodeAll encodes their
    // text, since they have no raw bytes.
    line.lineBreak = m_newLineBreak;
    line.rewritten = true;
    m_lines.insert(at, classify(std::move(line)));
}

void ProfileFile::setValue(const QString &section, const QString &key, const QString &value)
{
    // Names are checked before anything changes, so a refused name leaves the file as it was.
    checkNames(section, key);
    const QString sectionName = withoutBlanks(section);
    const QString keyName = withoutBlanks(key);
    const QString text = profileValueOnOneLine(value);

    QString changed;
    const qsizetype header = findSection(sectionName);
    // A missing section is appended at the end of the file, followed by its one entry.
    if (header < 0) {
        insertLine(m_lines.size(), u'[' + sectionName + u']');
        changed = keyName + u'=' + text;
        insertLine(m_lines.size(), changed);
    } else {
        const qsizetype end = sectionEnd(header);
        // E.g. with the header at 0, "a=1" at 1, "; note" at 2 and a blank line at 3, a new key
        // goes in at 2.
        qsizetype insertAt = header + 1;
        qsizetype found = -1;
        for (qsizetype i = header + 1; i < end && found < 0; ++i) {
            const Line &line = m_lines.at(i);
            if (line.kind == Kind::Entry && sameName(line.name, keyName))
                found = i;
            else if (line.kind == Kind::Entry || line.kind == Kind::Other)
                insertAt = i + 1; // after the section's last entry, before its trailing comments and blanks
        }
        if (found >= 0) {
            Line &line = m_lines[found];
            // Everything up to valueStart stays, so "Nom = ancien" becomes "Nom = nouveau",
            // spelling and blanks kept.
            line.text = line.text.left(line.valueStart) + text;
            line.rewritten = true;
            changed = line.text;
        } else {
            changed = keyName + u'=' + text;
            insertLine(insertAt, changed);
        }
    }

    // A Windows-1252 file must not lose what it cannot hold, nor turn into valid UTF-8 that the
    // next read would take for UTF-8: in both cases the whole file moves to UTF-8 with a mark.
    if (m_encoding == ProfileEncoding::Windows1252) {
        // The section name is checked too, since its header may just have been added.
        bool switchToUtf8 = !fitsWindows1252(changed) || !fitsWindows1252(sectionName);
        if (!switchToUtf8) {
            const QByteArray bytes = encodeAll(m_encoding);
            const bool hasHighBytes = std::any_of(bytes.begin(), bytes.end(),
                                                  [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
            // Bytes of 0x80 or above that together happen to form valid UTF-8 would be read back
            // as UTF-8, so the whole file is encoded and tested.
            switchToUtf8 = hasHighBytes && isValidUtf8(bytes);
        }
        if (switchToUtf8) {
            m_encoding = ProfileEncoding::Utf8WithMark;
            // Every line is marked rewritten, so lines read as Windows-1252 are re-encoded in
            // UTF-8 and the file does not mix encodings.
            for (Line &line : m_lines)
                line.rewritten = true;
        }
    }
}

QByteArray ProfileFile::encodeAll(ProfileEncoding encoding) const
{
    QByteArray bytes = byteOrderMark(encoding);
    for (const Line &line : m_lines) {
        bytes += line.rewritten ? encode(line.text, encoding) : line.raw;
        // Breaks are always encoded in the target encoding, while untouched lines keep their raw
        // bytes.
        bytes += encode(line.lineBreak, encoding);
    }
    bytes += m_tail;
    return bytes;
}

QByteArray ProfileFile::toBytes() const
{
    return encodeAll(m_encoding);
}

// ---- Files -----------------------------------------------------------------------------------

namespace {

QByteArray readSettingsBytes(const QString &path)
{
    return readWholeFile(path, kMaxProfileFileBytes);
}

} // namespace

void checkProfileFileReadable(const QString &path)
{
    // The bytes are read and dropped only so that a file that exists but cannot be read raises its
    // error. A missing file passes.
    if (fileToReadExists(path))
        readSettingsBytes(path);
}

std::optional<QString> readProfileString(const QString &path, const QString &section, const QString &key)
{
    // A missing file means no value rather than an error.
    if (!fileToReadExists(path))
        return std::nullopt;
    return ProfileFile::fromBytes(readSettingsBytes(path)).value(section, key);
}

void writeProfileString(const QString &path, const QString &section, const QString &key, const QString &value)
{
    // The file is read afresh at every write, so what the user changed in it meanwhile stays;
    // what was just read is what the write may replace. An existing file that cannot be read is
    // not replaced by one holding a single value, nor is a pipe or a device in its place.
    KnownBytes justRead;
    // Without a file on disk the edit starts from an empty file, and justRead has no bytes noted.
    ProfileFile file;
    if (fileToReadExists(path)) {
        const QByteArray bytes = readSettingsBytes(path);
        justRead.noteLoaded(bytes);
        file = ProfileFile::fromBytes(bytes);
    }
    file.setValue(section, key, value);
    justRead.write(path, file.toBytes());
}

} // namespace orvanto
