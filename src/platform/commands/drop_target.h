#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

namespace orvanto {

class CommandDispatcher;

// Makes a whole window a target for files dropped from the desktop: a file dropped over any
// control of the window reaches the one handler, with the local paths in the order delivered.
class DropTarget : public QObject
{
    Q_OBJECT

public:
    DropTarget(QWidget *window, CommandDispatcher &dispatcher);

    std::function<void(const QStringList &)> onDrop;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    CommandDispatcher &m_dispatcher;
};

} // namespace orvanto
