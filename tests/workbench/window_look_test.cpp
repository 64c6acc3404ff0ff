// What the window looks like in its visual style, and Qt's own texts in French.

#include "platform/memo.h"
#include "support/qt_printers.h"
#include "window_fixture.h"
#include "workbench/program_start.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// The visual style for one test; the application's look is put back afterwards.
class StyledWindow : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The application's style sheet and palette are shared by every test in the process, so
        // they are saved before the visual style changes them and put back in TearDown.
        m_sheet = app().styleSheet();
        m_palette = QApplication::palette();
        ASSERT_TRUE(selectVisualStyle(app(), kVisualStyleName, dialogs));
    }
    void TearDown() override
    {
        // The window is destroyed first, so the saved sheet and palette are restored with no test
        // window still alive.
        WindowFixture::TearDown();
        app().setStyleSheet(m_sheet);
        QApplication::setPalette(m_palette);
    }

    // The process must run a QApplication rather than a bare QCoreApplication, since qobject_cast
    // yields null otherwise.
    static QApplication &app() { return *qobject_cast<QApplication *>(QCoreApplication::instance()); }

private:
    QString m_sheet;
    QPalette m_palette;
};

// Dark pixels of text within a rectangle of an image.
int inkIn(const QImage &image, const QRect &area)
{
    // Counts pixels whose grey level is below 128; QRect's right() and bottom() are inclusive, so
    // a 10 by 2 rectangle at the origin scans 20 pixels.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

TEST_F(StyledWindow, APopUpsDefaultItemIsDrawnInBold)
{
    QMenu menu;
    // Both actions carry the same text, so any difference in ink comes only from the default
    // action's font.
    QAction *plain = menu.addAction(u"Sauver sous..."_s);
    QAction *byDefault = menu.addAction(u"Sauver sous..."_s);
    menu.setDefaultAction(byDefault);
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QImage image = menu.grab().toImage();
    const int plainInk = inkIn(image, menu.actionGeometry(plain));
    ASSERT_GT(plainInk, 0) << "no text drawn";
    // The bold item must show at least 10% more dark pixels; with plainInk 200 the integer
    // threshold is 220.
    EXPECT_GT(inkIn(image, menu.actionGeometry(byDefault)), plainInk * 11 / 10);
}

TEST_F(StyledWindow, TheQuestionMemoIsAFortyPixelStripInTheTooltipsColours)
{
    TForm1 &w = shownWindow();
    EXPECT_EQ(w.Memo_QUESTIONS->height(), 40);
    const QImage image = w.Memo_QUESTIONS->viewport()->grab().toImage();
    // Samples the viewport's centre pixel, read as the memo's background colour.
    const QColor background = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_EQ(background.name(), QApplication::palette().color(QPalette::ToolTipBase).name());
    // Also fails if ToolTipBase and Base are the same colour, so the first check cannot pass on an
    // ordinary text background.
    EXPECT_NE(background.name(), QApplication::palette().color(QPalette::Base).name());
}

// ---- Qt's own texts ---------------------------------------------------------------------------

QStringList buttonTexts(const QWidget &parent)
{
    QStringList texts;
    // findChildren searches recursively, so buttons nested inside the box are collected too.
    for (const QAbstractButton *button : parent.findChildren<QAbstractButton *>())
        texts.append(button->text());
    return texts;
}

TEST(QtFrenchTexts, TheSaveDialogAndTheLineEditsMenuReadInFrench)
{
    // The returned translator is owned by the caller and is null when no French catalogue was
    // found; only a build without the embedded catalogue may skip then.
    QTranslator *translator = installQtFrenchTranslation(*QCoreApplication::instance());
#ifdef ORVANTO_EMBEDS_QT_FRENCH
    // Embedded, the catalogue goes wherever the program is copied.
    ASSERT_NE(translator, nullptr);
    EXPECT_TRUE(translator->filePath().startsWith(u":/translations/"_s)) << translator->filePath().toStdString();
#else
    if (!translator)
        GTEST_SKIP() << "qtbase_fr.qm neither embedded nor installed";
#endif
    {
        QFileDialog dialog(nullptr, u"Sauver"_s);
        // Qt's own non-native dialog is needed, since only it has the lookInLabel child and Qt's
        // translated labels.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QLabel *lookIn = dialog.findChild<QLabel *>(u"lookInLabel"_s);
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text(), u"Voir dans :"_s);
        EXPECT_EQ(dialog.labelText(QFileDialog::FileName), u"&Nom de fichier :"_s);
        const QStringList buttons = buttonTexts(*dialog.findChild<QDialogButtonBox *>());
        EXPECT_TRUE(buttons.contains(u"&Enregistrer"_s)) << buttons.join(u", "_s).toStdString();
        EXPECT_TRUE(buttons.contains(u"Annuler"_s)) << buttons.join(u", "_s).toStdString();
    }
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction *action : menu->actions())
        items.append(action->text().section(u'\t', 0, 0));
    EXPECT_TRUE(items.contains(u"&Annuler"_s)) << items.join(u", "_s).toStdString();
    EXPECT_TRUE(items.contains(u"Co&uper"_s)) << items.join(u", "_s).toStdString();
    EXPECT_TRUE(items.contains(u"Co&ller"_s)) << items.join(u", "_s).toStdString();

    // The translator is removed and deleted, so later tests in the process see Qt's untranslated
    // texts.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace
} // namespace orvanto
