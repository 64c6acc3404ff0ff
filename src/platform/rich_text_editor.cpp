/*
 * Makes QTextEdit a script editor whose user actions reach their handlers through the command
 * dispatcher. Program edits go through editFromCode instead, which counts nesting and calls
 * onChange directly, once, when the content changed. Text leaves the editor with one "\n" per line
 * break for positions and find, or with CR LF from text().
 */
#include "platform/rich_text_editor.h"

#include "platform/command_dispatcher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace orvanto {

QString normalizeLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR followed by LF counts once: "a\r\nb" gives "a\nb", while "a\r\rb" gives "a\n\nb".
        if (c == u'\r') {
            result += u'\n';
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            result += u'\n';
        } else {
            result += c;
        }
    }
    return result;
}

RichTextEditor::RichTextEditor(CommandDispatcher &dispatcher, QWidget *parent)
    : QTextEdit(parent)
    , m_dispatcher(dispatcher)
{
    // The editor starts in plain mode (m_plainTextMode is true), so pasting rich text is refused
    // until setPlainTextMode(false).
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setFont(QFont(u"Tahoma"_s, 10));
    document()->setUndoRedoEnabled(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        // A change made inside editFromCode is only recorded; the outermost call reports it.
        if (m_codeEdits > 0) {
            m_changedByCode = true;
            return;
        }
        if (onChange)
            m_dispatcher.run(onChange);
    });
}

void RichTextEditor::setPlainTextMode(bool plain)
{
    m_plainTextMode = plain;
    // What the user pastes follows the mode; the content itself stays as it is.
    setAcceptRichText(!plain);
}

QString RichTextEditor::documentText() const
{
    // toRawText keeps non-breaking spaces, which toPlainText would turn into blanks.
    QString raw = document()->toRawText();
    // Block breaks come out of the document as paragraph separators; making each "\n" keeps one
    // character per break.
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return raw;
}

QString RichTextEditor::text() const
{
    QString text = documentText();
    // Each "\n" becomes CR LF, so text() is one character longer than documentText() per line
    // break.
    return text.replace(u'\n', u"\r\n"_s);
}

void RichTextEditor::editFromCode(const std::function<void()> &edit)
{
    // Only the outermost call resets and reports the flag, so nested edits give a single
    // notification.
    const bool outermost = m_codeEdits == 0;
    if (outermost)
        m_changedByCode = false;
    ++m_codeEdits;
    try {
        edit();
    } catch (...) {
        --m_codeEdits;
        throw;
    }
    --m_codeEdits;
    if (outermost && m_changedByCode) {
        m_changedByCode = false;
        if (onChange)
            onChange();
    }
}

void RichTextEditor::setText(const QString &text)
{
    const QString wanted = normalizeLineBreaks(text);
    // Both sides use "\n", so setting the same text with CR LF breaks changes nothing and raises
    // no onChange.
    if (wanted == documentText())
        return;
    editFromCode([&] {
        if (m_plainTextMode) {
            setPlainText(wanted);
        } else {
            // Keep the rich document, only its text goes: the new text takes the default format.
            QTextCursor cursor(document());
            cursor.select(QTextCursor::Document);
            cursor.insertText(wanted);
        }
    });
}

void RichTextEditor::clearLines()
{
    if (document()->isEmpty())
        return;
    editFromCode([this] { clear(); });
}

bool RichTextEditor::isEmpty() const
{
    return document()->isEmpty();
}

int RichTextEditor::selStart() const
{
    return textCursor().selectionStart();
}

int RichTextEditor::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString RichTextEditor::selText() const
{
    return normalizeLineBreaks(textCursor().selectedText());
}

void RichTextEditor::setSelection(int start, int length)
{
    // characterCount includes the final paragraph separator, hence the -1. For example, "hello"
    // with start 3 and length 10 gives end 5 and selects positions 3 to 5.
    const int end = qBound(0, start + length, document()->characterCount() - 1);
    QTextCursor cursor(document());
    cursor.setPosition(qBound(0, start, end));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichTextEditor::replaceSelection(const QString &text)
{
    editFromCode([&] {
        QTextCursor cursor = textCursor();
        cursor.insertText(normalizeLineBreaks(text));
        setTextCursor(cursor);
    });
}

int RichTextEditor::findText(const QString &search, int start, int length) const
{
    if (search.isEmpty() || length <= 0)
        return -1;
    const QString haystack = documentText();
    const qsizetype from = qMax(0, start);
    const qsizetype found = haystack.indexOf(search, from, Qt::CaseInsensitive);
    // The match must end within start + length: "ab" in "xxab" with start 0 and length 3 is found
    // at 2 but ends at 4, so -1.
    if (found < 0 || found + search.size() > qsizetype(start) + length)
        return -1;
    return int(found);
}

void RichTextEditor::keyPressEvent(QKeyEvent *event)
{
    if (onKeyPress && !event->text().isEmpty()) {
        QChar key = event->text().at(0);
        // The handler may change key through its reference; when it sets the key to null, the
        // event stops here.
        m_dispatcher.run([&] { onKeyPress(key); });
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextEditor::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class runs first, so the caret has already moved when onClick runs.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onClick)
        m_dispatcher.run(onClick);
}

void RichTextEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The word under the mouse is selected first, so the handler sees it as the selection.
    QTextEdit::mouseDoubleClickEvent(event);
    if (onDblClick)
        m_dispatcher.run(onDblClick);
}

} // namespace orvanto
