/*
 * Checks the kx32_ini read and write routines against real files in a temporary folder. Each test
 * sets up a settings file, a folder, a link or nothing at a path, then calls INI_ReadString,
 * INI_ReadInteger, INI_ReadBool or a write routine with that path. It then compares the result, or
 * the exact bytes left on disk. Read cases come from a table whose rows carry a reader closure, so
 * text, number and flag reads share one check by turning each result into text. Write cases check
 * the byte layout, that other lines survive an edit, and that a refused write raises PlatformError
 * with a fixed message and leaves the entry as it was.
 */
#include "platform/platform_error.h"
#include "platform/text/profile_file.h"
#include "support/case_names.h"
#include "support/special_files.h"
#include "support/temp_folder.h"
#include "utility/kx32_ini.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// ---- Reading values back ---------------------------------------------------------------------

// One row: what the settings file holds under [S] K (nothing: no file at all), which routine
// reads it with which default, and what comes back, as text.
struct ReadCase
{
    // Label printed by PrintTo and repeated in the failure message of the case.
    const char *intent;
    // std::nullopt means the test creates no settings file; any value, the empty string included,
    // is written as the single line K=value under [S].
    std::optional<QString> stored;
    // Built by readString, readInteger or readBool below; it reads [S] K from the given path and
    // returns the result as text, so one expected column serves all three value types.
    std::function<QString(const QString &iniFile)> read;
    // Text form of the expected result: a number as QString::number prints it, a flag as true or
    // false.
    QString expected;
    // Lets googletest print a failing case by its intent instead of its raw bytes.
    friend void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.intent; }
};

// Captures the default by value, so the closure does not refer back to the argument once this
// function returns.
std::function<QString(const QString &)> readString(const QString &defaultValue)
{
    return [defaultValue](const QString &ini) { return INI_ReadString(u"S"_s, u"K"_s, defaultValue, ini); };
}

std::function<QString(const QString &)> readInteger(std::int32_t defaultValue)
{
    // The number goes through QString::number, so a stored 0x1F compares as "31" and -2147483648
    // keeps its sign.
    return [defaultValue](const QString &ini) {
        return QString::number(INI_ReadInteger(u"S"_s, u"K"_s, defaultValue, ini));
    };
}

std::function<QString(const QString &)> readBool(bool defaultValue)
{
    return [defaultValue](const QString &ini) {
        // The cases expect a stored 2 or -1 to give true, 0 to give false, and a word such as true
        // or oui to fall back to the default.
        return INI_ReadBool(u"S"_s, u"K"_s, defaultValue, ini) ? u"true"_s : u"false"_s;
    };
}

class SettingsRead : public testing::TestWithParam<ReadCase>
{
};

// For the row with stored "0x1F" and readInteger(7), the file holds [S], CRLF, K=0x1F, CRLF, and
// the closure yields "31". For a row with no stored value the file is never written and the
// default comes back.
TEST_P(SettingsRead, GivesTheStoredValueOrTheDefault)
{
    const ReadCase &c = GetParam();
    const test::TempFolder folder;
    // The path is taken before anything is written, so a row without a stored value reads a path
    // where no file exists.
    const QString ini = folder.file(u"Outil.INI"_s);
    if (c.stored)
        folder.write(u"Outil.INI"_s, (u"[S]\r\nK="_s + *c.stored + u"\r\n"_s).toUtf8());
    EXPECT_EQ(c.read(ini), c.expected) << c.intent;
}

