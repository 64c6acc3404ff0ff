// What the translation notice keeps of a long text.

#include "platform/host/qt_dialogs.h"
#include "platform/host/window_notice.h"
#include "support/case_names.h"

#include <QSystemTrayIcon>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// A translation's list of pairs, as long as the count asks.
QString pairList(int pairs)
{
    QString list;
    for (int i = 0; i < pairs; ++i)
        list += u"<PRENOM_%1> => \u00a3[SG : pr\u00e9nom %1]#\r\n"_s.arg(i);
    return list;
}

struct CutCase
{
    const char *intent;
    QString text;
    QString expected;
};

void PrintTo(const CutCase &c, std::ostream *out)
{
    *out << c.intent;
}

class BalloonTextCut : public testing::TestWithParam<CutCase>
{
};

TEST_P(BalloonTextCut, KeepsWholeLinesAndSaysThatMoreWasLeftOut)
{
    const CutCase &c = GetParam();
    const QString shown = balloonText(c.text);
    EXPECT_EQ(shown, c.expected);
    EXPECT_LE(shown.size(), 255);
}

// 255 characters: a line of 253 and its line break.
const QString kFull = QString(253, u'x') + u"\r\n"_s;
// Each pair line here is 33 characters long: seven fit in 254, the eighth does not.
const QString kEightPairs = pairList(8);

INSTANTIATE_TEST_SUITE_P(
    Table, BalloonTextCut,
    testing::Values(
        CutCase{"nominal: a short list is shown whole", pairList(3), pairList(3)},
        CutCase{"edge: 255 characters are shown whole", kFull, kFull},
        CutCase{"nominal: a long list stops after its last whole pair, then a line with the mark", pairList(19),
                pairList(7) + u"…"_s},
        CutCase{"edge: the pair that does not fit whole is left out whole", kEightPairs,
                pairList(7) + u"…"_s},
        CutCase{"robustness: one line longer than the notice is cut within it", QString(300, u'a'),
                QString(254, u'a') + u"…"_s},
        CutCase{"robustness: a character made of two halves is never split", QString(253, u'a') + u"\U0001F600b"_s,
                QString(253, u'a') + u"…"_s}),
    test::IntentName{});

TEST(BalloonText, PairLinesAreAsLongAsTheTableAssumes)
{
    ASSERT_EQ(pairList(1).size(), 33);
    ASSERT_GT(pairList(8).size(), 254);
    ASSERT_LE(pairList(7).size() + 1, 255);
}

// Without a system tray, the notice in the window carries the same cut text.
TEST(BalloonText, TheNoticeInTheWindowShowsTheCutText)
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    QtDialogs dialogs;
    dialogs.setWindow(&window);

    dialogs.balloon(u"19 REMPLACEMENT(S)"_s, pairList(19));

    const WindowNotice *notice = window.findChild<WindowNotice *>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), pairList(7) + u"…"_s);
    EXPECT_EQ(notice->title(), u"19 REMPLACEMENT(S)"_s);
}

} // namespace
} // namespace orvanto
