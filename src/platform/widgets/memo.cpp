/*
 * Runs the double-click handler through the command dispatcher after the text box's own
 * double-click handling.
 */
#include "platform/widgets/memo.h"

#include "platform/commands/command_dispatcher.h"

namespace orvanto {

Memo::Memo(CommandDispatcher &dispatcher, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_dispatcher(dispatcher)
{
}

void Memo::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (onDblClick)
        m_dispatcher.run(onDblClick);
}

} // namespace orvanto
