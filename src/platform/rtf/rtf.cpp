/*
 * Loads a stream into a document: RTF goes to readRtf, anything else is decoded whole as
 * Windows-1252.
 */
#include "platform/rtf/rtf.h"

#include "platform/text/windows1252.h"

#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace orvanto {

void readRichTextStream(const QByteArray &bytes, QTextDocument &document)
{
    if (isRtf(bytes)) {
        readRtf(bytes, document);
        return;
    }
    QString text = decodeWindows1252(bytes);
    // CR LF is replaced before lone CR, so CR LF gives one paragraph break, not two.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.setPlainText(text);
    document.setUndoRedoEnabled(undo);
}

} // namespace orvanto
