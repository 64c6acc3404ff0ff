/*
 * Tests a profile-file model: ProfileFile is parsed from bytes, queried by section and key, edited
 * with setValue and turned back into bytes with toBytes. The path-based readProfileString and
 * writeProfileString are tested as well. The reading cases fix how sections, keys, blanks, double
 * quotes, comments, line breaks and text encodings are read, and that names match ignoring case.
 * The writing cases fix that one edit changes a single line, or adds lines at a set place, while
 * every other byte stays the same. The line-break style is kept, and so is the encoding whenever
 * the new value can be written in it. The byte helpers build input files byte for byte, including
 * byte-order marks and UTF-16 text.
 */
#include "platform/platform_error.h"
#include "platform/profile_file.h"
#include "support/case_names.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Bytes written with an explicit length, so embedded NULs and high bytes stay as typed.
template <std::size_t N>
QByteArray bytes(const char (&text)[N])
{
    // N - 1 drops the NUL the compiler adds at the end of the literal, and passing the length
    // keeps any NULs inside the text. For example, bytes("a\0b") has N = 4 and gives three bytes.
    return QByteArray(text, N - 1);
}

QByteArray utf16(const QString &text, bool littleEndian)
{
    // Writes the byte-order mark for the chosen byte order, then each UTF-16 code unit as two
    // bytes in that order. For example, 'A' (0x0041) becomes 41 00 in little-endian and 00 41 in
    // big-endian. A character beyond the BMP is iterated as two QChar surrogates, and each one is
    // written.
    QByteArray out = littleEndian ? bytes("\xFF\xFE") : bytes("\xFE\xFF");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        out.append(littleEndian ? low : high);
        out.append(littleEndian ? high : low);
    }
    return out;
}

// ---- Reading ---------------------------------------------------------------------------------

struct ReadCase
{
    // Printed by PrintTo and streamed after each failed expectation, so a report says which rule
    // broke.
    const char *intent;
    QByteArray file;
    QString section;
    QString key;
    // std::nullopt means value() must report that the key is absent, which is different from an
    // empty value.
    std::optional<QString> expected;
    friend void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.intent; }
};

class ProfileFileRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ProfileFileRead, FindsTheValueOfTheKeyInItsSection)
{
    const ReadCase &c = GetParam();
    // One parse followed by one lookup per case, compared with the optional expected value.
    EXPECT_EQ(ProfileFile::fromBytes(c.file).value(c.section, c.key), c.expected) << c.intent;
}

