#pragma once

#include <QByteArray>

class QTextDocument;

namespace orvanto {

// RTF for the rich mode of the script editors: our own reader and writer over QTextDocument
// (Qt reads no RTF). Both follow RTF 1.9.1.

// True when the bytes are RTF: "{\rtf" at their start, after blanks if any.
bool isRtf(const QByteArray &bytes);

// Replaces the document's content by the RTF given. Never fails: damaged input gives whatever
// text could be read. What the document cannot show (headers, footers, pictures Qt cannot draw,
// unknown groups of the body) is kept in the document's formats and written back by writeRtf.
void readRtf(const QByteArray &bytes, QTextDocument &document);

// The document as RTF: Windows-1252 text with \uN escapes beyond it, CR LF line breaks.
QByteArray writeRtf(const QTextDocument &document);

// What the rich editor does with a stream: RTF when it is RTF, otherwise plain text in the
// default code page (Windows-1252), its CR LF, CR or LF line breaks making paragraphs.
void readRichTextStream(const QByteArray &bytes, QTextDocument &document);

} // namespace orvanto
