/*
 * Checks breakableText, which puts zero-width spaces into long unbroken runs so that a wrapping
 * label can break them, and the QtDialogs boxes that show such text. takeFromBox drives a modal
 * box from a zero-delay timer and reads what is shown, what a drag selects and what both copy
 * paths put on the clipboard. The boxes must copy the original text, without the inserted break
 * points.
 */
#include "platform/host/qt_dialogs.h"

#include "support/qt_printers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// U+200B, the zero-width space that breakableText inserts and that withoutBreakPoints removes.
const QChar kBreakPoint(0x200B);

QString withoutBreakPoints(QString text)
{
    return text.remove(kBreakPoint);
}

TEST(BreakableText, LeavesOrdinaryTextAsItIs)
{
    // An empty string, a short sentence, a message with a path, and CRLF and tab text all come
    // back unchanged, since none holds a run long enough to break.
    for (const QString &text : {QString(), u"Fermer sans enregistrer ?"_s,
                                u"Impossible d'écrire le fichier \"/home/dr/orvanto/Externe.DICO\" : disque plein"_s,
                                u"Une ligne\r\n\r\nune autre\tet la fin"_s})
        EXPECT_EQ(breakableText(text), text);
}

TEST(BreakableText, BreaksLongRunsAfterSeparatorsAndInPiecesAndKeepsEveryCharacter)
{
    // 245 letters plus 12 more make one 257-character run after the last slash.
    const QString longName = QString(245, u'A') + u"_INTERNE.OVX"_s;
    const QString path = u"/home/dr/orvanto/"_s + longName;
    const QString text = u"Impossible d'écrire le fichier \""_s + path + u"\" : nom trop long"_s;

    const QString shown = breakableText(text);

    EXPECT_EQ(withoutBreakPoints(shown), text) << "nothing but break points added";
    // The text is split at blanks, then at break points. No piece may exceed 41 characters.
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
    // Asks the font how wide the wrapped text needs to be within 400 pixels.
    const QRect needed = metrics.boundingRect(QRect(0, 0, 400, 10000), Qt::TextWordWrap, shown);
    EXPECT_LE(needed.width(), 400);
}

TEST(BreakableText, NeverSplitsACharacterOfTwoUnits)
{
    // One character made of two UTF-16 units. Sixty of them make a 120-unit run with no blank,
    // long enough to be broken.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString run = emoji.repeated(60);
    const QString shown = breakableText(run);
    EXPECT_EQ(withoutBreakPoints(shown), run);
    // A break point between a high and a low surrogate would leave the high one followed by
    // U+200B.
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        if (shown.at(i).isHighSurrogate()) {
            EXPECT_TRUE(shown.at(i + 1).isLowSurrogate()) << "at " << i;
        }
    }
}

// ---- What the user copies from a box -----------------------------------------------------------

// What the user could take from the box the command shows: what a drag over its text selects,
// then what Ctrl+C and the box's "Copier" put on the clipboard.
struct TakenFromBox
{
    QString shown;
    QString selected;
    QString copiedWithKeys;
    QString copiedWithMenu;
};

// The timer is queued before showBox. The box's own event loop then runs takeThenClose while the
// box is open.
TakenFromBox takeFromBox(const std::function<void()> &showBox)
{
    TakenFromBox taken;
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto takeThenClose = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no box shown";
            return;
        }
        // Runs on every return from the lambda and clicks OK, so showBox returns even when a check
        // fails.
        const auto close = qScopeGuard([box] { box->button(QMessageBox::Ok)->click(); });
        box->activateWindow();
        if (!QTest::qWaitForWindowActive(box))
            ADD_FAILURE() << "the box never became the active window";
        auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
        if (!label) {
            ADD_FAILURE() << "no text in the box";
            return;
        }
        taken.shown = label->text();

        // Drags across the middle half of the label's height, from near its left edge to near its
        // right edge.
        const QPoint start(2, label->height() / 4);
        const QPoint end(label->width() - 2, label->height() * 3 / 4);
        QTest::mousePress(label, Qt::LeftButton, {}, start);
        QTest::mouseMove(label, end);
        QTest::mouseRelease(label, Qt::LeftButton, {}, end);
        taken.selected = label->selectedText();

        // The clipboard is emptied before each copy, so a copy that does nothing reads as empty
        // rather than as the previous text.
        clipboard->clear();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C, Qt::ControlModifier);
        taken.copiedWithKeys = clipboard->text();

        clipboard->clear();
        // The copy action is found by its visible text and triggered directly.
        for (QAction *action : box->actions()) {
            if (action->text() == u"Copier"_s)
                action->trigger();
        }
        taken.copiedWithMenu = clipboard->text();
    };
    QTimer::singleShot(0, takeThenClose);
    showBox();
    return taken;
}

TEST(MessageBoxCopy, GivesTheTextAsGivenWithoutTheBreakPointsThatWrapIt)
{
    // A name with a no-break space and a zero-width space of its own: the copy holds exactly
    // these, and none of the box's.
    const QString name = u"Dr\u00A0Dupont\u200B_"_s + QString(90, u'A') + u".DICO"_s;
    const QString text = u"Impossible de lire le fichier \"/home/dr/orvanto/dictionnaires/"_s + name
                         + u"\" : c'est un tube nommé (FIFO), pas un fichier ordinaire"_s;
    QWidget window;
    window.resize(640, 480);
    window.show();
    QtDialogs dialogs;
    dialogs.setWindow(&window);

    // Runs the same checks on the plain message and on the OK/Cancel question.
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question ? "question" : "message");
        const TakenFromBox taken = takeFromBox([&] {
            if (question)
                dialogs.askOkCancel(MessageKind::Warning, text);
            else
                dialogs.showMessage(MessageKind::Warning, text);
        });
        EXPECT_EQ(taken.shown, breakableText(text)) << "the box still wraps the long name";
        EXPECT_NE(taken.shown, text);
        EXPECT_EQ(taken.selected, QString()) << "nothing of the shown text can be selected";
        EXPECT_EQ(taken.copiedWithKeys, text);
        EXPECT_EQ(taken.copiedWithMenu, text);
    }
}

} // namespace
} // namespace orvanto