// Points to note: only the first of two same-named sections is searched, so k in the later [S]
// gives nullopt. The encoding is chosen for the whole file, so one byte that is not valid UTF-8,
// such as part of an overlong form, makes every line read as Windows-1252. A mark at the start
// selects UTF-8 or a UTF-16 byte order.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileFileRead,
    testing::Values(
        ReadCase{"nominal: key in its section", bytes("[OPTIONS]\r\nAUTOSAVE=1\r\n"), u"OPTIONS"_s, u"AUTOSAVE"_s, u"1"_s},
        ReadCase{"nominal: section and key matched ignoring case", bytes("[Options]\r\nAutoSave=1\r\n"), u"OPTIONS"_s,
                 u"autosave"_s, u"1"_s},
        ReadCase{"nominal: accented names matched ignoring case", bytes("[\xC3\x89t\xC3\xA9]\r\nCl\xC3\xA9=x\r\n"),
                 u"ÉTÉ"_s, u"CLÉ"_s, u"x"_s},
        ReadCase{"nominal: blanks around key and value removed, inner ones kept", bytes("[s]\r\n \t k \t=  v \t w \t\r\n"),
                 u"s"_s, u"k"_s, u"v \t w"_s},
        ReadCase{"nominal: blanks inside the brackets ignored", bytes("[ s ] ; note\r\nk=v\r\n"), u"s"_s, u"k"_s, u"v"_s},
        ReadCase{"nominal: the value runs past further '=' signs", bytes("[s]\r\nk=a=b\r\n"), u"s"_s, u"k"_s, u"a=b"_s},
        ReadCase{"nominal: an empty value is a value", bytes("[s]\r\nk=\r\n"), u"s"_s, u"k"_s, u""_s},
        ReadCase{"nominal: one pair of double quotes round the value goes", bytes("[DICO]\r\nEXTERNE= \"/chemin/Dupont.DICO\" \r\n"),
                 u"DICO"_s, u"EXTERNE"_s, u"/chemin/Dupont.DICO"_s},
        ReadCase{"nominal: blanks inside the quotes stay", bytes("[s]\r\nk=\" a b \"\r\n"), u"s"_s, u"k"_s, u" a b "_s},
        ReadCase{"nominal: only one pair goes", bytes("[s]\r\nk=\"\"a\"\"\r\n"), u"s"_s, u"k"_s, u"\"a\""_s},
        ReadCase{"nominal: two quotes alone are an empty value", bytes("[s]\r\nk=\"\"\r\n"), u"s"_s, u"k"_s, u""_s},
        ReadCase{"edge: quotes that do not surround the whole value stay", bytes("[s]\r\nk=\"a\" b\r\n"), u"s"_s,
                 u"k"_s, u"\"a\" b"_s},
        ReadCase{"edge: a lone quote stays", bytes("[s]\r\nk=\"\r\n"), u"s"_s, u"k"_s, u"\""_s},
        ReadCase{"nominal: the first of two equal keys wins", bytes("[s]\r\nk=1\r\nK=2\r\n"), u"s"_s, u"k"_s, u"1"_s},
        ReadCase{"nominal: the first of two equal sections is the one read", bytes("[s]\r\na=1\r\n[t]\r\n[S]\r\nk=2\r\n"),
                 u"s"_s, u"k"_s, std::nullopt},
        ReadCase{"nominal: LF line breaks", bytes("[s]\nk=v\n"), u"s"_s, u"k"_s, u"v"_s},
        ReadCase{"nominal: CR line breaks", bytes("[s]\rk=v\r"), u"s"_s, u"k"_s, u"v"_s},
        ReadCase{"nominal: last line without a break", bytes("[s]\r\nk=v"), u"s"_s, u"k"_s, u"v"_s},
        ReadCase{"robustness: key of another section", bytes("[a]\r\nk=1\r\n[b]\r\n"), u"b"_s, u"k"_s, std::nullopt},
        ReadCase{"robustness: key before any section", bytes("k=1\r\n[s]\r\n"), u"s"_s, u"k"_s, std::nullopt},
        ReadCase{"robustness: missing section", bytes("[a]\r\nk=1\r\n"), u"s"_s, u"k"_s, std::nullopt},
        ReadCase{"robustness: comment lines are not keys", bytes("[s]\r\n;k=1\r\n# k=2\r\n"), u"s"_s, u"k"_s, std::nullopt},
        ReadCase{"robustness: a line without '=' is not a key", bytes("[s]\r\nk\r\n"), u"s"_s, u"k"_s, std::nullopt},
        ReadCase{"robustness: an unclosed bracket opens a section", bytes("[s\r\nk=v\r\n"), u"s"_s, u"k"_s, u"v"_s},
        ReadCase{"robustness: empty file", QByteArray(), u"s"_s, u"k"_s, std::nullopt},
        ReadCase{"encoding: UTF-8 without a mark", bytes("[s]\r\nk=\xC3\xA9t\xC3\xA9\r\n"), u"s"_s, u"k"_s, u"été"_s},
        ReadCase{"encoding: UTF-8 with a mark", bytes("\xEF\xBB\xBF[s]\r\nk=\xE2\x82\xAC\r\n"), u"s"_s, u"k"_s, u"€"_s},
        ReadCase{"encoding: not UTF-8, so Windows-1252", bytes("[s]\r\nk=\xE9t\xE9 \x80\x9C\r\n"), u"s"_s, u"k"_s,
                 u"été €\u0153"_s},
        ReadCase{"encoding: UTF-16 little-endian by its mark", utf16(u"[s]\r\nk=漢字\r\n"_s, true), u"s"_s, u"k"_s,
                 u"漢字"_s},
        ReadCase{"encoding: UTF-16 big-endian by its mark", utf16(u"[s]\nk=été\n"_s, false), u"s"_s, u"k"_s, u"été"_s},
        ReadCase{"robustness: overlong UTF-8 form read as Windows-1252", bytes("[s]\r\nk=\xC0\xAF\r\n"), u"s"_s, u"k"_s,
                 u"À¯"_s}),
    test::IntentName{});

