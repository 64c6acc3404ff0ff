#pragma once

#include <QString>

namespace orvanto {

class RichTextEditor;

// Replaces the destination editor's whole content by the source's, through a stream written in
// the source's mode and read in the destination's: plain into plain gives the same text, rich
// into rich the same formatted content, rich into plain the RTF markup as text, plain into rich
// the text as plain text. A stream that cannot be written or read raises the editor's error.
void RTF_CopyContent(RichTextEditor *source, RichTextEditor *destination);

// Replaces every occurrence of the search text in the editor by the replacement, searching
// forward and ignoring case (foldCase), anywhere (no whole-word rule); the replacement is
// inserted unchanged and never searched again, so a replacement that holds the search text
// does not loop and a match cannot start inside it. An empty replacement deletes each match;
// an empty search text replaces nothing. When something matched, the editor has the focus and
// the caret stands just after the last inserted text; otherwise its content, selection and
// focus are as they were. In rich mode the inserted text takes the format of the text it
// replaces. The hourglass shows meanwhile. Always returns false.
bool RTF_ReplaceAll(RichTextEditor *editor, const QString &search, const QString &replacement);

} // namespace orvanto
