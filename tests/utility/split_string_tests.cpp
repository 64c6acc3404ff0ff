/*
 * Checks SplitString against a table in which each row gives a text, a separator and the exact
 * list of parts expected, in order.
 */
#include "support/case_names.h"
#include "utility/kx32_ini.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

struct SplitCase
{
    // Label printed by PrintTo and added to the failure message.
    const char *intent;
    QString text;
    QString separator;
    // Compared whole, so both an extra and a missing empty part fail the case.
    TarrayOfString expected;
    friend void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.intent; }
};

class SplitStringCases : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitStringCases, CutsTheTextAtEverySeparator)
{
    const SplitCase &c = GetParam();
    // The result is replaced, not appended to.
    TarrayOfString result{u"ancien"_s};
    // The parts come back through the array passed as the third argument.
    SplitString(c.text, c.separator, result);
    EXPECT_EQ(result, c.expected) << c.intent;
}

// An empty part between separators or before the first one is kept, but a trailing separator adds
// none, so "a:b:" gives two parts and ":" gives one empty part. The search resumes after each
// match, so cutting "a---b" at "--" gives a and -b. An empty separator leaves the text whole, and
// letter case must match.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitStringCases,
    testing::Values(
        SplitCase{"nominal: a placement value", u"10:20:300:400"_s, u":"_s, {u"10"_s, u"20"_s, u"300"_s, u"400"_s}},
        SplitCase{"nominal: two separators in a row give an empty part", u"a::b"_s, u":"_s, {u"a"_s, u""_s, u"b"_s}},
        SplitCase{"nominal: no empty last part", u"a:b:"_s, u":"_s, {u"a"_s, u"b"_s}},
        SplitCase{"nominal: a leading separator gives an empty first part", u":a"_s, u":"_s, {u""_s, u"a"_s}},
        SplitCase{"nominal: an empty text gives no part", u""_s, u":"_s, {}},
        SplitCase{"nominal: a separator of two characters", u"a--b"_s, u"--"_s, {u"a"_s, u"b"_s}},
        SplitCase{"nominal: overlapping candidates are taken from the left", u"a---b"_s, u"--"_s, {u"a"_s, u"-b"_s}},
        SplitCase{"nominal: letter case is respected", u"aXbxc"_s, u"x"_s, {u"aXb"_s, u"c"_s}},
        SplitCase{"nominal: a text without the separator is the one part", u"abc"_s, u":"_s, {u"abc"_s}},
        SplitCase{"robustness: an empty separator gives the whole text", u"a:b"_s, u""_s, {u"a:b"_s}},
        SplitCase{"robustness: the separator alone gives one empty part", u":"_s, u":"_s, {u""_s}}),
    test::IntentName{});

} // namespace
} // namespace orvanto
