#include "workbench/rules/script_stamp_text.h"

#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

// One fixed French locale gives the block '/' between date fields and ':' in the time, whatever
// the machine's own locale.
const QLocale kFrench(QLocale::French, QLocale::France);

ScriptStampFields sampleFields()
{
    // The fields come in the order the block uses them: the number in brackets, the quoted title,
    // the author, then the two names of the DICOS line. The fourth also fills the braces of the
    // SCRIPT line.
    return {u"12"_s, u"Bilan sanguin"_s, u"Dr Martin"_s, u"BILAN"_s, u"MON_BILAN"_s};
}

TEST(ScriptStampBlock, HasTheElevenLinesWithTheirOwnLineEnds)
{
    const QString block = scriptStampBlock(QDateTime(QDate(2026, 3, 9), QTime(14, 5)), kFrench,
                                           sampleFields(), u"orvanto.example"_s);
    const QString stars = QString(60, u'*');
    const QString expected =
        u"/*°"_s + stars + u"\r"_s
        + u"Orvanto 19 : orvanto.example ^ 09/03/2026 - 14:05\r\n"_s
        + u"\r\n"_s
        + u"- TITRE : [12] = \"Bilan sanguin\"\r\n"_s
        + u"- AUTEUR : Dr Martin\r\n"_s
        + u"- DICOS : BILAN => (MON_BILAN)\r\n"_s
        + u"\r\n"_s
        + u"SCRIPT à placer dans [Valeur/défaut] de la \"QUESTION\" : {BILAN }\r\n"_s
        + u"CALCUL à partir des QUESTIONS :\r\n"_s
        + u"\r\n"_s
        + stars + u"°*/"_s;
    EXPECT_EQ(block, expected);
}

TEST(ScriptStampBlock, EmptyHeaderFieldsLeaveTheirPunctuation)
{
    const QString block = scriptStampBlock(QDateTime(QDate(2026, 3, 9), QTime(14, 5)), kFrench,
                                           {QString(), QString(), QString(), u"EXT"_s, u"INT"_s});
    // Empty fields still leave their punctuation: "[] = \"\"" on the title line, and nothing after
    // "AUTEUR : ".
    EXPECT_TRUE(block.contains(u"\r\n- TITRE : [] = \"\"\r\n- AUTEUR : \r\n"_s)) << block.toStdString();
}

TEST(ScriptStampBlock, NamesTheProductWebPageByDefault)
{
    const QString block = scriptStampBlock(QDateTime(QDate(2026, 3, 9), QTime(14, 5)), kFrench,
                                           sampleFields());
    // Left out, the site argument gives the same "orvanto.example" that the first test passes.
    EXPECT_TRUE(block.contains(u"\rOrvanto 19 : orvanto.example ^ 09/03/2026"_s)) << block.toStdString();
}

struct DateTimeCase
{
    const char *label;
    QLocale locale;
    QDateTime when;
    QString text;
};

class StampDateTimeTable : public testing::TestWithParam<DateTimeCase>
{
};

TEST_P(StampDateTimeTable, FollowsThePatternWithTheUsersSeparators)
{
    EXPECT_EQ(stampDateTime(GetParam().when, GetParam().locale), GetParam().text);
}

// The pattern is always day, month, four-digit year, then " - ", hours from 00 to 23, and minutes,
// each on two digits. Only the separators come from the locale: '.' between the German date
// fields, '.' in the Finnish time as well, '-' in Dutch dates, and '/' when the locale's date
// separator is a blank, per the last row. Even the month-first United States locale keeps the day
// first.
INSTANTIATE_TEST_SUITE_P(
    Table, StampDateTimeTable,
    testing::Values(
        DateTimeCase{"nominal_french", kFrench, QDateTime(QDate(2026, 3, 9), QTime(14, 5)),
                     u"09/03/2026 - 14:05"_s},
        DateTimeCase{"nominal_german_dot_between_date_fields",
                     QLocale(QLocale::German, QLocale::Germany),
                     QDateTime(QDate(2025, 12, 31), QTime(23, 59)), u"31.12.2025 - 23:59"_s},
        DateTimeCase{"nominal_finnish_dot_in_the_time_too",
                     QLocale(QLocale::Finnish, QLocale::Finland),
                     QDateTime(QDate(2026, 1, 2), QTime(7, 8)), u"02.01.2026 - 07.08"_s},
        DateTimeCase{"nominal_dutch_hyphen", QLocale(QLocale::Dutch, QLocale::Netherlands),
                     QDateTime(QDate(2026, 1, 2), QTime(7, 8)), u"02-01-2026 - 07:08"_s},
        DateTimeCase{"nominal_order_stays_day_month_year_in_a_month_first_locale",
                     QLocale(QLocale::English, QLocale::UnitedStates),
                     QDateTime(QDate(2026, 3, 9), QTime(14, 5)), u"09/03/2026 - 14:05"_s},
        DateTimeCase{"nominal_hours_run_to_23_in_a_twelve_hour_locale",
                     QLocale(QLocale::Korean, QLocale::SouthKorea),
                     QDateTime(QDate(2026, 3, 9), QTime(23, 0)), u"09.03.2026 - 23:00"_s},
        DateTimeCase{"nominal_midnight", kFrench, QDateTime(QDate(2026, 3, 9), QTime(0, 0)),
                     u"09/03/2026 - 00:00"_s},
        DateTimeCase{"edge_fallback_slash_when_the_date_fields_are_parted_by_a_blank", QLocale::c(),
                     QDateTime(QDate(2026, 3, 9), QTime(14, 5)), u"09/03/2026 - 14:05"_s}),
    [](const testing::TestParamInfo<DateTimeCase> &info) { return std::string(info.param.label); });

