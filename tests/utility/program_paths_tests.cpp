/*
 * Checks the path helpers of kx32_ini.h against a table of executable paths under Windows, POSIX
 * and macOS path rules. GetIniFileName keeps the executable's folder and name and puts ".INI" in
 * place of the last extension. GetAppDir gives the folder with a trailing separator, lower-cased
 * only under the Windows and macOS rules. GetAppName gives the name without its extension,
 * upper-casing ASCII letters only when asked. A last test checks that the argument-free forms
 * agree with the explicit forms given the running executable.
 */
#include "support/case_names.h"
#include "utility/kx32_ini.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

struct PathCase
{
    const char *intent;
    PathRules rules;
    QString executable;
    QString iniFile;
    QString folder;
    QString name;
    QString upperName;
    // Lets gtest print a failing row by its intent rather than as raw bytes.
    friend void PrintTo(const PathCase &c, std::ostream *os) { *os << c.intent; }
};

class ProgramPaths : public testing::TestWithParam<PathCase>
{
};

TEST_P(ProgramPaths, NameTheSettingsFileFolderAndProgram)
{
    const PathCase &c = GetParam();
    // Every expectation streams the intent, so a failure names its row.
    EXPECT_EQ(GetIniFileName(c.executable, c.rules), c.iniFile) << c.intent;
    EXPECT_EQ(GetAppDir(c.executable, c.rules), c.folder) << c.intent;
    // false gives the name as written; true upper-cases it, leaving letters such as "é" as they
    // are.
    EXPECT_EQ(GetAppName(c.executable, false, c.rules), c.name) << c.intent;
    EXPECT_EQ(GetAppName(c.executable, true, c.rules), c.upperName) << c.intent;
}

// Take "C:\Outils Été\Outil.exe": the folder becomes "c:\outils Été\", where only C and O change
// case. ".exe" is replaced, giving "Outil.INI". In the ".outil" row the whole name counts as an
// extension for the settings file, giving "C:\A\.INI", yet the name is kept whole. An empty path
// gives "/" as folder and empty strings elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramPaths,
    testing::Values(
        PathCase{"windows: only the letters A to Z are lower-cased in the folder", PathRules::windows(),
                 u"C:\\Outils Été\\Outil.exe"_s, u"C:\\Outils Été\\Outil.INI"_s, u"c:\\outils Été\\"_s, u"Outil"_s,
                 u"OUTIL"_s},
        PathCase{"windows: accented letters keep their case in the upper-cased name", PathRules::windows(),
                 u"C:\\Outils\\été.exe"_s, u"C:\\Outils\\été.INI"_s, u"c:\\outils\\"_s, u"été"_s, u"éTé"_s},
        PathCase{"windows: a name without extension in a folder holding a dot gets .INI appended",
                 PathRules::windows(), u"C:\\Outils.v2\\outil"_s, u"C:\\Outils.v2\\outil.INI"_s,
                 u"c:\\outils.v2\\"_s, u"outil"_s, u"OUTIL"_s},
        PathCase{"windows: only the last extension goes", PathRules::windows(), u"C:\\A\\outil.v2.exe"_s,
                 u"C:\\A\\outil.v2.INI"_s, u"c:\\a\\"_s, u"outil.v2"_s, u"OUTIL.V2"_s},
        PathCase{"windows: a drive prefix alone still ends with a backslash", PathRules::windows(), u"C:outil.exe"_s,
                 u"C:outil.INI"_s, u"c:\\"_s, u"outil"_s, u"OUTIL"_s},
        PathCase{"windows: a name that starts with a dot keeps it", PathRules::windows(), u"C:\\A\\.outil"_s,
                 u"C:\\A\\.INI"_s, u"c:\\a\\"_s, u".outil"_s, u".OUTIL"_s},
        PathCase{"posix: the folder keeps its case on a case-sensitive file system", PathRules::posix(),
                 u"/opt/Orvanto Été/Outil"_s, u"/opt/Orvanto Été/Outil.INI"_s, u"/opt/Orvanto Été/"_s, u"Outil"_s,
                 u"OUTIL"_s},
        PathCase{"posix: a name without extension in a folder holding a dot gets .INI appended", PathRules::posix(),
                 u"/home/léa/v1.2/outil"_s, u"/home/léa/v1.2/outil.INI"_s, u"/home/léa/v1.2/"_s, u"outil"_s,
                 u"OUTIL"_s},
        PathCase{"posix: a colon is an ordinary character", PathRules::posix(), u"/opt/a:b/outil.bin"_s,
                 u"/opt/a:b/outil.INI"_s, u"/opt/a:b/"_s, u"outil"_s, u"OUTIL"_s},
        PathCase{"macos: the folder is lower-cased where the file system ignores case", PathRules::macos(),
                 u"/Applications/Outil.app/Contents/MacOS/Outil"_s, u"/Applications/Outil.app/Contents/MacOS/Outil.INI"_s,
                 u"/applications/outil.app/contents/macos/"_s, u"Outil"_s, u"OUTIL"_s},
        PathCase{"robustness: no executable path gives no settings file", PathRules::posix(), QString(), QString(),
                 u"/"_s, QString(), QString()}),
    test::IntentName{});

TEST(ProgramPaths, PlainFormsNameTheRunningExecutable)
{
    // The explicit forms are given the executable path with native separators, and the equalities
    // below show the argument-free forms give the same results.
    const QString executable = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    // These expected names hold only while the test binary is called utility_tests.
    EXPECT_EQ(GetAppName(false), u"utility_tests"_s);
    EXPECT_EQ(GetAppName(true), u"UTILITY_TESTS"_s);
    EXPECT_EQ(GetIniFileName(), GetIniFileName(executable));
    EXPECT_EQ(GetAppDir(), GetAppDir(executable));
    EXPECT_TRUE(GetIniFileName().endsWith(u"utility_tests.INI"_s));
}

} // namespace
} // namespace orvanto