// ---- Writing: the rest of the file stays as it was -----------------------------------------

struct WriteCase
{
    const char *intent;
    // The whole file before the edit, byte for byte.
    QByteArray before;
    QString section;
    QString key;
    QString value;
    // The whole file expected after the edit. Comparing it in full catches any change to lines the
    // edit should not touch.
    QByteArray after;
    friend void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.intent; }
};

class ProfileFileWrite : public testing::TestWithParam<WriteCase>
{
};

TEST_P(ProfileFileWrite, ChangesOneLineAndKeepsEveryOther)
{
    const WriteCase &c = GetParam();
    ProfileFile file = ProfileFile::fromBytes(c.before);
    // Exactly one setValue per case, so any difference from after comes from that one edit.
    file.setValue(c.section, c.key, c.value);
    EXPECT_EQ(file.toBytes(), c.after) << c.intent;
}

// Rules fixed here: the key's existing line keeps its spelling and its blanks before '=', and only
// the value is replaced. A new key goes after the section's last entry, ahead of the comments and
// blank lines that lead into the next section. A new section goes at the end of the file. Added
// lines use the file's first line break: "[A]\rx=1\r\n" starts with \r, so the new lines end with
// \r. A missing final break is added before the new lines. A file moves from Windows-1252 to UTF-8
// with a mark only when the value cannot be written in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileFileWrite,
    testing::Values(
        WriteCase{"nominal: the value is replaced in its line, comments and other sections untouched",
                  bytes("; en-t\xC3\xAAte\r\n[A]\r\nx = old \r\n\r\n[B]\r\nx=2\r\n"), u"a"_s, u"X"_s, u"new"_s,
                  bytes("; en-t\xC3\xAAte\r\n[A]\r\nx = new\r\n\r\n[B]\r\nx=2\r\n")},
        WriteCase{"nominal: a key matched ignoring case keeps its spelling", bytes("[Opt]\r\nAutoSave=1\r\n"), u"OPT"_s,
                  u"autosave"_s, u"0"_s, bytes("[Opt]\r\nAutoSave=0\r\n")},
        WriteCase{"nominal: a new key goes after the section's last entry, before the next section's comment",
                  bytes("[A]\r\nx=1\r\n; about B\r\n\r\n[B]\r\ny=2\r\n"), u"A"_s, u"z"_s, u"3"_s,
                  bytes("[A]\r\nx=1\r\nz=3\r\n; about B\r\n\r\n[B]\r\ny=2\r\n")},
        WriteCase{"nominal: a new key in an empty section follows its header", bytes("[A]\r\n[B]\r\n"), u"A"_s, u"k"_s,
                  u"v"_s, bytes("[A]\r\nk=v\r\n[B]\r\n")},
        WriteCase{"nominal: a new section goes at the end of the file", bytes("[A]\r\nx=1\r\n"), u"B"_s, u"k"_s, u"v"_s,
                  bytes("[A]\r\nx=1\r\n[B]\r\nk=v\r\n")},
        WriteCase{"nominal: only the first of two equal keys is replaced", bytes("[A]\r\nk=1\r\nk=2\r\n"), u"A"_s, u"k"_s,
                  u"9"_s, bytes("[A]\r\nk=9\r\nk=2\r\n")},
        WriteCase{"nominal: LF file keeps LF", bytes("[A]\nx=1\n"), u"A"_s, u"y"_s, u"2"_s, bytes("[A]\nx=1\ny=2\n")},
        WriteCase{"nominal: added lines take the file's first line break", bytes("[A]\rx=1\r\n"), u"B"_s, u"y"_s, u"2"_s,
                  bytes("[A]\rx=1\r\n[B]\ry=2\r")},
        WriteCase{"nominal: empty file", QByteArray(), u"S"_s, u"k"_s, u"v"_s, bytes("[S]\r\nk=v\r\n")},
        WriteCase{"robustness: a last line without a break gets one before the new lines", bytes("[A]\r\nx=1"), u"B"_s,
                  u"k"_s, u"v"_s, bytes("[A]\r\nx=1\r\n[B]\r\nk=v\r\n")},
        WriteCase{"robustness: odd lines stay and count as the section's content", bytes("odd\r\n[A]\r\n  what?\r\n"),
                  u"A"_s, u"k"_s, u"v"_s, bytes("odd\r\n[A]\r\n  what?\r\nk=v\r\n")},
        WriteCase{"robustness: line breaks in a value become blanks", bytes("[A]\r\n"), u"A"_s, u"k"_s,
                  u"a\r\nb\nc\rd"_s, bytes("[A]\r\nk=a b c d\r\n")},
        WriteCase{"robustness: bytes that are undefined in Windows-1252 survive", bytes("; \x81\x8D\x8F\x90\x9D\r\n[A]\r\n"),
                  u"A"_s, u"k"_s, u"é"_s, bytes("; \x81\x8D\x8F\x90\x9D\r\n[A]\r\nk=\xE9\r\n")},
        WriteCase{"encoding: a Windows-1252 file stays Windows-1252 when the value fits",
                  bytes("[A]\r\nx=\xE9t\xE9\r\n"), u"A"_s, u"y"_s, u"€ œ"_s, bytes("[A]\r\nx=\xE9t\xE9\r\ny=\x80 \x9C\r\n")},
        WriteCase{"encoding: a Windows-1252 file moves to UTF-8 with a mark when the value does not fit",
                  bytes("[A]\r\nx=\xE9t\xE9\r\n"), u"A"_s, u"y"_s, u"漢"_s,
                  bytes("\xEF\xBB\xBF[A]\r\nx=\xC3\xA9t\xC3\xA9\r\ny=\xE6\xBC\xA2\r\n")},
        WriteCase{"encoding: a UTF-8 file with a mark keeps it, and a damaged line keeps its bytes",
                  bytes("\xEF\xBB\xBF; \xFF\r\n[A]\r\n"), u"A"_s, u"k"_s, u"été"_s,
                  bytes("\xEF\xBB\xBF; \xFF\r\n[A]\r\nk=\xC3\xA9t\xC3\xA9\r\n")},
        WriteCase{"encoding: a UTF-16 file stays UTF-16", utf16(u"[A]\r\nx=1\r\n"_s, true), u"a"_s, u"x"_s, u"漢字"_s,
                  utf16(u"[A]\r\nx=漢字\r\n"_s, true)},
        WriteCase{"robustness: a lone last byte of a UTF-16 file stays at the very end",
                  utf16(u"[A]\n"_s, false) + bytes("\x41"), u"A"_s, u"k"_s, u"v"_s,
                  utf16(u"[A]\nk=v\n"_s, false) + bytes("\x41")}),
    test::IntentName{});