struct PlacementCase
{
    const char *label;
    QString text;
    bool force;
    // result is the whole new text, or std::nullopt when the text is to be left as it is.
    std::optional<QString> result;
};

// A short block stands for the real one: the placement rules do not look inside it.
const QString kNew = u"/*°NEW°*/"_s;

class PlaceScriptStampTable : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(PlaceScriptStampTable, GivesTheNewTextOrNothing)
{
    // EXPECT_EQ compares optionals, so an expected std::nullopt fails on any returned text, and a
    // returned std::nullopt fails against any expected text.
    EXPECT_EQ(placeScriptStamp(GetParam().text, kNew, GetParam().force), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceScriptStampTable,
    testing::Values(
        PlacementCase{"nominal_unforced_text_without_stamp_gets_it_at_its_very_end", u"a := 1;"_s, false,
                      u"a := 1;/*°NEW°*/"_s},
        PlacementCase{"nominal_unforced_line_break_at_the_end_is_kept_before_the_stamp",
                      u"a := 1;\r\n"_s, false, u"a := 1;\r\n/*°NEW°*/"_s},
        PlacementCase{"edge_unforced_empty_text_gets_the_block_alone", QString(), false, kNew},
        PlacementCase{"nominal_unforced_existing_stamp_is_left_alone", u"x/*°OLD°*/y"_s, false,
                      std::nullopt},
        PlacementCase{"edge_unforced_own_start_marker_blocks_the_stamp", u"x /*° mine"_s, false,
                      std::nullopt},
        PlacementCase{"nominal_forced_text_without_stamp_gets_it_at_its_end", u"x"_s, true,
                      u"x/*°NEW°*/"_s},
        PlacementCase{"nominal_forced_old_stamp_is_replaced_in_place", u"x\r\n/*°OLD°*/\r\ny"_s, true,
                      u"x\r\n/*°NEW°*/\r\ny"_s},
        PlacementCase{"nominal_forced_two_identical_stamps_are_both_replaced",
                      u"/*°OLD°*/ x /*°OLD°*/"_s, true, u"/*°NEW°*/ x /*°NEW°*/"_s},
        PlacementCase{"nominal_forced_a_different_second_stamp_stays", u"/*°OLD°*/ x /*°AUTRE°*/"_s,
                      true, u"/*°NEW°*/ x /*°AUTRE°*/"_s},
        PlacementCase{"nominal_forced_own_start_marker_is_replaced_through_the_first_end_marker",
                      u"a /*° mine b °*/ c °*/"_s, true, u"a /*°NEW°*/ c °*/"_s},
        PlacementCase{"edge_forced_start_marker_without_end_marker_changes_nothing",
                      u"a /*° mine"_s, true, std::nullopt},
        PlacementCase{"edge_forced_end_marker_only_before_start_marker_changes_nothing",
                      u"°*/ a /*° b"_s, true, std::nullopt},
        PlacementCase{"edge_forced_empty_old_stamp_changes_nothing", u"a/*°°*/b"_s, true,
                      std::nullopt},
        PlacementCase{"edge_forced_same_stamp_again_changes_nothing", u"a/*°NEW°*/"_s, true,
                      std::nullopt},
        PlacementCase{"nominal_forced_marker_search_is_case_sensitive", u"/*°OLD°*/ /*°old°*/"_s, true,
                      u"/*°NEW°*/ /*°old°*/"_s}),
    [](const testing::TestParamInfo<PlacementCase> &info) { return std::string(info.param.label); });

// The forced stamp of the external script is rewritten with fresh values each time: an earlier
// real block, with its lone carriage return, must be found again whole.
TEST(PlaceScriptStamp, ForcedStampRefreshesAnEarlierRealStamp)
{
    const QString before = scriptStampBlock(QDateTime(QDate(2026, 3, 9), QTime(14, 5)), kFrench,
                                            sampleFields());
    const QString after = scriptStampBlock(QDateTime(QDate(2026, 3, 10), QTime(9, 30)), kFrench,
                                           sampleFields());
    // Text stands before and after the block, and both must come back unchanged.
    const QString script = u"£[SG : nom]#\r\n"_s + before + u"\r\nfin"_s;

    EXPECT_EQ(placeScriptStamp(script, after, true), u"£[SG : nom]#\r\n"_s + after + u"\r\nfin"_s);
    // Unforced, the stamp already there leaves the script as it is.
    EXPECT_EQ(placeScriptStamp(script, after, false), std::nullopt);
}

} // namespace
} // namespace orvanto
