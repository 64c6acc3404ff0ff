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
    // Qt deletes a list when its last item goes, as merging table cells can do to an empty
    // item: a later item of that list then starts a new one.
    std::unordered_map<qint64, QPointer<QTextList>> m_lists;
};

} // namespace orvanto::rtf