TEST(ProfileFile, NewFileIsUtf8WithoutMarkAndCrLf)
{
    // A default-built ProfileFile has no bytes, so the expected output shows the format chosen for
    // new files.
    ProfileFile file;
    file.setValue(u"Outil"_s, u"Form1"_s, u"é"_s);
    EXPECT_EQ(file.toBytes(), bytes("[Outil]\r\nForm1=\xC3\xA9\r\n"));
    EXPECT_EQ(file.encoding(), ProfileEncoding::Utf8);
}

// A Windows-1252 file whose only non-UTF-8 byte is in the replaced line would otherwise come
// out as valid UTF-8, and the next read would take "Ã©" for "é".
TEST(ProfileFile, Windows1252FileThatWouldTurnIntoUtf8GetsAMarkAndKeepsItsMeaning)
{
    ProfileFile file = ProfileFile::fromBytes(bytes("[A]\r\nx=\xC3\xA9\r\ny=\xE9\r\n"));
    ASSERT_EQ(file.encoding(), ProfileEncoding::Windows1252);
    file.setValue(u"A"_s, u"y"_s, u"e"_s);

    // Reading the written bytes again checks the encoding as the next reader will see it, not only
    // the file's state in memory.
    const ProfileFile reread = ProfileFile::fromBytes(file.toBytes());
    EXPECT_EQ(reread.encoding(), ProfileEncoding::Utf8WithMark);
    // x keeps the meaning it had under Windows-1252, two characters now spelled in UTF-8. y holds
    // the new value.
    EXPECT_EQ(reread.value(u"A"_s, u"x"_s), u"Ã©"_s);
    EXPECT_EQ(reread.value(u"A"_s, u"y"_s), u"e"_s);
}

