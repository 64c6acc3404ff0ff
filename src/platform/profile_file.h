#pragma once

// INI files with the semantics of a profile service: sections "[name]" and keys matched
// ignoring letter case, values read back without the blanks and the double quotes around them,
// and a write that
// touches one line (or adds one) while every other byte of the file stays as it was.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace orvanto {

// How a settings file is stored on disk. A file keeps the encoding it was read in.
enum class ProfileEncoding {
    Utf8,          // valid UTF-8 without a byte-order mark (also how a new file is written)
    Utf8WithMark,
    Utf16LE,       // always with its mark
    Utf16BE,       // always with its mark
    Windows1252,   // bytes that are not valid UTF-8 and carry no mark
};

// One INI file held in memory as its lines. Lines the program does not change are written
// back with the very bytes they were read from.
class ProfileFile
{
public:
    // An empty new file: UTF-8 without a mark, lines ending with CR LF.
    ProfileFile();

    // Reads the bytes of a file: the byte-order mark decides the encoding, else UTF-8 when the
    // bytes are valid UTF-8, else Windows-1252. Never fails: any bytes give some lines.
    static ProfileFile fromBytes(const QByteArray &bytes);

    QByteArray toBytes() const;

    ProfileEncoding encoding() const { return m_encoding; }

    // The value of the key in the first section of that name, without the blanks around it and
    // without one pair of double quotes around the whole of it; nothing when the section or the
    // key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Replaces the value in the key's line, or adds the key at the end of its section, or adds
    // the section at the end of the file. A line break in the value would cut the line in two,
    // so each one (CR LF, CR or LF) is stored as one blank. Raises a PlatformError for a section
    // or key name that could not be read back as written (a line break; in a key, "=" or a
    // first character "[", ";" or "#").
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    enum class Kind { Blank, Comment, Section, Entry, Other };

    struct Line
    {
        QString text;         // decoded content, without the line break
        QString lineBreak;    // "\r\n", "\n", "\r", or empty for a last line without one
        QByteArray raw;       // the bytes read for the content, used while it is unchanged
        bool rewritten = false;
        Kind kind = Kind::Other;
        QString name;         // section name or key, blanks removed
        qsizetype valueStart = 0; // for an entry: where the value begins in text
    };

    static Line classify(Line line);
    qsizetype findSection(const QString &section) const;
    qsizetype sectionEnd(qsizetype header) const;
    void insertLine(qsizetype at, const QString &text);
    QByteArray encodeAll(ProfileEncoding encoding) const;

    ProfileEncoding m_encoding = ProfileEncoding::Utf8;
    QString m_newLineBreak;   // what added lines end with: the file's first line break
    QByteArray m_tail;        // a lone last byte of a UTF-16 file, kept at the very end
    QList<Line> m_lines;
};

// A value as a settings file stores it: each line break (CR LF, CR or LF) becomes one blank, so
// that the value stays on its line.
QString profileValueOnOneLine(const QString &value);

// A settings file holds a few dozen short values; one larger than this is refused as unreadable
// (a read gives nothing, a write leaves it alone) instead of being loaded at every call.
inline constexpr qint64 kMaxProfileFileBytes = 4LL * 1024 * 1024;

// Raises the read's FileError when the INI file exists but cannot be read (too large,
// unreadable); nothing when it can be read or is not there.
void checkProfileFileReadable(const QString &path);

// Reads one value from the INI file at the path; nothing when the file, the section or the key
// is missing. Raises a PlatformError when the file exists but cannot be read.
std::optional<QString> readProfileString(const QString &path, const QString &section, const QString &key);

// Writes one value into the INI file at the path, creating the file when it does not exist;
// the whole file is replaced at once. Raises a PlatformError when the file cannot be read or
// written (then it is left as it was): a file too large to read is never taken for a missing one.
void writeProfileString(const QString &path, const QString &section, const QString &key, const QString &value);

} // namespace orvanto
