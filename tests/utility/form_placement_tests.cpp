/*
 * Tests for keeping a window's placement in an INI file. RestoredFormPlacement is tested alone: it
 * parses a stored "left:top:width:height" text, brings it onto a work area, and returns no
 * placement when the text is malformed. The window tests save with INI_SaveFormPos or
 * SaveFormPlacement and restore with INI_GetFormPos or RestoreFormPlacement, then check the INI
 * bytes and the frame geometry. Without a named section the section is the program's name, here
 * utility_tests, and the key is the widget's object name.
 */
#include "support/case_names.h"
#include "support/temp_folder.h"
#include "utility/kx32_ini.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Size the restored placement is brought onto in every test.
const QSize kWorkArea(1920, 1040);

// ---- Restored placement, without widgets ----------------------------------------------------

struct PlacementCase
{
    const char *intent;
    QString stored;
    // The window's placement before the restore. Its width decides where a left edge beyond the
    // work area moves to.
    FormPlacement current;
    // Empty when the stored text must be ignored.
    std::optional<FormPlacement> expected;
    friend void PrintTo(const PlacementCase &c, std::ostream *os) { *os << c.intent; }
};

class RestoredPlacement : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(RestoredPlacement, BringsTheStoredPlacementOntoTheWorkArea)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(RestoredFormPlacement(c.stored, c.current, kWorkArea), c.expected) << c.intent;
}

const FormPlacement kWindow900{30, 40, 900, 700};

// Worked rules, read from the rows. A left edge beyond 1920 becomes 1920 minus the current width:
// 2000 gives 1920 − 900 = 1020, while 1920 itself stays. A negative top becomes 0. Width and
// height are capped at 1920 and 1040, so -8:-8:1936:1056 gives -8:0:1920:1040. Extreme ints are
// held within QWIDGETSIZE_MAX, with sizes going no lower than 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoredPlacement,
    testing::Values(
        PlacementCase{"nominal: a placement within the work area restores exactly", u"100:100:800:600"_s, kWindow900,
                      FormPlacement{100, 100, 800, 600}},
        PlacementCase{"nominal: a maximised frame comes back to the top and the work area's size",
                      u"-8:-8:1936:1056"_s, kWindow900, FormPlacement{-8, 0, 1920, 1040}},
        PlacementCase{"nominal: a left edge beyond the width moves in by the current width", u"2000:50:800:600"_s,
                      kWindow900, FormPlacement{1020, 50, 800, 600}},
        PlacementCase{"nominal: a left edge equal to the width stays", u"1920:50:800:600"_s, kWindow900,
                      FormPlacement{1920, 50, 800, 600}},
        PlacementCase{"nominal: nothing keeps the right and bottom edges on the screen", u"1800:1000:800:600"_s,
                      kWindow900, FormPlacement{1800, 1000, 800, 600}},
        PlacementCase{"nominal: a negative left edge stays", u"-500:10:800:600"_s, kWindow900,
                      FormPlacement{-500, 10, 800, 600}},
        PlacementCase{"nominal: the current placement as default goes through the same steps", u"30:-20:2500:700"_s,
                      FormPlacement{30, -20, 2500, 700}, FormPlacement{30, 0, 1920, 700}},
        PlacementCase{"robustness: three parts are ignored", u"100:100:800"_s, kWindow900, std::nullopt},
        PlacementCase{"robustness: five parts are ignored", u"100:100:800:600:1"_s, kWindow900, std::nullopt},
        PlacementCase{"robustness: a trailing separator is ignored", u"100:100:800:600:"_s, kWindow900, std::nullopt},
        PlacementCase{"robustness: an empty part is ignored", u"100::800:600"_s, kWindow900, std::nullopt},
        PlacementCase{"robustness: a part that is not a number is ignored", u"100:100:large:600"_s, kWindow900,
                      std::nullopt},
        PlacementCase{"robustness: a blank inside a part is ignored", u"100: 100:800:600"_s, kWindow900, std::nullopt},
        PlacementCase{"robustness: a number beyond 32 bits is ignored", u"100:100:800:9999999999"_s, kWindow900,
                      std::nullopt},
        PlacementCase{"robustness: an empty text is ignored", u""_s, kWindow900, std::nullopt},
        PlacementCase{"robustness: numbers at the top of int stay within what a window can have",
                      u"2147483647:2147483647:2147483647:2147483647"_s, kWindow900,
                      FormPlacement{1020, QWIDGETSIZE_MAX, 1920, 1040}},
        PlacementCase{"robustness: numbers at the bottom of int stay within what a window can have",
                      u"-2147483648:-2147483648:-2147483648:-2147483648"_s, kWindow900,
                      FormPlacement{-QWIDGETSIZE_MAX, 0, 0, 0}}),
    test::IntentName{});

// ---- On a window -----------------------------------------------------------------------------

