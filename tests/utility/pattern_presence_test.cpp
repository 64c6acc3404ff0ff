// Which dictionary values occur in a script, found in one pass.

#include "support/qt_printers.h"
#include "utility/pattern_presence.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

TEST(PatternPresenceTest, TellsWhichPatternsOccurExactly)
{
    // The script starts with "B", holds "£[SG : nom]#" and "£[SG : ddn]#", and ends with "Nîmes".
    // The edge rows below rely on these positions.
    const QString script = u"Bonjour £[SG : nom]#, né le £[SG : ddn]# à Nîmes"_s;
    // The list holds a duplicate of "£[SG : nom]#" and an empty QString, so construction must
    // accept both. "né le" and "née" are left out here so they can be asked about only later.
    const QStringList patterns = {
        u"£[SG : nom]#"_s, u"£[sg : nom]#"_s, u"£[SG : ddn]#"_s, u"£[SG : age]#"_s,
        u"nom"_s, u"Nîmes"_s, u"Nîmes!"_s, u"B"_s, QString(), u"£[SG : nom]#"_s,
    };
    // Built once from the script and the pattern list. Every occurs call below is answered from
    // this one object, including for patterns it was not given.
    PatternPresence presence(script, patterns);
    struct Case { const char *intent; QString pattern; bool occurs; };
    const Case cases[] = {
        {"nominal: a value in the script", u"£[SG : nom]#"_s, true},
        {"nominal: letter case counts", u"£[sg : nom]#"_s, false},
        {"nominal: absent value", u"£[SG : age]#"_s, false},
        {"nominal: a pattern inside another that occurs", u"nom"_s, true},
        {"edge: at the very end", u"Nîmes"_s, true},
        {"edge: running past the end", u"Nîmes!"_s, false},
        {"edge: one character at the start", u"B"_s, true},
        {"robustness: empty never occurs", QString(), false},
        {"robustness: a pattern not given at the start is searched when asked", u"né le"_s, true},
        {"robustness: asked later and absent", u"née"_s, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(presence.occurs(c.pattern), c.occurs) << c.intent;
}

// Patterns that are prefixes, suffixes and infixes of one another are where the failure links
// of the automaton matter: checked against a plain search on random small cases.
TEST(PatternPresenceTest, AgreesWithAPlainSearchOnRandomTextsAndOverlappingPatterns)
{
    // A fixed seed of 7100 makes all 2000 rounds repeat identically from run to run.
    QRandomGenerator random(7100);
    // Only four characters, one of them a case variant of another and one accented, so short
    // random patterns often overlap or repeat.
    const QString alphabet = u"abAé"_s;
    auto randomText = [&](int minLength, int maxLength) {
        QString text;
        // bounded(n) returns 0 to n-1, so the length runs from minLength to maxLength inclusive.
        // For example, randomText(1, 5) gives 1 + bounded(5), a length from 1 to 5.
        const int length = minLength + random.bounded(maxLength - minLength + 1);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(int(alphabet.size())));
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        const QString text = randomText(0, 30);
        QStringList patterns;
        // One to eight patterns; duplicates among them can occur and must not change the answers.
        const int count = 1 + random.bounded(8);
        for (int i = 0; i < count; ++i)
            patterns.append(randomText(1, 5));
        PatternPresence presence(text, patterns);
        for (const QString &pattern : std::as_const(patterns))
            ASSERT_EQ(presence.occurs(pattern), text.contains(pattern)) << text.toStdString() << " / " << pattern.toStdString();
    }
}

} // namespace
} // namespace orvanto
