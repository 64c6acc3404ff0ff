/*
 * Loads a stream into the rich editor's document. RTF goes to readRtf; other bytes are decoded one
 * by one as Windows-1252, with CR LF, CR or LF each ending a paragraph.
 */
#include "platform/rtf.h"

#include "platform/rtf_codepage.h"

#include <QTextDocument>

namespace orvanto {

void readRichTextStream(const QByteArray &bytes, QTextDocument &document)
{
    if (isRtf(bytes)) {
        readRtf(bytes, document);
        return;
    }
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            text += u'\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        text += QChar(rtf::windows1252ToUnicode(static_cast<unsigned char>(c)));
    }
    const bool undo = document.isUndoRedoEnabled();
    // Undo is off while the content is set, so the load is not recorded as an edit; the earlier
    // setting is restored afterwards.
    document.setUndoRedoEnabled(false);
    document.setPlainText(text);
    document.setUndoRedoEnabled(undo);
}

} // namespace orvanto
