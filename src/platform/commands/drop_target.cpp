#include "platform/commands/drop_target.h"

#include "platform/commands/command_dispatcher.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace orvanto {

namespace {

QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

DropTarget::DropTarget(QWidget *window, CommandDispatcher &dispatcher)
    : QObject(window)
    , m_window(window)
    , m_dispatcher(dispatcher)
{
    m_window->setAcceptDrops(true);
    // The editors and lists would take a dropped file as text: files are the window's.
    qApp->installEventFilter(this);
}

bool DropTarget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList paths = localPaths(drop->mimeData());
    if (paths.isEmpty())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop && onDrop) {
        // Handle it once the drag is over, so the boxes the handler shows are not inside it.
        QTimer::singleShot(0, this, [this, paths] { m_dispatcher.run([this, &paths] { onDrop(paths); }); });
    }
    return true;
}

} // namespace orvanto
