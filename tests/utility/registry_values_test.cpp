/*
 * Tests GetProgramFilesDir and RegReadValue from system_routines.h through FakeRegistry.
 * FakeRegistry is a Registry that answers with one fixed string or qint32, or throws one
 * PlatformError, and records the root, key path and value name it was last asked. The checks cover
 * which value GetProgramFilesDir asks for, that an integer comes back as decimal text, that a
 * registry error reaches the caller with its message intact, and that RegReadValue returns the
 * stored variant as is. Off Windows, the argument-free forms are checked against the host's
 * built-in answers.
 */
#include "utility/system_routines.h"

#include "platform/platform_error.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Answers every read with one value, or with one error, and remembers what it was asked.
class FakeRegistry : public Registry
{
public:
    // Leaves m_number empty, so readValue returns this text.
    explicit FakeRegistry(QString text)
        : m_text(std::move(text))
    {
    }
    // Sets m_number, which readValue checks before the text, so the number is returned.
    explicit FakeRegistry(qint32 number)
        : m_number(number)
    {
    }
    // Built from an empty text and then given a message. readValue throws before looking at either
    // value; an empty message would count as no failure.
    static FakeRegistry failing(const QString &message)
    {
        FakeRegistry registry(QString{});
        registry.m_failure = message;
        return registry;
    }

    RegistryValue readValue(RegistryRoot root, const QString &keyPath, const QString &valueName) override
    {
        // Recorded before any throw, so asked is filled in even when the read fails.
        asked = {root, keyPath, valueName};
        if (!m_failure.isEmpty())
            throw PlatformError(m_failure);
        if (m_number)
            return *m_number;
        return m_text;
    }

    // The default root is CurrentUser, so finding LocalMachine here proves the call under test
    // chose it.
    struct Question
    {
        RegistryRoot root = RegistryRoot::CurrentUser;
        QString keyPath;
        QString valueName;
    } asked;

private:
    QString m_text;
    std::optional<qint32> m_number;
    QString m_failure;
};

TEST(GetProgramFilesDir, ReadsTheProgramFilesValueOfTheLocalMachine)
{
    FakeRegistry registry(u"C:\\Program Files"_s);
    EXPECT_EQ(GetProgramFilesDir(registry), u"C:\\Program Files"_s);
    EXPECT_EQ(registry.asked.root, RegistryRoot::LocalMachine);
    EXPECT_EQ(registry.asked.keyPath, u"\\Software\\Microsoft\\Windows\\CurrentVersion"_s);
    EXPECT_EQ(registry.asked.valueName, u"ProgramFilesDir"_s);
}

struct IntegerCase
{
    const char *intent;
    qint32 stored;
    QString text;
};

// Lets gtest print a failing row by its intent.
void PrintTo(const IntegerCase &c, std::ostream *out)
{
    *out << c.intent;
}

class ProgramFilesIntegerTable : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(ProgramFilesIntegerTable, IntegerValueBecomesItsDecimalDigits)
{
    FakeRegistry registry(GetParam().stored);
    EXPECT_EQ(GetProgramFilesDir(registry), GetParam().text);
}

// Covers sign, zero and the lowest qint32. That value has no positive counterpart in qint32, and
// its text must be all eleven characters including the minus sign.
INSTANTIATE_TEST_SUITE_P(Values, ProgramFilesIntegerTable,
                         testing::Values(IntegerCase{"nominal: positive", 2024, u"2024"_s},
                                         IntegerCase{"nominal: zero", 0, u"0"_s},
                                         IntegerCase{"robustness: negative", -17, u"-17"_s},
                                         IntegerCase{"robustness: lowest", INT32_MIN, u"-2147483648"_s}),
                         test::IntentName());

TEST(GetProgramFilesDir, RegistryErrorPassesThroughUnchanged)
{
    // A message with accented letters, compared whole below, so any change to it would show.
    FakeRegistry registry = FakeRegistry::failing(u"Accès refusé."_s);
    try {
        GetProgramFilesDir(registry);
        // Reached only when GetProgramFilesDir returns normally.
        FAIL() << "no error raised";
    } catch (const PlatformError &error) {
        EXPECT_EQ(error.message(), u"Accès refusé."_s);
    }
}

TEST(RegReadValue, GivesTheRegistryValueAsStored)
{
    // Cast to qint32 so the number constructor is chosen and the value is held as the qint32
    // alternative.
    FakeRegistry registry(qint32(42));
    const RegistryValue value = RegReadValue(registry, RegistryRoot::CurrentUser, u"Software\\Orvanto"_s, u"Taille"_s);
    // ASSERT stops here if the alternative is wrong, before std::get could throw
    // std::bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<qint32>(value));
    EXPECT_EQ(std::get<qint32>(value), 42);
    EXPECT_EQ(registry.asked.root, RegistryRoot::CurrentUser);
    EXPECT_EQ(registry.asked.keyPath, u"Software\\Orvanto"_s);
    EXPECT_EQ(registry.asked.valueName, u"Taille"_s);
}

#if !defined(Q_OS_WIN)
// Where there is no registry, the stand-in knows the one value that the program reads.
TEST(HostRegistryStandIn, ProgramFilesFolderIsOpt)
{
    // Off Windows the argument-free form gives "/opt" with no Registry supplied.
    EXPECT_EQ(GetProgramFilesDir(), u"/opt"_s);
}

TEST(HostRegistryStandIn, AnyOtherValueRaisesTheCannotReadError)
{
    try {
        // Same key as ProgramFilesDir but another value name, which the host's answers do not
        // know, so the read throws.
        RegReadValue(RegistryRoot::LocalMachine, u"\\Software\\Microsoft\\Windows\\CurrentVersion"_s,
                     u"CommonFilesDir"_s);
        FAIL() << "no error raised";
    } catch (const PlatformError &error) {
        EXPECT_EQ(error.message(), registryCannotReadMessage());
    }
}
#endif

} // namespace
} // namespace orvanto