// Integer rows accept an optional sign before decimal digits, or a 0x or 0X prefix before hex
// digits, within the signed 32-bit range. Anything else gives the default, not a partial or
// wrapped number: trailing letters, a bare prefix, a signed hex value, or a value past 2147483647
// or below -2147483648. In the last two rows, 2,047 é characters come back whole though they take
// 4,094 bytes in UTF-8, while 3,000 characters are cut to their first 2,047.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRead,
    testing::Values(
        ReadCase{"nominal: no settings file gives the text default", std::nullopt, readString(u"défaut"_s), u"défaut"_s},
        ReadCase{"nominal: no settings file gives the number default", std::nullopt, readInteger(42), u"42"_s},
        ReadCase{"nominal: no settings file gives the flag default", std::nullopt, readBool(true), u"true"_s},
        ReadCase{"nominal: an empty stored text is a value, not the default", u""_s, readString(u"défaut"_s), u""_s},
        ReadCase{"nominal: 0x1F reads as 31", u"0x1F"_s, readInteger(7), u"31"_s},
        ReadCase{"nominal: 0X7fffffff reads as the largest number", u"0X7fffffff"_s, readInteger(7), u"2147483647"_s},
        ReadCase{"nominal: -5 reads as -5", u"-5"_s, readInteger(7), u"-5"_s},
        ReadCase{"nominal: +5 reads as 5", u"+5"_s, readInteger(7), u"5"_s},
        ReadCase{"nominal: the smallest 32-bit number reads", u"-2147483648"_s, readInteger(7), u"-2147483648"_s},
        ReadCase{"robustness: 0x alone reads as the default", u"0x"_s, readInteger(7), u"7"_s},
        ReadCase{"robustness: 12abc reads as the default", u"12abc"_s, readInteger(7), u"7"_s},
        ReadCase{"robustness: a sign alone reads as the default", u"-"_s, readInteger(7), u"7"_s},
        ReadCase{"robustness: 2147483648 is beyond 32 bits", u"2147483648"_s, readInteger(7), u"7"_s},
        ReadCase{"robustness: -2147483649 is beyond 32 bits", u"-2147483649"_s, readInteger(7), u"7"_s},
        ReadCase{"robustness: 0x80000000 is beyond the signed range", u"0x80000000"_s, readInteger(7), u"7"_s},
        ReadCase{"robustness: a long run of digits does not wrap around", u"99999999999999999999"_s, readInteger(7), u"7"_s},
        ReadCase{"robustness: a signed hexadecimal number reads as the default", u"0x-1"_s, readInteger(7), u"7"_s},
        ReadCase{"robustness: a decimal point reads as the default", u"1.5"_s, readInteger(7), u"7"_s},
        ReadCase{"nominal: flag 2 reads as true", u"2"_s, readBool(false), u"true"_s},
        ReadCase{"nominal: flag -1 reads as true", u"-1"_s, readBool(false), u"true"_s},
        ReadCase{"nominal: flag 0 reads as false", u"0"_s, readBool(true), u"false"_s},
        ReadCase{"robustness: the word true reads as the default", u"true"_s, readBool(false), u"false"_s},
        ReadCase{"robustness: the word oui reads as the default", u"oui"_s, readBool(false), u"false"_s},
        ReadCase{"robustness: an empty flag reads as the default", u""_s, readBool(true), u"true"_s},
        ReadCase{"nominal: a stored value of 3,000 characters reads back as its first 2,047",
                 QString(2047, u'a') + QString(953, u'b'), readString(QString()), QString(2047, u'a')},
        ReadCase{"nominal: a value of 2,047 characters reads back whole", QString(2047, u'é'), readString(QString()),
                 QString(2047, u'é')}),
    test::IntentName{});

// [S] exists and another section holds K, yet the read gives 9: the key is looked up only inside
// the named section.
TEST(SettingsStore, MissingKeyInAnExistingFileGivesTheDefault)
{
    const test::TempFolder folder;
    const QString ini = folder.write(u"Outil.INI"_s, "[S]\r\nAutre=1\r\n[T]\r\nK=1\r\n");
    EXPECT_EQ(INI_ReadInteger(u"S"_s, u"K"_s, 9, ini), 9);
}

TEST(SettingsStore, FolderInPlaceOfTheSettingsFileGivesTheDefault)
{
    const test::TempFolder folder;
    // A directory at the settings path reads as if no file were there, and the read returns the
    // default rather than raising.
    const QString ini = folder.mkdir(u"Outil.INI"_s);
    EXPECT_EQ(INI_ReadString(u"S"_s, u"K"_s, u"défaut"_s, ini), u"défaut"_s);
}

// ---- Writing values --------------------------------------------------------------------------

TEST(SettingsStore, FirstWriteCreatesTheFileAndTheFormsAreDecimalAndOneOrZero)
{
    const test::TempFolder folder;
    const QString ini = folder.file(u"Outil.INI"_s);
    INI_WriteString(u"DICO"_s, u"EXTERNE"_s, u"/opt/outil/~EXTERNE.DICO"_s, ini);
    INI_WriteInteger(u"AFFICHAGE"_s, u"TEXTE"_s, -12, ini);
    INI_WriteBool(u"OPTIONS"_s, u"AUTOSAVE"_s, true, ini);
    INI_WriteBool(u"OPTIONS"_s, u"AUTOTRAD"_s, false, ini);
    // The file did not exist before the first write. The bytes show sections in the order they
    // were first written, CRLF line ends and no spaces around =. The path value is stored
    // unchanged, -12 in decimal and the two flags as 1 and 0.
    EXPECT_EQ(folder.read(u"Outil.INI"_s), QByteArray("[DICO]\r\nEXTERNE=/opt/outil/~EXTERNE.DICO\r\n"
                                                      "[AFFICHAGE]\r\nTEXTE=-12\r\n"
                                                      "[OPTIONS]\r\nAUTOSAVE=1\r\nAUTOTRAD=0\r\n"));
}

