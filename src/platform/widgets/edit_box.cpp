/*
 * Wraps a one-line edit so its handlers run through the dispatcher. Typed changes raise onChange
 * from textEdited, which Qt emits only for user edits, while setText raises onChange itself.
 */
#include "platform/widgets/edit_box.h"

#include "platform/commands/command_dispatcher.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace orvanto {

EditBox::EditBox(CommandDispatcher &dispatcher, QWidget *parent)
    : QLineEdit(parent)
    , m_dispatcher(dispatcher)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (onChange)
            m_dispatcher.run(onChange);
    });
}

void EditBox::setText(const QString &text)
{
    if (text == QLineEdit::text())
        return;
    {
        // Signals are blocked here, and onChange then runs directly, outside the dispatcher.
        const QSignalBlocker blocker(this);
        QLineEdit::setText(text);
    }
    if (onChange)
        onChange();
}

void EditBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt's own double-click handling runs before the handler.
    QLineEdit::mouseDoubleClickEvent(event);
    if (onDblClick)
        m_dispatcher.run(onDblClick);
}

void EditBox::keyPressEvent(QKeyEvent *event)
{
    // The handler receives the first typed character by reference. Setting it to null swallows the
    // key, which then never reaches the edit.
    if (onKeyPress && !event->text().isEmpty()) {
        QChar key = event->text().at(0);
        m_dispatcher.run([&] { onKeyPress(key); });
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace orvanto
