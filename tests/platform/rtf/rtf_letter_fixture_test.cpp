/*
 * Checks that a letter saved by a word processor, read from the lettre.rtf fixture, comes out
 * right and survives a save and a reopen. SetUp reads the fixture afresh for each test, and every
 * test works on that document. The first test compares it word by word with a plain-text export of
 * the same letter. The second checks chosen runs and blocks, the letter's one table and its one
 * picture. The third writes the document with writeRtf, reads the bytes back and expects the same
 * text, runs, blocks, table shape and picture, plus page and header settings that only the written
 * bytes show.
 */
#include "platform/rtf/rtf.h"
#include "platform/rtf/rtf_format.h"

#include "rtf_test_support.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Lines with their words only: the plain-text export writes list labels and spaces of its own
// and nothing for a picture.
QStringList wordsByLine(QString text)
{
    // The object replacement character stands for a picture in the document's text, and a
    // byte-order mark character may sit in either text; both are removed wherever they appear, so
    // only words are compared.
    text.remove(QChar(QChar::ObjectReplacementCharacter));
    text.remove(QChar(0xFEFF));
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        // A leading bullet is the export's own list label; dropping it and then simplifying also
        // collapses the tab or spaces after it, so "• aspirine" and "aspirine" compare equal.
        if (line.startsWith(u'•'))
            line = line.mid(1);
        line = line.simplified();
        // Blank lines are dropped, so the two sides need not agree on empty paragraphs.
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

class RtfLetterFromWordProcessor : public ::testing::Test
{
protected:
    void SetUp() override { m_document = test::readRtfDocument(test::fixture(u"lettre.rtf"_s)); }

    static QTextTable *table(QTextDocument &document)
    {
        // Walks blocks in document order and returns the first table met, or nullptr if no block
        // lies in a table; the tests expect the letter to hold only one.
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
            if (QTextTable *t = QTextCursor(b).currentTable())
                return t;
        }
        return nullptr;
    }

    static std::vector<QTextImageFormat> images(const QTextDocument &document)
    {
        std::vector<QTextImageFormat> found;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                // Each image fragment is counted once, whatever its length.
                if (it.fragment().charFormat().isImageFormat())
                    found.push_back(it.fragment().charFormat().toImageFormat());
            }
        }
        return found;
    }

    std::unique_ptr<QTextDocument> m_document;
};

TEST_F(RtfLetterFromWordProcessor, OpensWithTheTextOfThePlainTextExportInTheSameOrder)
{
    const QString exported = QString::fromUtf8(test::fixture(u"lettre.txt"_s));
    EXPECT_EQ(wordsByLine(m_document->toPlainText()), wordsByLine(exported));
}

TEST_F(RtfLetterFromWordProcessor, OpensWithItsFormattingTableListAndPicture)
{
    const auto runs = test::runsOf(*m_document);
    auto run = [&](const QString &text) {
        // Takes the first run whose text starts with the prefix; when none matches, a default Run
        // is returned so the expectations below fail instead of dereferencing end.
        const auto it = std::find_if(runs.begin(), runs.end(), [&](const test::Run &r) { return r.text.startsWith(text); });
        return it == runs.end() ? test::Run{} : *it;
    };
    EXPECT_TRUE(run(u"Antécédents"_s).bold);
    EXPECT_EQ(run(u"allergie"_s).foreground, QColor(0xc0, 0, 0));
    EXPECT_TRUE(run(u"depuis l’été"_s).italic);
    EXPECT_EQ(run(u"Compte rendu"_s).points, 16);
    EXPECT_EQ(run(u"Compte rendu"_s).family, u"Liberation Sans"_s);

    const auto blocks = test::blocksOf(*m_document);
    EXPECT_EQ(blocks.front().alignment, int(Qt::AlignRight));
    const auto item = std::find_if(blocks.begin(), blocks.end(), [](const test::BlockShape &b) {
        return b.text.startsWith(u"aspirine"_s);
    });
    ASSERT_NE(item, blocks.end());
    EXPECT_EQ(item->listStyle, int(QTextListFormat::ListDisc));

    QTextTable *posology = table(*m_document);
    ASSERT_NE(posology, nullptr);
    EXPECT_EQ(posology->rows(), 3);
    EXPECT_EQ(posology->columns(), 2);
    // Indices are zero-based: row 2, column 1 is the second cell of the third and last row.
    EXPECT_EQ(posology->cellAt(2, 1).firstCursorPosition().block().text(), u"2,5 mg le soir"_s);

    const auto pictures = images(*m_document);
    ASSERT_EQ(pictures.size(), 1u);
    // The image format's name is the URL under which the reader stored the decoded picture as a
    // document resource.
    const QVariant image = m_document->resource(QTextDocument::ImageResource, QUrl(pictures[0].name()));
    EXPECT_EQ(image.value<QImage>().size(), QSize(24, 16)) << "the PNG drawn in the letter is shown";
}

TEST_F(RtfLetterFromWordProcessor, SavedAndReopenedKeepsTextFormattingTablePictureAndHeader)
{
    const QByteArray saved = writeRtf(*m_document);
    const auto reopened = test::readRtfDocument(saved);
    EXPECT_EQ(reopened->toPlainText(), m_document->toPlainText());
    // Runs and blocks compare with the equality of test::Run and test::BlockShape, so every
    // attribute they hold must survive the round trip.
    EXPECT_EQ(test::runsOf(*reopened), test::runsOf(*m_document));
    EXPECT_EQ(test::blocksOf(*reopened), test::blocksOf(*m_document));
    QTextTable *posology = table(*reopened);
    ASSERT_NE(posology, nullptr);
    EXPECT_EQ(posology->rows(), 3);
    EXPECT_EQ(posology->columns(), 2);
    const auto pictures = images(*reopened);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(reopened->resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>().size(),
              QSize(24, 16));
    // Header, footer and paper width are not part of the document's text, so only the saved bytes
    // can show that they were written back.
    EXPECT_TRUE(saved.contains("{\\header")) << "the header is written back";
    EXPECT_TRUE(saved.contains("{\\footer"));
    EXPECT_TRUE(saved.contains("Document confidentiel : secret m\\u233\\'e9dical"));
    EXPECT_TRUE(saved.contains("\\paperw11906"));
}

} // namespace
} // namespace orvanto
