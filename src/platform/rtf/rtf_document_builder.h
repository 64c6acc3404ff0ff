#pragma once

#include "platform/rtf/rtf_model.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextList>

#include <unordered_map>

class QTextDocument;

namespace orvanto::rtf {

// Appends paragraphs and tables, in reading order, to the end of a document that starts empty.
class DocumentBuilder
{
public:
    explicit DocumentBuilder(QTextDocument &document);

    void addParagraph(const Paragraph &paragraph);
    void addTable(const Table &table);

private:
    // Fills the block the cursor stands in (first) or a new one after it.
    void placeParagraph(QTextCursor &cursor, bool reuseBlock, const Paragraph &paragraph);

    QTextCursor m_cursor;
    // The document's first block, and the block Qt leaves after a table, are empty and waiting.
    bool m_reuseBlock = true;
    void addToList(QTextCursor &cursor, const Paragraph &paragraph);

    // Each time an item joins a Qt list, Qt marks every item of the list changed, so a list of
    // n items costs n * n to build. A longer list goes on in a new Qt list after kMaxListItems,
    // all of them marked with one ListGroup so that the writer keeps them one list.
    struct ListRun
    {
        // Qt deletes a list when its last item goes, as merging table cells can do to an empty
        // item: a later item of that list then starts a new one.
        QPointer<QTextList> list;
        int items = 0;
        qint64 group = 0;
    };
    std::unordered_map<qint64, ListRun> m_lists;
};

inline constexpr int kMaxListItems = 1000;

} // namespace orvanto::rtf
