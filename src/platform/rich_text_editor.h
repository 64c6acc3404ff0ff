#pragma once

#include <QTextEdit>

#include <functional>

namespace orvanto {

class CommandDispatcher;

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
    // Replaces the whole text; the change handler runs when the text differs.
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
    // Forward search in [start, start + length), ignoring case; -1 when absent.
    int findText(const QString &search, int start, int length) const;

    // Runs an edit made by the program: the change handler runs once afterwards, directly, when
    // the content changed.
    void editFromCode(const std::function<void()> &edit);

    std::function<void()> onChange;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    // A typed character; setting it to 0 swallows the key.
    std::function<void(QChar &)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    CommandDispatcher &m_dispatcher;
    bool m_plainTextMode = true;
    int m_codeEdits = 0;
    bool m_changedByCode = false;
};

// Line breaks of any kind (CR LF, CR, LF, paragraph and line separators) as "\n".
QString normalizeLineBreaks(const QString &text);

} // namespace orvanto
