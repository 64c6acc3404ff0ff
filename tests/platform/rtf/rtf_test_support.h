#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace orvanto::test {

// A document read from RTF.
std::unique_ptr<QTextDocument> readRtfDocument(const QByteArray &rtf);

// The formatting a reader of the letter sees on a stretch of text; adjacent fragments that
// look the same are joined, so two documents compare by what they show.
struct Run
{
    QString text;
    bool bold = false, italic = false, underline = false, strike = false;
    double points = 0;
    QString family;
    QColor foreground, background;
    int vertical = 0;
    QString href;
    bool operator==(const Run &) const = default;
};
void PrintTo(const Run &run, std::ostream *os);
std::vector<Run> runsOf(const QTextDocument &document);

// A paragraph's layout as shown: alignment, margins, list and table membership.
struct BlockShape
{
    QString text;
    int alignment = 0;
    int left = 0, right = 0, indent = 0, top = 0, bottom = 0;
    int listStyle = 0;
    int listIndent = 0;
    bool inTable = false;
    bool pageBreakBefore = false;
    bool operator==(const BlockShape &) const = default;
};
void PrintTo(const BlockShape &shape, std::ostream *os);
std::vector<BlockShape> blocksOf(const QTextDocument &document);

// A file of tests/fixtures/rtf.
QByteArray fixture(const QString &name);

// The seed inputs of the RTF fuzz target, by file name: every input it once found at fault.
std::vector<std::pair<QString, QByteArray>> fuzzCorpus();

} // namespace orvanto::test
