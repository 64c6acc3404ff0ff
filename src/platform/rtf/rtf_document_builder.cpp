/*
 * Builds a QTextDocument from the reader's resolved paragraphs and tables by appending them at the
 * end through one cursor. addParagraph and addTable both move that cursor to End first, and
 * placeParagraph is shared with table cells, which pass a cursor of their own. m_reuseBlock
 * carries between calls: it is true at the start and after a table, and false after any paragraph,
 * so an empty waiting block is filled rather than left blank. List items are collected per listKey
 * in m_lists and split into Qt lists of at most kMaxListItems, tied together by a ListGroup
 * property.
 */
#include "platform/rtf/rtf_document_builder.h"

#include "platform/rtf/rtf_format.h"

#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <atomic>

namespace orvanto::rtf {

// The cursor starts at the document's beginning; with m_reuseBlock initially true, the first
// paragraph fills the document's initial empty block instead of following a blank line.
DocumentBuilder::DocumentBuilder(QTextDocument &document)
    : m_cursor(&document)
{
}

void DocumentBuilder::addParagraph(const Paragraph &paragraph)
{
    m_cursor.movePosition(QTextCursor::End);
    placeParagraph(m_cursor, m_reuseBlock, paragraph);
    // Any block after this paragraph must be a new one, since this paragraph now occupies the
    // current block.
    m_reuseBlock = false;
}

void DocumentBuilder::placeParagraph(QTextCursor &cursor, bool reuseBlock, const Paragraph &paragraph)
{
    // Reusing sets the formats on the existing empty block; inserting a block there would leave
    // that empty block behind as a stray blank paragraph.
    if (reuseBlock) {
        cursor.setBlockFormat(paragraph.blockFormat);
        cursor.setBlockCharFormat(paragraph.markFormat);
    } else {
        cursor.insertBlock(paragraph.blockFormat, paragraph.markFormat);
    }
    for (const Piece &piece : paragraph.pieces) {
        if (piece.image)
            cursor.insertImage(piece.format.toImageFormat());
        else
            cursor.insertText(piece.text, piece.format);
    }
    // Done after the text so that cursor.block() is this paragraph's block; listKey 0 marks a
    // paragraph that is not a list item.
    if (paragraph.listKey != 0)
        addToList(cursor, paragraph);
    // The mark format again: inserting text moves the cursor's format, not the block's.
    cursor.setCharFormat(paragraph.markFormat);
}

void DocumentBuilder::addToList(QTextCursor &cursor, const Paragraph &paragraph)
{
    // operator[] creates a default run for a new key: no list, zero items, no group.
    ListRun &run = m_lists[paragraph.listKey];
    // An item joins the current Qt list while that list exists and has fewer than kMaxListItems
    // items, so the 1000th item joins and the 1001st starts a new list. A null QPointer, meaning
    // Qt deleted the list, also falls through to start a new one.
    if (run.list && run.items < kMaxListItems) {
        run.list->add(cursor.block());
        ++run.items;
        return;
    }
    QTextListFormat format = paragraph.listFormat;
    // The group is assigned only when a second Qt list is about to start, and is set on the first
    // list too, so a list that never splits carries no ListGroup.
    if (run.list && run.group == 0) {
        // Unique in the process, so that a list pasted from another letter never joins it.
        static std::atomic<qint64> groups{0};
        // Pre-increment on a shared atomic counter gives each group a distinct nonzero id, even
        // across builders on different threads.
        run.group = ++groups;
        QTextListFormat first = run.list->format();
        first.setProperty(ListGroup, run.group);
        run.list->setFormat(first);
    }
    if (run.group != 0)
        format.setProperty(ListGroup, run.group);
    // createList makes the cursor's block the first item of the new list, so the count restarts at
    // 1.
    run.list = cursor.createList(format);
    run.items = 1;
}

void DocumentBuilder::addTable(const Table &table)
{
    // An empty table inserts nothing and leaves m_reuseBlock as it was.
    if (table.rows.empty() || table.columns <= 0)
        return;
    m_cursor.movePosition(QTextCursor::End);
    QTextTableFormat format;
    format.setCellSpacing(0);
    format.setCellPadding(table.cellPadding);
    format.setBorderCollapse(true);
    if (table.borders) {
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    } else {
        format.setBorder(0);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    }
    // Widths apply only when there is exactly one per column; otherwise Qt lays out the columns
    // itself.
    if (table.columnWidths.size() == table.columns)
        format.setColumnWidthConstraints(table.columnWidths);
    QTextTable *qtable = m_cursor.insertTable(int(table.rows.size()), table.columns, format);

    // Content first, merges afterwards: a merge moves the merged cells' content.
    std::vector<int> mergeTop(size_t(table.columns), -1);
    // mergeTop holds, for each column, the index into merges of the last cell started in that
    // column, or -1 if there is none.
    struct Merge { int row, column, rows, columns; };
    std::vector<Merge> merges;
    for (int r = 0; r < int(table.rows.size()); ++r) {
        for (const TableCell &cell : table.rows[size_t(r)].cells) {
            // Cells whose column lies outside the table are dropped.
            if (cell.column < 0 || cell.column >= table.columns)
                continue;
            // The span is cut at the table's last column: with 4 columns, a cell at column 3 with
            // span 3 gets span 1.
            const int span = std::min(cell.columnSpan, table.columns - cell.column);
            if (cell.mergedWithAbove && mergeTop[size_t(cell.column)] >= 0) {
                Merge &m = merges[size_t(mergeTop[size_t(cell.column)])];
                // A continuation grows the merge only if that merge ends on the row just above and
                // has the same width. For example, a cell started at row 0 with rows 1 grows to
                // rows 2 at r = 1. Otherwise the continuation is placed as an ordinary cell.
                if (m.row + m.rows == r && m.columns == span) {
                    ++m.rows;
                    continue;
                }
            }
            QTextTableCell qcell = qtable->cellAt(r, cell.column);
            QTextCursor cellCursor = qcell.firstCursorPosition();
            bool first = true;
            for (const Paragraph &p : cell.paragraphs) {
                // The first paragraph fills the cell's existing empty block; every later one
                // inserts a new block.
                placeParagraph(cellCursor, first, p);
                first = false;
            }
            // The cell's format lives on its first character: set it once the content stands.
            QTextCharFormat cellFormat = qcell.format();
            if (cell.background.isValid())
                cellFormat.setBackground(cell.background);
            if (cell.verticalAlignment & Qt::AlignVCenter)
                cellFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            else if (cell.verticalAlignment & Qt::AlignBottom)
                cellFormat.setVerticalAlignment(QTextCharFormat::AlignBottom);
            qcell.setFormat(cellFormat);
            // Records this cell as the possible top of a vertical merge in its column.
            mergeTop[size_t(cell.column)] = int(merges.size());
            merges.push_back({r, cell.column, 1, span});
        }
    }
    for (const Merge &m : merges) {
        // Cells that cover only one row and one column need no merge.
        if (m.rows > 1 || m.columns > 1)
            qtable->mergeCells(m.row, m.column, m.rows, m.columns);
    }
    m_cursor.movePosition(QTextCursor::End);
    // Qt leaves an empty block after a table; the next paragraph fills that block instead of
    // adding one after it.
    m_reuseBlock = true;
}

} // namespace orvanto::rtf
