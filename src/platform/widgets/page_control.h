#pragma once

#include <QTabWidget>

#include <functional>

namespace orvanto {

class CommandDispatcher;
class PageControl;

// One page of a page control; its caption is the text of its tab.
class TabSheet : public QWidget
{
    Q_OBJECT

public:
    explicit TabSheet(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

private:
    friend class PageControl;
    QString m_caption;
    PageControl *m_control = nullptr;
};

// Pages with tabs. The change handler runs only when the user selects a page (a press on its
// tab, or the keyboard); a page chosen by the program runs nothing, and so does the wheel over
// the tabs. The tab strip, its blank part beyond the last tab included, reports mouse presses
// with their button and the tab pressed (-1 for the blank part). When the page that holds the
// focus goes away, the focus stays inside the control (on its tabs, then on the new page):
// changing pages never takes it through a control outside. When the control that held the focus
// on the page going away cannot be left (its exit failed), the page stays: the user's choice
// runs no change handler, and a command that chose the page stops there.
class PageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageControl(CommandDispatcher &dispatcher, QWidget *parent = nullptr);

    void addPage(TabSheet *page);
    TabSheet *page(int index) const;
    int activePageIndex() const { return currentIndex(); }
    // A page chosen by the program: no change handler runs.
    void setActivePageIndex(int index);

    std::function<void()> onChange;
    std::function<void(Qt::MouseButton, int tab)> onMouseDown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The tab row beyond the last tab belongs to the control, not to its tabs.
    void mousePressEvent(QMouseEvent *event) override;

private:
    friend class TabSheet;
    void captionChanged(TabSheet *page);
    void pageHidden(TabSheet *page);
    void selectFromCode(int index);
    void changed(int index);

    CommandDispatcher &m_dispatcher;
    bool m_selectingFromCode = false;
    int m_shownIndex = -1; // the page shown since the last change that stood
};

// Tab texts show "&" as a mnemonic; a caption is shown as it is written.
QString tabTextFor(const QString &caption);

} // namespace orvanto
