#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTextEdit>

#include <functional>

namespace orvanto {

class CommandDispatcher;
class KnownBytes;

// A whole content as an editor writes it to a stream: RTF in rich mode; in plain mode the text
// itself, so that a plain copy into a plain editor loses nothing to a code page.
struct EditorStream
{
    enum class Format { PlainText, Rtf };

    Format format = Format::PlainText;
    QString text;    // PlainText: the whole text, lines joined by CR LF
    QByteArray rtf;  // Rtf
};

// A script editor: plain or formatted text, in plain mode or rich mode. The mode decides how
// the whole content travels through a stream or a file (plain text, or RTF); switching it is
// not a change of the content and raises no change notification.
//
// Positions count characters from 0 with one character per line break, as the find does.
class RichTextEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextEditor(CommandDispatcher &dispatcher, QWidget *parent = nullptr);

    bool plainTextMode() const { return m_plainTextMode; }
    void setPlainTextMode(bool plain);

    // The whole text, lines joined by CR LF.
    QString text() const;
    // Replaces the whole text, as plain text: in rich mode it takes the default format. The
    // change handler runs when the text differs.
    void setText(const QString &text);
    // Removes every line.
    void clearLines();
    bool isEmpty() const;

    // The whole text with one "\n" per line break: what positions and the find count in.
    QString documentText() const;

    int selStart() const;
    int selLength() const;
    QString selText() const;
    void setSelection(int start, int length);
    // Replaces the selection (or inserts at the caret) and leaves the caret after the new text.
    void replaceSelection(const QString &text);
    // Forward search in [start, start + length), ignoring case as foldCase does; -1 when absent.
    int findText(const QString &search, int start, int length) const;

    // Gives the editor the focus from a command. The controls the focus leaves run their exit
    // events on the way; when one of them fails, its failure is raised here, so the command
    // stops as if it had failed itself.
    void takeFocus();

    // The whole content as a stream in the editor's mode.
    EditorStream saveToStream() const;
    // Replaces the whole content by a stream, read in the editor's mode: a plain editor shows
    // RTF as its markup, a rich editor shows it formatted (plain text that is RTF markup too)
    // and any other text as plain text. Like every load, it runs the change handler once
    // afterwards, directly, when the text differs from what it was.
    void loadFromStream(const EditorStream &stream);
    // The text that a plain-mode editor shows for a stream (RTF as its markup), line breaks as
    // "\n": what documentText() gives after loadFromStream in plain mode.
    static QString plainTextOf(const EditorStream &stream);

    // Replaces the whole content by the file, read in the editor's mode: plain text in plain
    // mode; in rich mode RTF, except that a name ending in ".txt" (any case) and a file that
    // holds no RTF are plain text. Plain text is Windows-1252 unless a byte-order mark says
    // otherwise. Errors (missing or unreadable file) are PlatformErrors naming it; the content
    // then stays as it was. The file's bytes become the editor's known bytes when it loaded
    // (known_bytes.h); after a failure it knows none.
    void loadFromFile(const QString &path, KnownBytes &known);
    // Replaces the whole file by the content, written in the editor's mode through the bytes
    // the editor knows: in plain mode, and for a ".txt" name in rich mode, the text in Windows-1252 without
    // a mark, lines joined by CR LF; otherwise RTF. Returns the characters that a plain write had
    // to put as "?", distinct, in order of first appearance, for the caller to tell the user.
    QStringList saveToFile(const QString &path, KnownBytes &known) const;

    // Runs an edit made by the program: the change handler runs once afterwards, directly, when
    // the content changed.
    void editFromCode(const std::function<void()> &edit);

    std::function<void()> onChange;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    // A typed character; setting it to 0 swallows the key.
    std::function<void(QChar &)> onKeyPress;

protected:
    // Pictures that pasted or dropped HTML names on the disk. Qt would read whatever the name
    // leads to, a pipe (waiting for ever) or /dev/zero (without end) included, and look for a
    // bare name in the current folder: only a regular file named by a file address is read,
    // within a limit, and anything else shows as a missing picture.
    QVariant loadResource(int type, const QUrl &name) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Replaces the content without reporting each step; reports one change when the text
    // differs afterwards (or leaves it to an enclosing edit made by the program).
    void replaceContentFromCode(const std::function<void()> &replace);
    void showPlainText(const QString &text);
    // Plain text in the editor's own format, whatever the text it replaces looked like.
    void setPlainTextInDefaultFormat(const QString &text);
    void showRtf(const QByteArray &rtf);

    CommandDispatcher &m_dispatcher;
    bool m_plainTextMode = true;
    int m_codeEdits = 0;
    bool m_changedByCode = false;
};

// Line breaks of any kind (CR LF, CR, LF, paragraph and line separators) as "\n".
QString normalizeLineBreaks(const QString &text);

} // namespace orvanto