TEST(SettingsStore, WrittenFlagReadsBackWhateverTheDefault)
{
    const test::TempFolder folder;
    const QString ini = folder.file(u"Outil.INI"_s);
    // Writing each value and then reading it with both defaults shows that the stored 1 or 0 is
    // taken as a flag. A value read back only when it matched the default would pass just half the
    // checks.
    for (const bool value : {true, false}) {
        INI_WriteBool(u"OPTIONS"_s, u"AUTOSAVE"_s, value, ini);
        for (const bool defaultValue : {true, false})
            EXPECT_EQ(INI_ReadBool(u"OPTIONS"_s, u"AUTOSAVE"_s, defaultValue, ini), value);
    }
}

TEST(SettingsStore, WriteReplacesTheValueAndKeepsTheRestOfTheFile)
{
    const test::TempFolder folder;
    // The file mixes a comment line holding UTF-8 text, a section and key in another letter case,
    // spaces around =, a blank line and a second section; all must survive the edit.
    const QByteArray before = "; r\xC3\xA9glages\r\n[Options]\r\nAutoSave = 1\r\n\r\n[Autre]\r\nx=y\r\n";
    const QString ini = folder.write(u"Outil.INI"_s, before);
    INI_WriteBool(u"OPTIONS"_s, u"AUTOSAVE"_s, false, ini);
    // Only the value changes: [Options] and AutoSave are matched without regard to letter case,
    // and the spaces around = stay as they were.
    EXPECT_EQ(folder.read(u"Outil.INI"_s), QByteArray(before).replace("AutoSave = 1", "AutoSave = 0"));
}

// Nothing is kept between calls: an edit made by hand between two calls is what the next
// read returns.
TEST(SettingsStore, EveryReadSeesTheFileAsItIsNow)
{
    const test::TempFolder folder;
    const QString ini = folder.file(u"Outil.INI"_s);
    INI_WriteInteger(u"AFFICHAGE"_s, u"TEXTE"_s, 296, ini);
    ASSERT_EQ(INI_ReadInteger(u"AFFICHAGE"_s, u"TEXTE"_s, 0, ini), 296);
    // Overwrites the whole file between two calls with a different value for the same key.
    folder.write(u"Outil.INI"_s, "[AFFICHAGE]\r\nTEXTE=120\r\n");
    EXPECT_EQ(INI_ReadInteger(u"AFFICHAGE"_s, u"TEXTE"_s, 0, ini), 120);
}

// On a case-sensitive file system the settings file found under another letter case is the
// one read and replaced; no second file appears beside it.
TEST(SettingsStore, SettingsFileIsFoundUnderAnotherLetterCase)
{
    const test::TempFolder folder;
    // The file on disk is spelled in lower case, while the path passed to the routines is
    // Outil.INI.
    folder.write(u"outil.ini"_s, "[S]\r\nK=lu\r\n");
    const QString ini = folder.file(u"Outil.INI"_s);
    EXPECT_EQ(INI_ReadString(u"S"_s, u"K"_s, QString(), ini), u"lu"_s);

    INI_WriteString(u"S"_s, u"K"_s, u"écrit"_s, ini);
    // The write went into outil.ini, replacing lu with écrit in UTF-8 and keeping the same CRLF
    // layout.
    EXPECT_EQ(folder.read(u"outil.ini"_s), QByteArray("[S]\r\nK=\xC3\xA9" "crit\r\n"));
    EXPECT_FALSE(QFile::exists(ini));
}

// ---- Refused writes --------------------------------------------------------------------------

struct RefusedCase
{
    // Label printed by PrintTo and added to every failure message of the case.
    const char *intent;
    std::function<QString(const test::TempFolder &)> prepare; // gives the settings file's path
    // Key written under [S]: most rows use K, one uses a key absent from the file, and one a key
    // the writer must refuse.
    QString key;
    QString reason; // what the error says after the file's path
    friend void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.intent; }
};

