#pragma once

#include "utility/folded_text.h"

#include <QTextCursor>

#include <functional>
#include <vector>

namespace orvanto {

class RichTextEditor;

// Replace-alls run one after another on one script editor, with exactly the results of the
// editor's step-by-step routine (find forward ignoring case, select, replace, search again just
// after the inserted text), but without one editor edit per match:
// - the matches are found on a case-folded copy of the text, which each replacement keeps in
//   step, so the text is never folded twice;
// - in plain mode the new text is computed in one pass per replace-all and set into the editor
//   once, when the batch finishes;
// - in rich mode the document is edited in place through a cursor, inside one edit block with
//   undo switched off, so the editor lays the text out once; each inserted text takes the
//   character format found at the first character of the text it replaces.
// The editor takes the focus at each replace-all that finds a match, before it replaces
// anything, as the step-by-step routine gives it the focus at its first match; a failing exit
// event of the control left stops the batch there (RichTextEditor::takeFocus).
//
// Line breaks of any kind in a search or replacement text stand for one line break of the
// editor's text.
class EditorReplaceBatch
{
public:
    // Runs the work with a batch on the editor and the hourglass showing, then finishes the
    // batch; when the work fails, what was already replaced is still put in the editor before
    // the failure goes on.
    static void run(RichTextEditor &editor, const std::function<void(EditorReplaceBatch &)> &work);
    // Copies the source's content into the destination (as RTF_CopyContent does), then runs the
    // work as run() does. A plain destination does not show the copy before the replacements:
    // the batch starts from the copied text and the editor takes the result once (the copy
    // alone when nothing was replaced), which spares laying out a large script twice.
    static void runOnCopy(RichTextEditor &source, RichTextEditor &destination,
                          const std::function<void(EditorReplaceBatch &)> &work);

    explicit EditorReplaceBatch(RichTextEditor &editor);
    ~EditorReplaceBatch();
    EditorReplaceBatch(const EditorReplaceBatch &) = delete;
    EditorReplaceBatch &operator=(const EditorReplaceBatch &) = delete;

    // Whether the text occurs in the editor's current text (as the batch has left it), exactly,
    // letter case counting.
    bool contains(const QString &text) const;
    // Replaces every occurrence of the search text, letter case ignored, by the replacement,
    // unchanged. True when something was replaced. An empty search text replaces nothing.
    bool replaceAll(const QString &search, const QString &replacement);
    // Puts the result into the editor: in plain mode its text is set (its change handler runs
    // once, directly, when the text differs); in rich mode the edit block closes. When something
    // was replaced, the caret then stands just after the last inserted text. When nothing was,
    // the editor's content, selection and focus are as they were. Later calls do nothing.
    void finish();

private:
    // A batch on a plain editor whose content is about to become `copiedText`.
    EditorReplaceBatch(RichTextEditor &editor, QString copiedText);
    static void runBatch(EditorReplaceBatch &batch, const std::function<void(EditorReplaceBatch &)> &work);
    bool editorChangedMeanwhile() const;
    void resync();
    void openEditBlock();
    void closeEditBlock();
    // Replaces the matches in the document, last first, so that earlier positions stay valid.
    // True when the edits crossed a frame boundary and the text was read back from the document.
    bool editDocument(qsizetype matchLength, const QString &replacement);

    RichTextEditor &m_editor;
    const bool m_rich;
    FoldedText m_text;
    int m_revision = 0;
    std::vector<qsizetype> m_matches;
    bool m_replaced = false;
    bool m_finished = false;
    // Plain mode: the editor has yet to receive the copied text the batch started from.
    bool m_copyPending = false;
    qsizetype m_caret = 0;

    // Rich mode only.
    bool m_editing = false;
    bool m_undoWasEnabled = true;
    QTextCursor m_cursor;
    // Just after the text inserted last; the document moves it along with the later edits.
    QTextCursor m_caretCursor;
};

} // namespace orvanto