TEST(ProfileFile, ValueWrittenIsReadBackWithoutItsSurroundingBlanks)
{
    ProfileFile file;
    // The section and key are trimmed, so " S " becomes [S] and " k " becomes k. The value is
    // written with all its blanks, while reading trims them. The lookup also ignores case, since s
    // and K are found.
    file.setValue(u" S "_s, u" k "_s, u"  a b  "_s);
    EXPECT_EQ(file.value(u"s"_s, u"K"_s), u"a b"_s);
    EXPECT_EQ(file.toBytes(), bytes("[S]\r\nk=  a b  \r\n"));
}

// Names that would read back as another line (a section, a comment, another key) are refused
// rather than written into the file.
TEST(ProfileFile, RefusesNamesThatWouldBreakTheFileStructure)
{
    // Each name would read back as something else. A line break in a name would end the line, ']'
    // would end the section header, '=' would split the key, and a key starting with '[', ';' or
    // '#' would be read as a header or a comment. " ;k" shows that leading blanks are ignored
    // before this check.
    const std::pair<QString, QString> refused[] = {
        {u"a\nb"_s, u"k"_s}, {u"a]b"_s, u"k"_s},  {u"s"_s, u"a=b"_s}, {u"s"_s, u"[k"_s},
        {u"s"_s, u" ;k"_s},  {u"s"_s, u"#k"_s},   {u"s"_s, u"k\r"_s},
    };
    for (const auto &[section, key] : refused) {
        // A fresh file for each pair, so one refused call cannot affect the check of the next.
        ProfileFile file = ProfileFile::fromBytes(bytes("[s]\r\nk=1\r\n"));
        EXPECT_THROW(file.setValue(section, key, u"v"_s), PlatformError) << section.toStdString() << " / " << key.toStdString();
        // A refused call must leave the file exactly as it was, with no partial edit.
        EXPECT_EQ(file.toBytes(), bytes("[s]\r\nk=1\r\n"));
    }
}

// ---- Files -----------------------------------------------------------------------------------

TEST(ProfileFileOnDisk, MissingFileReadsNothingAndFirstWriteCreatesIt)
{
    // Each test works in its own temporary folder.
    const test::TempFolder folder;
    const QString path = folder.file(u"outil.INI"_s);
    // A missing file is not an error when reading: the key is simply absent.
    EXPECT_EQ(readProfileString(path, u"s"_s, u"k"_s), std::nullopt);

    writeProfileString(path, u"s"_s, u"k"_s, u"v"_s);
    // The file is created in the same format as a new ProfileFile, with no mark and CRLF line
    // breaks.
    EXPECT_EQ(folder.read(u"outil.INI"_s), bytes("[s]\r\nk=v\r\n"));
    // The read goes through the file on disk and still matches names ignoring case.
    EXPECT_EQ(readProfileString(path, u"S"_s, u"K"_s), u"v"_s);
}

TEST(ProfileFileOnDisk, FolderInPlaceOfTheFileReadsNothingAndRefusesTheWrite)
{
    const test::TempFolder folder;
    // A folder at the path: reading reports nothing, and writing throws PlatformError.
    const QString path = folder.mkdir(u"outil.INI"_s);
    EXPECT_EQ(readProfileString(path, u"s"_s, u"k"_s), std::nullopt);
    EXPECT_THROW(writeProfileString(path, u"s"_s, u"k"_s, u"v"_s), PlatformError);
}

TEST(ProfileFileOnDisk, ReadOnlyFileIsRefusedAndLeftAsItWas)
{
    const test::TempFolder folder;
    const QByteArray before = bytes("[s]\r\nk=1\r\n");
    const QString path = folder.write(u"outil.INI"_s, before);
    // Read permission only, so the write must fail when it opens the file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    EXPECT_THROW(writeProfileString(path, u"s"_s, u"k"_s, u"2"_s), PlatformError);
    // After the refused write, the file on disk still holds its original bytes.
    EXPECT_EQ(folder.read(u"outil.INI"_s), before);
}

} // namespace
} // namespace orvanto