class SettingsWriteRefused : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(SettingsWriteRefused, RaisesTheStoreErrorAndLeavesTheFileUnchanged)
{
    const RefusedCase &c = GetParam();
    const test::TempFolder folder;
    // prepare builds the situation in the fresh folder and returns the path the write will target.
    const QString ini = c.prepare(folder);
    // A prepare function that returns an empty path makes the case skip instead of fail.
    if (ini.isEmpty())
        GTEST_SKIP() << "the host has no such entry";
    const bool existed = QFile::exists(ini);
    // Contents are read only when the path is a regular file. QFileInfo::isFile follows links, so
    // the named pipe behind the link is never opened for reading, which would wait for a writer.
    // folder.read is given the bare file name.
    const QByteArray before = existed && QFileInfo(ini).isFile() ? folder.read(QFileInfo(ini).fileName()) : QByteArray();

    try {
        // Writes "nouveau"; returning without an exception is itself a failure.
        INI_WriteString(u"S"_s, c.key, u"nouveau"_s, ini);
        FAIL() << c.intent << ": the write was not refused";
    } catch (const PlatformError &error) {
        // The message is the fixed prefix, then the path exactly as passed, then " : " and the
        // case's reason. For the read-only rows that is "Impossible d'écrire dans <path> : le
        // fichier est en lecture seule".
        EXPECT_EQ(error.message(), u"Impossible d'écrire dans "_s + ini + u" : "_s + c.reason) << c.intent;
    }
    // A refused write must neither create nor delete the entry; for the missing folder that means
    // no file appears under absent/.
    EXPECT_EQ(QFile::exists(ini), existed) << c.intent;
    if (existed && QFileInfo(ini).isFile()) {
        // Byte-for-byte equality, so even a partial rewrite before the failure would show.
        EXPECT_EQ(folder.read(QFileInfo(ini).fileName()), before) << c.intent;
    }
}

QString readOnlySettings(const test::TempFolder &folder)
{
    const QString ini = folder.write(u"Outil.INI"_s, "[S]\r\nK=ancien\r\n");
    // Keeps read permission for owner, group and others and drops every write permission.
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return ini;
}

// A settings file too large to be read is not taken for a missing one: a write would replace
// it by a file holding one value.
QString oversizedSettings(const test::TempFolder &folder)
{
    // The 15-byte header plus kMaxProfileFileBytes filler bytes puts the size 15 bytes past
    // kMaxProfileFileBytes, while [S] K still exists to be replaced.
    QByteArray bytes = "[S]\r\nK=ancien\r\n";
    bytes.append(QByteArray(kMaxProfileFileBytes, ';'));
    return folder.write(u"Outil.INI"_s, bytes);
}

// Reasons are compared word for word, so rewording a message in the writer means changing these
// rows. The new-key row shows that a read-only file is refused whether or not the key already
// exists. The last row expects a key shaped like a section header to be refused, with the key
// quoted in the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWriteRefused,
    testing::Values(
        RefusedCase{"nominal: read-only settings file", readOnlySettings, u"K"_s, u"le fichier est en lecture seule"_s},
        RefusedCase{"nominal: read-only settings file, new key", readOnlySettings, u"Nouvelle"_s,
                    u"le fichier est en lecture seule"_s},
        RefusedCase{"robustness: the settings file's folder does not exist",
                    [](const test::TempFolder &folder) { return folder.file(u"absent/Outil.INI"_s); }, u"K"_s,
                    u"le dossier n'existe pas"_s},
        RefusedCase{"robustness: a folder stands in place of the settings file",
                    [](const test::TempFolder &folder) { return folder.mkdir(u"Outil.INI"_s); }, u"K"_s,
                    u"c'est un dossier"_s},
        RefusedCase{"robustness: a settings file over 4 MB", oversizedSettings, u"K"_s,
                    u"fichier trop volumineux (4 Mo au plus)"_s},
        RefusedCase{"robustness: a link to a named pipe stands in place of the settings file",
                    [](const test::TempFolder &folder) {
                        // The path handed to the write is the link itself, not the pipe.
                        return test::makeLink(folder.file(u"Outil.INI"_s), test::makePipe(folder.file(u"tube"_s)));
                    },
                    u"K"_s, u"c'est un tube nommé (FIFO), pas un fichier ordinaire"_s},
        RefusedCase{"robustness: a key that would read back as a section",
                    [](const test::TempFolder &folder) { return folder.write(u"Outil.INI"_s, "[S]\r\nK=ancien\r\n"); },
                    u"[T]"_s, u"Nom de clé invalide dans un fichier de paramètres : \"[T]\""_s}),
    test::IntentName{});

} // namespace
} // namespace orvanto
