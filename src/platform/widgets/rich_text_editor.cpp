#include "platform/widgets/rich_text_editor.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/files/file_io.h"
#include "platform/files/known_bytes.h"
#include "platform/platform_error.h"
#include "platform/rtf/rtf.h"
#include "platform/text/plain_text_file.h"
#include "platform/text/text_search.h"
#include "platform/text/windows1252.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace orvanto {

QString normalizeLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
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

QVariant RichTextEditor::loadResource(int type, const QUrl &name)
{
    // A data: address carries its picture itself, which Qt decodes without any file.
    if (name.scheme().compare(u"data"_s, Qt::CaseInsensitive) == 0)
        return {};
    constexpr qint64 kLargestPictureFile = 64LL * 1024 * 1024;
    if (type == QTextDocument::ImageResource && name.isLocalFile()) {
        try {
            return readWholeFile(name.toLocalFile(), kLargestPictureFile);
        } catch (const PlatformError &) {
            // shown as a missing picture
        }
    }
    // Not empty as far as Qt is concerned, so it looks no further.
    return QByteArray();
}

RichTextEditor::RichTextEditor(CommandDispatcher &dispatcher, QWidget *parent)
    : QTextEdit(parent)
    , m_dispatcher(dispatcher)
{
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setFont(QFont(u"Tahoma"_s, 10));
    document()->setUndoRedoEnabled(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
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
    // The mode decides how the content travels, not what it is: the text and its look stay,
    // and nothing is reported, so a switch never passes for an edit of the script.
    const bool changedEarlier = m_changedByCode;
    ++m_codeEdits;
    m_plainTextMode = plain;
    // What the user pastes follows the mode.
    setAcceptRichText(!plain);
    --m_codeEdits;
    m_changedByCode = changedEarlier;
}

namespace {

bool isPlainTextName(const QString &path)
{
    return path.endsWith(u".txt"_s, Qt::CaseInsensitive);
}

// RTF markup typed or loaded as plain text: only its first characters need looking at.
bool textIsRtf(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t' || text.at(i) == u'\r' || text.at(i) == u'\n'))
        ++i;
    return QStringView(text).sliced(i).startsWith(u"{\\rtf");
}

} // namespace

EditorStream RichTextEditor::saveToStream() const
{
    EditorStream stream;
    if (m_plainTextMode) {
        stream.format = EditorStream::Format::PlainText;
        stream.text = text();
    } else {
        stream.format = EditorStream::Format::Rtf;
        stream.rtf = writeRtf(*document());
    }
    return stream;
}

void RichTextEditor::loadFromStream(const EditorStream &stream)
{
    const bool rtf = stream.format == EditorStream::Format::Rtf;
    if (m_plainTextMode) {
        const QString text = plainTextOf(stream);
        replaceContentFromCode([&] { setPlainTextInDefaultFormat(text); });
    } else if (rtf) {
        showRtf(stream.rtf);
    } else if (textIsRtf(stream.text)) {
        showRtf(encodeWindows1252(stream.text).bytes);
    } else {
        showPlainText(stream.text);
    }
}

QString RichTextEditor::plainTextOf(const EditorStream &stream)
{
    // RTF is seven-bit text, so its markup reads back exactly as it was written.
    return normalizeLineBreaks(stream.format == EditorStream::Format::Rtf ? decodeWindows1252(stream.rtf) : stream.text);
}

void RichTextEditor::loadFromFile(const QString &path, KnownBytes &known)
{
    known.load(path, [&](const QByteArray &bytes) {
        // Everything that can fail happens before the content is touched.
        if (!m_plainTextMode && !isPlainTextName(path) && isRtf(bytes))
            showRtf(bytes);
        else
            showPlainText(decodePlainText(bytes, path));
    });
}

QStringList RichTextEditor::saveToFile(const QString &path, KnownBytes &known) const
{
    if (m_plainTextMode || isPlainTextName(path)) {
        // A letter on disk holds its text inside its markup: that text is what a "?" would lose.
        const TextOfBytes textOf = [&](QByteArrayView bytes) {
            const QByteArray file = bytes.toByteArray();
            if (!isRtf(file))
                return decodePlainText(bytes, path);
            QTextDocument letter;
            readRtf(file, letter);
            return letter.toPlainText();
        };
        return writePlainText(path, text(), known, textOf);
    }
    known.write(path, writeRtf(*document()));
    return {};
}

void RichTextEditor::showPlainText(const QString &text)
{
    const QString wanted = normalizeLineBreaks(text);
    replaceContentFromCode([&] { setPlainTextInDefaultFormat(wanted); });
}

void RichTextEditor::setPlainTextInDefaultFormat(const QString &text)
{
    // Qt gives new plain text the format at the caret: after a letter, its bold or its colour.
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(text);
}

void RichTextEditor::showRtf(const QByteArray &rtf)
{
    replaceContentFromCode([&] {
        // One edit block: the editor lays the letter out once it is read, instead of after every
        // piece the reader adds (which made a large letter take seconds to open).
        QTextCursor block(document());
        block.beginEditBlock();
        const auto endBlock = qScopeGuard([&] { block.endEditBlock(); });
        readRtf(rtf, *document());
    });
}

void RichTextEditor::replaceContentFromCode(const std::function<void()> &replace)
{
    const QString before = documentText();
    const bool outermost = m_codeEdits == 0;
    const bool changedEarlier = m_changedByCode;
    ++m_codeEdits;
    try {
        replace();
    } catch (...) {
        --m_codeEdits;
        m_changedByCode = changedEarlier;
        throw;
    }
    --m_codeEdits;
    // Qt reports a replaced document as changed even when it holds the same text again.
    const bool changed = documentText() != before;
    if (!outermost) {
        m_changedByCode = changedEarlier || changed;
        return;
    }
    m_changedByCode = false;
    if (changed && onChange)
        onChange();
}

QString RichTextEditor::documentText() const
{
    // toRawText keeps non-breaking spaces, which toPlainText would turn into blanks.
    QString raw = document()->toRawText();
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return raw;
}

QString RichTextEditor::text() const
{
    QString text = documentText();
    return text.replace(u'\n', u"\r\n"_s);
}

void RichTextEditor::editFromCode(const std::function<void()> &edit)
{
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
    if (wanted == documentText())
        return;
    editFromCode([&] {
        if (m_plainTextMode) {
            setPlainTextInDefaultFormat(wanted);
        } else {
            // The text comes as plain text and takes the default format, but the document stays,
            // with what it holds of its source for writing back (font and colour tables, its
            // information group).
            QTextCursor cursor(document());
            cursor.select(QTextCursor::Document);
            cursor.setBlockFormat(QTextBlockFormat());
            cursor.insertText(wanted, QTextCharFormat());
        }
    });
}

void RichTextEditor::clearLines()
{
    if (document()->isEmpty())
        return;
    editFromCode([this] {
        clear();
        // What a plain editor gets typed next takes its own format, not the removed letter's.
        if (m_plainTextMode)
            setCurrentCharFormat(QTextCharFormat());
    });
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
    const qsizetype found = indexOfIgnoringCase(documentText(), search, qMax(0, start));
    if (found < 0 || found + search.size() > qsizetype(start) + length)
        return -1;
    return int(found);
}

void RichTextEditor::takeFocus()
{
    setFocus();
    m_dispatcher.rethrowPending();
}

void RichTextEditor::keyPressEvent(QKeyEvent *event)
{
    if (onKeyPress && !event->text().isEmpty()) {
        QChar key = event->text().at(0);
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
