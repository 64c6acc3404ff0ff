#pragma once

#include <QTabBar>

#include <functional>

namespace orvanto {

class CommandDispatcher;

// A row of tabs whose change handler runs before the tab moves, whether the user or the
// program moves it, and only when the index really changes. The handler may refuse the change;
// a handler that fails leaves the tab where it was.
class TabSet : public QTabBar
{
    Q_OBJECT

public:
    explicit TabSet(CommandDispatcher &dispatcher, QWidget *parent = nullptr);

    // (new index, allow change): called before the tab moves.
    std::function<void(int, bool &)> onChange;

    int tabIndex() const { return currentIndex(); }
    // Moves the tab from the program: the handler runs directly, so its failure reaches the caller.
    void setTabIndex(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The user asked for a tab: the handler runs as a command of its own.
    void userSelects(int index);
    bool allowed(int index);

    CommandDispatcher &m_dispatcher;
};

} // namespace orvanto
