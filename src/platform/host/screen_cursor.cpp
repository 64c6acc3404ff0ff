/*
 * Maps the two cursor shapes onto Qt's application override-cursor stack: the hourglass is a wait
 * cursor on top of the stack, and the default shape is an empty stack. HourglassScope saves the
 * shape on entry and restores it on exit.
 */
#include "platform/host/screen_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace orvanto {

CursorShape screenCursor()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    // Any override shape other than the wait cursor counts as Default.
    return cursor && cursor->shape() == Qt::WaitCursor ? CursorShape::Hourglass : CursorShape::Default;
}

void setScreenCursor(CursorShape shape)
{
    if (shape == CursorShape::Default) {
        // Pops every override, including ones pushed elsewhere, until the stack is empty.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    // Replacing the top entry, rather than pushing another, keeps a second hourglass from
    // deepening the stack.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassScope::HourglassScope()
    : m_previous(screenCursor())
{
    setScreenCursor(CursorShape::Hourglass);
}

HourglassScope::~HourglassScope()
{
    setScreenCursor(m_previous);
}

} // namespace orvanto
