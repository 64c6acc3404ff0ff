/*
 * Test helpers that read RTF into a fresh QTextDocument and reduce documents to comparable
 * snapshots. runsOf gives character runs with same-looking fragments joined, and blocksOf gives
 * one layout record per paragraph. The PrintTo overloads let GoogleTest show these records in
 * failure messages. fixture and fuzzCorpus load files from the source tree, found relative to this
 * source file.
 */
#include "rtf_test_support.h"

#include "platform/files/file_io.h"
#include "platform/rtf/rtf.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>

#include <cmath>

using namespace Qt::StringLiterals;

namespace orvanto::test {

std::unique_ptr<QTextDocument> readRtfDocument(const QByteArray &rtf)
{
    // Each call gets its own document, owned by the caller.
    auto document = std::make_unique<QTextDocument>();
    readRtf(rtf, *document);
    return document;
}

void PrintTo(const Run &run, std::ostream *os)
{
    *os << '"' << run.text.toStdString() << "\" b" << run.bold << " i" << run.italic << " u" << run.underline
        << " s" << run.strike << ' ' << run.points << "pt " << run.family.toStdString() << " fg "
        << run.foreground.name().toStdString() << " bg " << run.background.name().toStdString() << " v"
        << run.vertical << ' ' << run.href.toStdString();
}

std::vector<Run> runsOf(const QTextDocument &document)
{
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            Run run;
            run.text = fragment.text();
            // Any weight from DemiBold up counts as bold, so DemiBold and Bold compare equal.
            run.bold = f.fontWeight() >= QFont::DemiBold;
            run.italic = f.fontItalic();
            run.underline = f.fontUnderline();
            run.strike = f.fontStrikeOut();
            run.points = f.fontPointSize();
            const QStringList families = f.fontFamilies().toStringList();
            run.family = families.isEmpty() ? QString() : families.front();
            // Colours come only from brushes that have a style; otherwise the default invalid
            // QColor stays, so a missing brush and NoBrush compare alike.
            if (f.foreground().style() != Qt::NoBrush)
                run.foreground = f.foreground().color();
            if (f.background().style() != Qt::NoBrush)
                run.background = f.background().color();
            run.vertical = int(f.verticalAlignment());
            run.href = f.anchorHref();
            // probe is the new run with the last run's text, so equality means only the text
            // differs and the two are merged; fragments "a" and "b", both bold, give one run "ab".
            Run probe = run;
            if (!runs.empty()) {
                probe.text = runs.back().text;
                if (probe == runs.back()) {
                    runs.back().text += run.text;
                    continue;
                }
            }
            runs.push_back(run);
        }
        // Each block adds a line break to the last run so far, even an empty block whose last run
        // belongs to an earlier block; "x", an empty block and "y", all alike, give one run
        // "x\n\ny\n". Empty blocks before any text add nothing.
        if (!runs.empty())
            runs.back().text += u'\n';
    }
    return runs;
}

void PrintTo(const BlockShape &shape, std::ostream *os)
{
    *os << '"' << shape.text.toStdString() << "\" align " << shape.alignment << " margins " << shape.left << '/'
        << shape.right << '/' << shape.indent << '/' << shape.top << '/' << shape.bottom << " list "
        << shape.listStyle << '@' << shape.listIndent << (shape.inTable ? " in table" : "")
        << (shape.pageBreakBefore ? " page break" : "");
}

std::vector<BlockShape> blocksOf(const QTextDocument &document)
{
    std::vector<BlockShape> shapes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat f = block.blockFormat();
        BlockShape shape;
        shape.text = block.text();
        // Vertical alignment bits are masked off; only horizontal alignment counts.
        shape.alignment = int(f.alignment() & Qt::AlignHorizontal_Mask);
        // Margins are rounded to whole units, so 9.4 and 9.0 compare equal.
        shape.left = int(std::lround(f.leftMargin()));
        shape.right = int(std::lround(f.rightMargin()));
        shape.indent = int(std::lround(f.textIndent()));
        shape.top = int(std::lround(f.topMargin()));
        shape.bottom = int(std::lround(f.bottomMargin()));
        if (const QTextList *list = block.textList()) {
            shape.listStyle = int(list->format().style());
            shape.listIndent = list->format().indent();
        }
        // A cursor at the block tells whether any table encloses it.
        shape.inTable = QTextCursor(block).currentTable() != nullptr;
        shape.pageBreakBefore = f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        shapes.push_back(shape);
    }
    return shapes;
}

namespace {

// The fixtures and the fuzz corpus sit in the source tree, whatever the build folder.
QDir sourceFolder(const QString &relative)
{
    // __FILE__ names this source file, so relative paths start from its folder,
    // tests/platform/rtf.
    const QDir here = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
    return QDir(here.absoluteFilePath(relative));
}

} // namespace

QByteArray fixture(const QString &name)
{
    // Two levels up from this folder, then fixtures/rtf.
    return readWholeFile(sourceFolder(u"../../fixtures/rtf"_s).absoluteFilePath(name));
}

std::vector<std::pair<QString, QByteArray>> fuzzCorpus()
{
    const QDir corpus = sourceFolder(u"../../../fuzz/corpus/rtf_reader_fuzz"_s);
    std::vector<std::pair<QString, QByteArray>> inputs;
    // Only plain files, sorted by name, so every run sees the inputs in the same order.
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name))
        inputs.emplace_back(name, readWholeFile(corpus.absoluteFilePath(name)));
    return inputs;
}

} // namespace orvanto::test
