/*
 * Tests RichTextEditor's text, selection, search, key handling, file and stream transfers and
 * formatting, on fixtures that count the editor's onChange calls. The editor has a plain mode and
 * a rich mode. The mode decides whether a file is read and written as plain text, Windows-1252
 * unless a byte-order mark says otherwise, or as RTF, and a .txt name is always plain. Switching
 * the mode leaves the document and its look as they were. RichTextEditorFiles adds a temporary
 * folder and a KnownBytes object that every file load and save takes. RichTextEditorStreams adds a
 * second editor that receives saveToStream output through loadFromStream.
 */
#include "platform/commands/command_dispatcher.h"
#include "platform/files/known_bytes.h"
#include "platform/platform_error.h"
#include "platform/widgets/rich_text_editor.h"

#include "platform/rtf/rtf_test_support.h"
#include "support/scripted_dialogs.h"
#include "support/special_files.h"
#include "support/temp_folder.h"
#include "support/text_test_helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using orvanto::test::hexBytes;

namespace orvanto {
namespace {

class RichTextEditorTest : public ::testing::Test
{
protected:
    RichTextEditorTest()
        : dispatcher(dialogs)
        , editor(dispatcher)
    {
        // Counts every onChange call; tests reset the count to 0 just before the step they
        // measure.
        editor.onChange = [this] { ++changes; };
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    RichTextEditor editor;
    int changes = 0;
};

TEST_F(RichTextEditorTest, SettingTheTextRunsTheChangeHandlerOnlyWhenItDiffers)
{
    // CRLF and LF count as the same text, so the second setText leaves the count at 1; clearing an
    // editor that is already empty counts nothing either.
    editor.setText(u"ligne 1\r\nligne 2"_s);
    EXPECT_EQ(changes, 1);
    editor.setText(u"ligne 1\nligne 2"_s);
    EXPECT_EQ(changes, 1);
    editor.clearLines();
    EXPECT_EQ(changes, 2);
    editor.clearLines();
    EXPECT_EQ(changes, 2);
}

TEST_F(RichTextEditorTest, SwitchingTheModeIsNotAChange)
{
    editor.setText(u"abc"_s);
    changes = 0;
    // The mode only changes how content travels to files and streams, so neither switch counts as
    // a change and the text is untouched.
    editor.setPlainTextMode(false);
    editor.setPlainTextMode(true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(editor.text(), u"abc"_s);
}

TEST_F(RichTextEditorTest, TextKeepsNonBreakingSpacesAndJoinsLinesWithCrLf)
{
    editor.setText(u"Nom\u00a0: £[SG : nom]#\rAge"_s);
    // text() turns the lone CR into CRLF, while documentText() shows the document's own LF; the
    // non-breaking space survives both.
    EXPECT_EQ(editor.text(), u"Nom\u00a0: £[SG : nom]#\r\nAge"_s);
    EXPECT_EQ(editor.documentText(), u"Nom\u00a0: £[SG : nom]#\nAge"_s);
}

TEST_F(RichTextEditorTest, ReplacingTheSelectionLeavesTheCaretAfterTheNewText)
{
    editor.setText(u"avant abc après"_s);
    // Three characters from offset 6 select "abc".
    editor.setSelection(6, 3);
    EXPECT_EQ(editor.selText(), u"abc"_s);
    changes = 0;
    editor.replaceSelection(u"/* abc */"_s);
    EXPECT_EQ(editor.text(), u"avant /* abc */ après"_s);
    EXPECT_EQ(editor.selStart(), 15);
    EXPECT_EQ(editor.selLength(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(RichTextEditorTest, FindIsForwardCaseInsensitiveAndBoundedByItsRange)
{
    editor.setText(u"Nom nom NOM"_s);
    struct Case { const char *intent; int start; int length; int expected; };
    // In "Nom nom NOM" the words start at 0, 4 and 8. A match must lie wholly inside start to
    // start plus length, so the range 8 to 10 cannot hold the three letters that start at 8.
    const Case cases[] = {
        {"nominal: first match", 0, 11, 0},
        {"nominal: from inside the first word", 1, 10, 4},
        {"nominal: case ignored", 5, 6, 8},
        {"robustness: match crossing the end of the range", 8, 2, -1},
        {"robustness: empty range", 0, 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(editor.findText(u"nOm"_s, c.start, c.length), c.expected) << c.intent;
    // An empty needle finds nothing, even in a range that holds text.
    EXPECT_EQ(editor.findText(QString(), 0, 11), -1);
}

TEST_F(RichTextEditorTest, TypedTextRunsTheHandlerAsACommand)
{
    editor.show();
    editor.setFocus();
    // Each typed key runs as its own command, so two keys give two changes.
    QTest::keyClicks(&editor, u"ab"_s);
    EXPECT_EQ(changes, 2);
}

TEST_F(RichTextEditorTest, KeyHandlerCanSwallowAKey)
{
    QList<QChar> seen;
    // The handler gets each key by reference, and setting it to a null QChar swallows it; Escape
    // reaches the handler as character 27 but types nothing.
    editor.onKeyPress = [&](QChar &key) {
        seen.append(key);
        if (key == u'b')
            key = QChar();
    };
    editor.show();
    editor.setFocus();
    QTest::keyClicks(&editor, u"abc"_s);
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(editor.text(), u"ac"_s);
    EXPECT_EQ(seen, (QList<QChar>{u'a', u'b', u'c', QChar(27)}));
}

// ---- Files and streams in the editor's two modes ------------------------------------------

const QByteArray kBoldLetter = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}"
                               "\\b Gras\\b0  puis normal, \\'e9t\\'e9}";

// True as soon as one of the runs that test::runsOf gives for the document is bold.
bool anyBold(const QTextDocument &document)
{
    for (const test::Run &run : test::runsOf(document)) {
        if (run.bold)
            return true;
    }
    return false;
}

class RichTextEditorFiles : public RichTextEditorTest
{
protected:
    test::TempFolder folder;
    KnownBytes files;
};

struct SaveCase
{
    const char *intent;
    bool plainMode;
    const char *name;
    bool writesRtf;
};

TEST_F(RichTextEditorFiles, SavesPlainTextInPlainModeAndRtfInRichModeExceptTxtNames)
{
    // Only rich mode writes RTF, and even there a .txt name, in any letter case, gets plain text;
    // no other part of the name plays a role.
    const SaveCase cases[] = {
        {"nominal: plain mode writes plain text under a script name", true, "a.tramel", false},
        {"nominal: plain mode writes plain text under a letter name", true, "b.rtf", false},
        {"nominal: rich mode writes RTF under a script name", false, "c.TRAMEL", true},
        {"nominal: rich mode writes RTF under a letter name", false, "d.rtf", true},
        {"edge: rich mode writes plain text under a .txt name", false, "e.txt", false},
        {"edge: the .txt rule ignores letter case", false, "f.TxT", false},
    };
    // à and € both exist in Windows-1252, so plain writes give bytes E0 and 80 and return an empty
    // list, and the CRLF is written as it stands.
    editor.setText(u"Tension \u00e0 12\r\n€ fin"_s);
    for (const SaveCase &c : cases) {
        editor.setPlainTextMode(c.plainMode);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_TRUE(editor.saveToFile(folder.file(name), files).isEmpty()) << c.intent;
        const QByteArray written = folder.read(name);
        if (c.writesRtf) {
            EXPECT_TRUE(written.startsWith("{\\rtf1")) << c.intent;
        } else {
            EXPECT_EQ(hexBytes(written), hexBytes("Tension \xE0 12\r\n\x80 fin")) << c.intent;
        }
    }
}

TEST_F(RichTextEditorFiles, PlainWriteReportsWhatItHadToWriteAsQuestionMarks)
{
    // ő and → have no Windows-1252 byte, so each is written as "?" and returned in the order they
    // appear in the text.
    editor.setText(u"Dr Gergő → ok"_s);
    const QStringList unwritable = editor.saveToFile(folder.file(u"s.tramel"_s), files);
    EXPECT_EQ(unwritable, (QStringList{u"ő"_s, u"→"_s}));
    EXPECT_EQ(folder.read(u"s.tramel"_s), QByteArray("Dr Gerg? ? ok"));

    // RTF holds every character, so a rich write has nothing to report.
    editor.setPlainTextMode(false);
    EXPECT_TRUE(editor.saveToFile(folder.file(u"s.rtf"_s), files).isEmpty());
    editor.setText(QString());
    // Reading the rich file back gives the exact text, which shows that the RTF held both
    // characters.
    editor.loadFromFile(folder.file(u"s.rtf"_s), files);
    EXPECT_EQ(editor.text(), u"Dr Gergő → ok"_s);
}

TEST_F(RichTextEditorFiles, APlainWriteKeepsTheFileOnlyWhenItsTextHoldsWhatTheWriteLoses)
{
    // A letter holding "≥", shown rich, switched to plain text and saved over itself.
    const QByteArray letter = "{\\rtf1\\ansi {\\b Tension} \\u8805? 12}";
    // The letter is RTF holding "≥", which a plain write loses, so the save first copies the file
    // to lettre.rtf.bak, byte for byte.
    const QString path = folder.write(u"lettre.rtf"_s, letter);
    editor.setPlainTextMode(false);
    editor.loadFromFile(path, files);
    editor.setPlainTextMode(true);
    EXPECT_EQ(editor.saveToFile(path, files), QStringList{u"≥"_s});
    EXPECT_EQ(folder.read(u"lettre.rtf.bak"_s), letter);

    // A script it loaded that holds none of them: "≥" typed in goes as "?" without a copy.
    const QString script = folder.write(u"s.tramel"_s, "Tension 12");
    editor.loadFromFile(script, files);
    // The loaded script held no "≥", so the lossy write simply overwrites it with "?" in its
    // place.
    editor.setText(u"Tension ≥ 12"_s);
    EXPECT_EQ(editor.saveToFile(script, files), QStringList{u"≥"_s});
    EXPECT_EQ(folder.read(u"s.tramel"_s), QByteArray("Tension ? 12"));
    EXPECT_FALSE(folder.exists(u"s.tramel.bak"_s));

    // One whose text holds one (read by its UTF-8 mark) is kept.
    const QByteArray utf8 = "\xEF\xBB\xBF" "Tension \xE2\x89\xA5 12";
    const QString marked = folder.write(u"u.tramel"_s, utf8);
    editor.loadFromFile(marked, files);
    // This file, read through its UTF-8 mark, did hold "≥", so the lossy write keeps the original
    // as u.tramel.bak.
    EXPECT_EQ(editor.saveToFile(marked, files), QStringList{u"≥"_s});
    EXPECT_EQ(folder.read(u"u.tramel.bak"_s), utf8);
}

struct LoadCase
{
    const char *intent;
    bool plainMode;
    const char *name;
    QByteArray bytes;
    QString text;
    bool bold;
};

TEST_F(RichTextEditorFiles, LoadsAFileInTheEditorsMode)
{
    // Each case sets the mode and fills the editor with "avant", so that a load must replace it.
    // It then writes the bytes under the name and checks the text and whether any run is bold.
    const LoadCase cases[] = {
        {"nominal: rich mode shows RTF formatted", false, "lettre.rtf", kBoldLetter, u"Gras puis normal, été"_s, true},
        {"nominal: plain mode shows RTF as its markup", true, "lettre.rtf", kBoldLetter,
         QString::fromLatin1(kBoldLetter), false},
        {"nominal: plain mode reads Windows-1252 and every kind of line break", true, "s.tramel",
         "\xE9\r\n\x80\r\x9C\nfin", u"é\r\n€\r\nœ\r\nfin"_s, false},
        {"nominal: rich mode reads a file without RTF as plain text", false, "s.tramel", "\xE9 \\b x",
         u"é \\b x"_s, false},
        {"edge: rich mode reads a .txt name as plain text even when it holds RTF", false, "lettre.TXT", kBoldLetter,
         QString::fromLatin1(kBoldLetter), false},
        {"edge: a byte-order mark decides the plain text's encoding", false, "u.txt", "\xEF\xBB\xBF\xC5\x91",
         u"ő"_s, false},
        {"edge: an empty file empties the editor", true, "vide.tramel", "", QString(), false},
    };
    for (const LoadCase &c : cases) {
        editor.setPlainTextMode(c.plainMode);
        editor.setText(u"avant"_s);
        editor.loadFromFile(folder.write(QString::fromUtf8(c.name), c.bytes), files);
        EXPECT_EQ(editor.text(), c.text) << c.intent;
        EXPECT_EQ(anyBold(*editor.document()), c.bold) << c.intent;
    }
}

TEST_F(RichTextEditorFiles, LoadReportsOneChangeAndOnlyWhenTheTextDiffers)
{
    const QString path = folder.write(u"s.tramel"_s, "ligne 1\r\nligne 2");
    changes = 0;
    editor.loadFromFile(path, files);
    // Loading the same file again gives the same text, so no second change is counted.
    EXPECT_EQ(changes, 1);
    editor.loadFromFile(path, files);
    EXPECT_EQ(changes, 1);

    // Inside an edit made by the program, loads are reported once, at its end, and a load
    // that gives the same text again counts for nothing there either.
    editor.editFromCode([&] { editor.loadFromFile(path, files); });
    EXPECT_EQ(changes, 1);
    editor.editFromCode([&] {
        editor.loadFromFile(folder.write(u"t.tramel"_s, "autre"), files);
        editor.loadFromFile(folder.write(u"u.tramel"_s, "encore"), files);
    });
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(editor.text(), u"encore"_s);
}

TEST_F(RichTextEditorFiles, FailedLoadLeavesTheContentAsItWas)
{
    editor.setText(u"garde"_s);
    changes = 0;
    // A missing file and bytes that are invalid under their UTF-8 mark both throw PlatformError,
    // and neither alters the text or counts a change.
    EXPECT_THROW(editor.loadFromFile(folder.file(u"absent.tramel"_s), files), PlatformError);
    // Bytes that break the encoding their mark announces.
    EXPECT_THROW(editor.loadFromFile(folder.write(u"faux.txt"_s, "\xEF\xBB\xBF\x8E"), files), PlatformError);
    EXPECT_EQ(editor.text(), u"garde"_s);
    EXPECT_EQ(changes, 0);
}

// Pasted HTML names its pictures on the disk. A regular file, through a link too, is shown; a
// pipe or /dev/zero is a missing picture, and nothing waits on it or reads it.
TEST_F(RichTextEditorFiles, APastedPictureIsReadOnlyFromARegularFile)
{
    // A 3 by 2 picture saved as PNG; its size is what a shown picture must report.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = folder.file(u"image.png"_s);
    ASSERT_TRUE(picture.save(png));
    const QString pipe = test::makePipe(folder.file(u"tube"_s));
    struct Row
    {
        const char *intent;
        QString path;
        QSize shown;
    };
    const Row rows[] = {
        {"nominal: a picture through a link", test::makeLink(folder.file(u"lien.png"_s), png), QSize(3, 2)},
        {"robustness: a link to a named pipe", test::makeLink(folder.file(u"tube.png"_s), pipe), QSize()},
        {"robustness: a link to /dev/zero", test::makeLink(folder.file(u"zero.png"_s), test::endlessDevice()),
         QSize()},
    };
    editor.setPlainTextMode(false);
    for (const Row &row : rows) {
        if (row.path.isEmpty())
            continue; // the host has no such entry
        const QUrl address = QUrl::fromLocalFile(row.path);
        auto *data = new QMimeData;
        data->setHtml(u"<p>x<img src=\"%1\"></p>"_s.arg(address.toString()));
        QGuiApplication::clipboard()->setMimeData(data);
        editor.clear();
        // The release object is set up before paste and queried after it, so the check can tell
        // whether paste was left waiting on the pipe.
        const test::PipeRelease release(pipe);
        editor.paste();
        // The picture is looked up in the document's resources under the same URL that the pasted
        // HTML named.
        const QVariant resource = editor.document()->resource(QTextDocument::ImageResource, address);
        EXPECT_FALSE(release.releasedAReader()) << row.intent << ": waited on the pipe";
        // A missing picture has no size.
        const QSize shown = resource.value<QPixmap>().size();
        // Every empty size is turned into QSize(), so a null pixmap and a zero-sized one both
        // match the expected value for a missing picture.
        EXPECT_EQ(shown.isEmpty() ? QSize() : shown, row.shown) << row.intent;
    }
}

TEST_F(RichTextEditorFiles, SwitchingTheModeKeepsTheLookAndChangesOnlyHowTheContentTravels)
{
    editor.setPlainTextMode(false);
    editor.loadFromFile(folder.write(u"lettre.rtf"_s, kBoldLetter), files);
    changes = 0;
    // The bold text stays in the document in plain mode; only the format of saveToStream follows
    // the mode.
    editor.setPlainTextMode(true);
    EXPECT_TRUE(anyBold(*editor.document()));
    EXPECT_EQ(editor.saveToStream().format, EditorStream::Format::PlainText);
    editor.setPlainTextMode(false);
    EXPECT_TRUE(anyBold(*editor.document()));
    EXPECT_EQ(editor.saveToStream().format, EditorStream::Format::Rtf);
    EXPECT_EQ(changes, 0);
}

// A plain editor that showed a letter, with the caret in its bold dark blue text, shows plain
// text later put into it in its own format, as a plain editor that never showed a letter does.
TEST_F(RichTextEditorFiles, PlainTextAfterALetterTakesTheEditorsOwnFormat)
{
    // Arial at 16 points (fs32 counts half-points), bold, in colour 1 of the colour table.
    const QByteArray letter = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue128;}"
                              "\\f0\\fs32\\b\\cf1 Madame, Monsieur\\par}";
    const QString script = u"£[SG : nom]#\r\n<AGE>"_s;
    // fresh never showed a letter, so its runs for the same script are the reference that each
    // route must match.
    RichTextEditor fresh(dispatcher);
    fresh.setText(script);
    struct Route { const char *intent; std::function<void()> put; };
    const Route routes[] = {
        {"nominal: a plain file loaded", [&] {
             editor.loadFromFile(folder.write(u"s.tramel"_s, "\xA3[SG : nom]#\r\n<AGE>"), files);
         }},
        {"nominal: plain text translated or copied in (a stream)", [&] {
             // A plain-text stream carrying the script, with its third field empty.
             editor.loadFromStream(EditorStream{EditorStream::Format::PlainText, script, {}});
         }},
        {"nominal: a text pasted by a command", [&] { editor.setText(script); }},
        {"edge: the editor emptied, then typed in", [&] {
             editor.clearLines();
             editor.setFocus();
             QTest::keyClicks(&editor, u"£[SG : nom]#"_s);
             QTest::keyClick(&editor, Qt::Key_Return);
             QTest::keyClicks(&editor, u"<AGE>"_s);
         }},
    };
    editor.show();
    for (const Route &route : routes) {
        editor.setPlainTextMode(false);
        editor.loadFromFile(folder.write(u"lettre.rtf"_s, letter), files);
        ASSERT_TRUE(anyBold(*editor.document())) << route.intent;
        // The caret at offset 3 sits inside the letter's formatted text, so the format at the
        // caret is the letter's.
        editor.setSelection(3, 0);
        editor.setPlainTextMode(true);

        route.put();

        EXPECT_EQ(editor.text(), script) << route.intent;
        // Comparing the runs of both documents checks the formatting as well as the text.
        EXPECT_EQ(test::runsOf(*editor.document()), test::runsOf(*fresh.document())) << route.intent;
    }
}

// ---- Whole-content streams between two editors ---------------------------------------------

class RichTextEditorStreams : public RichTextEditorFiles
{
protected:
    RichTextEditorStreams()
        : target(dispatcher)
    {
        target.onChange = [this] { ++targetChanges; };
    }

    RichTextEditor target;
    int targetChanges = 0;
};

TEST_F(RichTextEditorStreams, PlainIntoPlainKeepsEveryCharacter)
{
    // Beyond Windows-1252 too: a plain copy never goes through the code page.
    editor.setText(u"Gergő → £[SG : nom]#\r\n\r\n😀 fin"_s);
    // A plain editor's stream carries the text itself, so characters outside Windows-1252, the
    // emoji included, arrive unchanged, and the target counts one change.
    target.loadFromStream(editor.saveToStream());
    EXPECT_EQ(target.text(), editor.text());
    EXPECT_EQ(targetChanges, 1);
}

TEST_F(RichTextEditorStreams, RichIntoPlainShowsTheMarkup)
{
    editor.setPlainTextMode(false);
    editor.setText(u"été"_s);
    target.loadFromStream(editor.saveToStream());
    // A rich source sends RTF, and a plain target shows that markup as text, with é written as
    // \'e9.
    EXPECT_TRUE(target.text().startsWith(u"{\\rtf1"_s)) << target.text().toStdString();
    EXPECT_TRUE(target.text().contains(u"\\'e9t\\'e9"_s)) << target.text().toStdString();
}

TEST_F(RichTextEditorStreams, RichIntoRichKeepsTheFormatting)
{
    editor.setPlainTextMode(false);
    target.setPlainTextMode(false);
    editor.loadFromFile(folder.write(u"lettre.rtf"_s, kBoldLetter), files);
    target.loadFromStream(editor.saveToStream());
    EXPECT_EQ(target.text(), u"Gras puis normal, été"_s);
    // The runs are compared one by one, so bold and the rest of the formatting survive the stream.
    EXPECT_EQ(test::runsOf(*target.document()), test::runsOf(*editor.document()));
}

TEST_F(RichTextEditorStreams, PlainIntoRichIsPlainTextUnlessItIsRtfMarkup)
{
    target.setPlainTextMode(false);
    editor.setText(u"{pas du RTF}\r\nœ"_s);
    // Plain text that merely starts with a brace is not RTF, so the rich target shows it as
    // written.
    target.loadFromStream(editor.saveToStream());
    EXPECT_EQ(target.text(), u"{pas du RTF}\r\nœ"_s);

    // Markup shown by a plain editor comes back formatted in a rich one.
    editor.setText(QString::fromLatin1(kBoldLetter));
    // The same markup, now sent as plain text, is recognised as RTF and shown formatted.
    target.loadFromStream(editor.saveToStream());
    EXPECT_EQ(target.text(), u"Gras puis normal, été"_s);
    EXPECT_TRUE(anyBold(*target.document()));
}

} // namespace
} // namespace orvanto