class FormPlacementOnWindow : public testing::Test
{
protected:
    FormPlacementOnWindow()
    {
        // The object name is the INI key.
        m_form.setObjectName(u"Form1"_s);
        m_form.setGeometry(30, 40, 900, 700);
    }

    // The frame is what gets saved and restored, so the tests compare frames, not insides.
    QRect placed() const { return m_form.frameGeometry(); }

    test::TempFolder m_folder;
    // Initialised from m_folder, which is declared first and so already exists here.
    QString m_ini = m_folder.file(u"Outil.INI"_s);
    QWidget m_form;
};

TEST_F(FormPlacementOnWindow, SaveStoresTheFrameUnderTheProgramNameAndTheWindowName)
{
    m_form.move(-8, 120);
    INI_SaveFormPos(m_form, m_ini);
    // The section and key lines end in CRLF. A negative left edge is stored as it is.
    EXPECT_EQ(m_folder.read(u"Outil.INI"_s), QByteArray("[utility_tests]\r\nForm1=-8:120:900:700\r\n"));
}

TEST_F(FormPlacementOnWindow, SavedPlacementComesBack)
{
    m_form.setGeometry(100, 100, 800, 600);
    INI_SaveFormPos(m_form, m_ini);
    m_form.setGeometry(5, 5, 300, 200);

    INI_GetFormPos(m_form, kWorkArea, m_ini);
    EXPECT_EQ(placed(), QRect(100, 100, 800, 600));
}

TEST_F(FormPlacementOnWindow, LeftEdgeBeyondTheWorkAreaUsesTheWidthBeforeTheRestore)
{
    // The current width of 900, not the stored 800, gives 1920 − 900 = 1020.
    m_folder.write(u"Outil.INI"_s, "[utility_tests]\r\nForm1=2000:50:800:600\r\n");
    INI_GetFormPos(m_form, kWorkArea, m_ini);
    EXPECT_EQ(placed(), QRect(1020, 50, 800, 600));
}

TEST_F(FormPlacementOnWindow, WithoutStoredPlacementTheWindowKeepsItsOwn)
{
    // The same program under another file name has its placement in another section.
    m_folder.write(u"Outil.INI"_s, "[Outil]\r\nForm1=100:100:800:600\r\n");
    // Only a [utility_tests] section counts, so the window keeps the geometry the fixture gave it.
    INI_GetFormPos(m_form, kWorkArea, m_ini);
    EXPECT_EQ(placed(), QRect(30, 40, 900, 700));
}

// Before its first show a window's placement is its inside; handed back as an outer frame it
// would lose the frame's thickness once a frame comes round it.
TEST_F(FormPlacementOnWindow, WithoutStoredPlacementTheInsideIsKeptThroughTheFirstShow)
{
    INI_GetFormPos(m_form, kWorkArea, m_ini);
    m_form.show();
    // Lets the show and its frame take effect before the geometry is read.
    QCoreApplication::processEvents();
    // Stops the test where the frame equals the inside, since the size check below would then
    // prove nothing.
    ASSERT_NE(m_form.frameGeometry().size(), m_form.geometry().size()) << "the platform draws no frame";
    EXPECT_EQ(m_form.geometry().size(), QSize(900, 700));
}

TEST_F(FormPlacementOnWindow, MalformedPlacementLeavesTheWindowWhereItIs)
{
    m_folder.write(u"Outil.INI"_s, "[utility_tests]\r\nForm1=100:100:800\r\n");
    // A placement with three parts must neither throw nor move the window.
    EXPECT_NO_THROW(INI_GetFormPos(m_form, kWorkArea, m_ini));
    EXPECT_EQ(placed(), QRect(30, 40, 900, 700));
}

TEST_F(FormPlacementOnWindow, TheSectionCanBeNamedByTheCaller)
{
    m_form.setGeometry(100, 100, 800, 600);
    SaveFormPlacement(m_form, u"orvanto"_s, m_ini);
    EXPECT_EQ(m_folder.read(u"Outil.INI"_s), QByteArray("[orvanto]\r\nForm1=100:100:800:600\r\n"));

    m_form.setGeometry(5, 5, 300, 200);
    // The same section must be named for the restore to find the saved placement.
    RestoreFormPlacement(m_form, u"orvanto"_s, kWorkArea, m_ini);
    EXPECT_EQ(placed(), QRect(100, 100, 800, 600));
}

TEST_F(FormPlacementOnWindow, EachWindowHasItsOwnKey)
{
    QWidget other;
    other.setObjectName(u"Form2"_s);
    other.setGeometry(200, 210, 640, 480);
    // Only Form2's key is written, so Form1 finds nothing under its own key and stays where it
    // was.
    INI_SaveFormPos(other, m_ini);

    INI_GetFormPos(m_form, kWorkArea, m_ini);
    EXPECT_EQ(placed(), QRect(30, 40, 900, 700));
}

} // namespace
} // namespace orvanto
