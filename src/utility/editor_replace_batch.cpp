#include "utility/editor_replace_batch.h"

#include "platform/host/screen_cursor.h"
#include "platform/text/text_search.h"
#include "platform/widgets/rich_text_editor.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace orvanto {

namespace {

// The format of the character at a position, as text inserted there should wear it. A picture
// (or any other object) gives its character format without the object, so the text shows.
QTextCharFormat insertableFormatAt(const QTextDocument &document, qsizetype position)
{
    const QTextBlock block = document.findBlock(int(position));
    QTextCharFormat format = block.charFormat();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position >= fragment.position() && position < fragment.position() + fragment.length()) {
            format = fragment.charFormat();
            break;
        }
    }
    if (format.objectType() != QTextFormat::NoObject) {
        format.setObjectType(QTextFormat::NoObject);
        format.clearProperty(QTextFormat::ImageName);
        format.clearProperty(QTextFormat::ImageWidth);
        format.clearProperty(QTextFormat::ImageHeight);
    }
    return format;
}

// The characters that open and close frames (tables, their cells): a cursor edit across them
// does not give the text that splicing the plain string predicts.
bool holdsFrameBoundary(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1)
            return true;
    }
    return false;
}

} // namespace

void EditorReplaceBatch::run(RichTextEditor &editor, const std::function<void(EditorReplaceBatch &)> &work)
{
    const HourglassScope hourglass;
    EditorReplaceBatch batch(editor);
    runBatch(batch, work);
}

void EditorReplaceBatch::runOnCopy(RichTextEditor &source, RichTextEditor &destination,
                                   const std::function<void(EditorReplaceBatch &)> &work)
{
    if (!destination.plainTextMode()) {
        destination.loadFromStream(source.saveToStream());
        run(destination, work);
        return;
    }
    const HourglassScope hourglass;
    // A plain source streams its text with CR LF, which a plain editor reads back as it was:
    // its document text is the copy, without the round trip through a 1 MB stream.
    EditorReplaceBatch batch(destination, source.plainTextMode() ? source.documentText()
                                                                 : RichTextEditor::plainTextOf(source.saveToStream()));
    runBatch(batch, work);
}

void EditorReplaceBatch::runBatch(EditorReplaceBatch &batch, const std::function<void(EditorReplaceBatch &)> &work)
{
    try {
        work(batch);
    } catch (...) {
        batch.finish();
        throw;
    }
    batch.finish();
}

EditorReplaceBatch::EditorReplaceBatch(RichTextEditor &editor)
    : m_editor(editor)
    , m_rich(!editor.plainTextMode())
{
    resync();
}

EditorReplaceBatch::EditorReplaceBatch(RichTextEditor &editor, QString copiedText)
    : m_editor(editor)
    , m_rich(false)
    , m_text(std::move(copiedText))
    , m_revision(editor.document()->revision())
    , m_copyPending(true)
{
}

EditorReplaceBatch::~EditorReplaceBatch()
{
    // Abandoned without finish(): a rich document must not stay inside an edit block.
    if (m_editing)
        closeEditBlock();
}

bool EditorReplaceBatch::editorChangedMeanwhile() const
{
    // The exit events that the focus ran could have touched this editor; never work on a stale
    // text. In plain mode the document stays as it was until the batch finishes; in rich mode it
    // holds the batch's edits, and inside the open edit block its revision stands still, so its
    // length is what tells.
    const QTextDocument &document = *m_editor.document();
    if (document.revision() != m_revision)
        return true;
    return m_rich && document.characterCount() - 1 != m_text.size();
}

void EditorReplaceBatch::resync()
{
    m_text.reset(m_editor.documentText());
    m_revision = m_editor.document()->revision();
}

bool EditorReplaceBatch::contains(const QString &text) const
{
    return TextSearch(normalizeLineBreaks(text)).indexIn(m_text.text()) >= 0;
}

bool EditorReplaceBatch::replaceAll(const QString &search, const QString &replacement)
{
    const QString wanted = normalizeLineBreaks(search);
    if (wanted.isEmpty() || m_finished)
        return false;
    const TextSearch finder(foldCase(wanted));
    qsizetype first = finder.indexIn(m_text.folded());
    if (first < 0)
        return false;

    m_editor.takeFocus();
    // The exits that the focus runs save and tidy dictionaries and never touch a script editor;
    // a copy not yet shown is the editor's content in any case.
    if (!m_copyPending && editorChangedMeanwhile()) {
        resync();
        first = finder.indexIn(m_text.folded());
        if (first < 0)
            return false;
    }

    m_text.collectMatches(finder, first, m_matches);
    const QString inserted = normalizeLineBreaks(replacement);
    m_replaced = true;
    if (m_rich && editDocument(wanted.size(), inserted))
        return true;
    m_caret = m_text.replaceAt(m_matches, wanted.size(), inserted);
    return true;
}

bool EditorReplaceBatch::editDocument(qsizetype matchLength, const QString &replacement)
{
    openEditBlock();
    QTextDocument &document = *m_editor.document();
    bool crossesFrames = false;
    for (auto it = m_matches.crbegin(); it != m_matches.crend(); ++it) {
        const qsizetype position = *it;
        crossesFrames = crossesFrames || holdsFrameBoundary(QStringView(m_text.text()).sliced(position, matchLength));
        const QTextCharFormat format = insertableFormatAt(document, position);
        m_cursor.setPosition(int(position));
        m_cursor.setPosition(int(position + matchLength), QTextCursor::KeepAnchor);
        if (replacement.isEmpty())
            m_cursor.removeSelectedText();
        else
            m_cursor.insertText(replacement, format);
        if (it == m_matches.crbegin())
            m_caretCursor = m_cursor;
    }
    if (!crossesFrames)
        return false;
    // The document decided what such an edit gives; take its text as it now stands.
    m_text.reset(m_editor.documentText());
    return true;
}

void EditorReplaceBatch::openEditBlock()
{
    if (m_editing)
        return;
    QTextDocument &document = *m_editor.document();
    m_undoWasEnabled = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    m_cursor = QTextCursor(&document);
    m_cursor.beginEditBlock();
    m_editing = true;
    m_revision = document.revision();
}

void EditorReplaceBatch::closeEditBlock()
{
    m_editing = false;
    m_cursor.endEditBlock();
    m_editor.document()->setUndoRedoEnabled(m_undoWasEnabled);
    m_revision = m_editor.document()->revision();
}

void EditorReplaceBatch::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_rich) {
        if (m_editing)
            m_editor.editFromCode([this] { closeEditBlock(); });
        if (m_replaced)
            m_editor.setSelection(m_caretCursor.position(), 0);
        return;
    }
    if (!m_replaced) {
        // The copy alone, exactly as loading it would show it.
        if (m_copyPending)
            m_editor.loadFromStream(EditorStream{EditorStream::Format::PlainText, m_text.text(), {}});
        return;
    }
    m_editor.setText(m_text.text());
    m_editor.setSelection(int(m_caret), 0);
}

} // namespace orvanto
