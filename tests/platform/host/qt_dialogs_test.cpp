#include "platform/host/qt_dialogs.h"

#include "support/qt_printers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

const QChar kBreakPoint(0x200B);

QString withoutBreakPoints(QString text)
{
    return text.remove(kBreakPoint);
}

TEST(BreakableText, LeavesOrdinaryTextAsItIs)
{
    for (const QString &text : {QString(), u"Fermer sans enregistrer ?"_s,
                                u"Impossible d'écrire le fichier \"/home/dr/orvanto/Externe.DICO\" : disque plein"_s,
                                u"Une ligne\r\n\r\nune autre\tet la fin"_s})
        EXPECT_EQ(breakableText(text), text);
}

TEST(BreakableText, BreaksLongRunsAfterSeparatorsAndInPiecesAndKeepsEveryCharacter)
{
    const QString longName = QString(245, u'A') + u"_INTERNE.OVX"_s;
    const QString path = u"/home/dr/orvanto/"_s + longName;
    const QString text = u"Impossible d'écrire le fichier \""_s + path + u"\" : nom trop long"_s;

    const QString shown = breakableText(text);

    EXPECT_EQ(withoutBreakPoints(shown), text) << "nothing but break points added";
    for (const QString &run : shown.split(u' ')) {
        for (const QString &piece : run.split(kBreakPoint))
            EXPECT_LE(piece.size(), 41) << piece.toStdString();
    }
    EXPECT_TRUE(shown.contains(u"home/"_s + kBreakPoint)) << "a break point after a folder separator";

    // A label that wraps shows the whole name within a box's width.
    QLabel label(shown);
    label.setWordWrap(true);
    label.setFixedWidth(400);
    const QFontMetrics metrics(label.font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, 400, 10000), Qt::TextWordWrap, shown);
    EXPECT_LE(needed.width(), 400);
}

TEST(BreakableText, NeverSplitsACharacterOfTwoUnits)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString run = emoji.repeated(60);
    const QString shown = breakableText(run);
    EXPECT_EQ(withoutBreakPoints(shown), run);
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        if (shown.at(i).isHighSurrogate()) {
            EXPECT_TRUE(shown.at(i + 1).isLowSurrogate()) << "at " << i;
        }
    }
}

} // namespace
} // namespace orvanto
