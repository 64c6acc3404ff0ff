// A text and its folded copy kept in step through the replacements of a replace-all.

#include "platform/text/text_search.h"
#include "support/qt_printers.h"
#include "utility/folded_text.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

struct ReplaceCase
{
    const char *intent;
    QString text;
    QString search;     // its matches are replaced, letter case ignored
    QString replacement;
    QString result;
    qsizetype caret;    // just after the last inserted replacement
};

TEST(FoldedTextTest, ReplacesEveryMatchAndKeepsTheFoldedCopyInStep)
{
    const ReplaceCase cases[] = {
        {"nominal: longer replacement", u"a NOM b nom"_s, u"nom"_s, u"<NOM>"_s, u"a <NOM> b <NOM>"_s, 15},
        {"nominal: shorter replacement", u"xxABxxab"_s, u"ab"_s, u"c"_s, u"xxcxxc"_s, 6},
        {"nominal: same length", u"aXbx"_s, u"x"_s, u"Y"_s, u"aYbY"_s, 4},
        {"edge: empty replacement deletes", u"abcABCd"_s, u"abc"_s, QString(), u"d"_s, 0},
        {"edge: matches side by side", u"ababab"_s, u"AB"_s, u"-"_s, u"---"_s, 3},
        {"edge: the whole text", u"Tout"_s, u"tout"_s, u"rien"_s, u"rien"_s, 4},
        {"edge: a pair formed at a joint folds as a pair", QString(QChar(0xD801)) + u"z"_s + QChar(0xDC00), u"z"_s,
         QString(), u"\U00010400"_s, 1},
    };
    for (const ReplaceCase &c : cases) {
        FoldedText text(c.text);
        const TextSearch finder(foldCase(c.search));
        std::vector<qsizetype> positions;
        text.collectMatches(finder, finder.indexIn(text.folded()), positions);
        ASSERT_FALSE(positions.empty()) << c.intent;
        EXPECT_EQ(text.replaceAt(positions, c.search.size(), c.replacement), c.caret) << c.intent;
        EXPECT_EQ(text.text(), c.result) << c.intent;
        EXPECT_EQ(text.folded(), foldCase(c.result)) << c.intent;
    }
}

// Surrogate halves that meet or part at the joints of a replacement are the one place where
// splicing folded pieces could differ from folding the result.
TEST(FoldedTextTest, TheFoldedCopyEqualsTheFoldOfTheTextAfterRandomReplacements)
{
    const QString alphabet = u"aAbB"_s + QChar(0xD801) + QChar(0xDC00) + QChar(0xDC28);
    QRandomGenerator random(4242);
    auto randomText = [&](int minLength, int maxLength) {
        QString text;
        const int length = minLength + random.bounded(maxLength - minLength + 1);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(int(alphabet.size())));
        return text;
    };
    std::vector<qsizetype> positions;
    for (int round = 0; round < 2000; ++round) {
        FoldedText text(randomText(0, 20));
        for (int step = 0; step < 4; ++step) {
            const QString search = randomText(1, 2);
            const TextSearch finder(foldCase(search));
            const qsizetype first = finder.indexIn(text.folded());
            if (first < 0)
                continue;
            text.collectMatches(finder, first, positions);
            text.replaceAt(positions, search.size(), randomText(0, 3));
            ASSERT_EQ(text.folded(), foldCase(text.text())) << text.text().toStdString();
        }
    }
}

} // namespace
} // namespace orvanto
