#pragma once

#include <QListWidget>

#include <functional>

namespace orvanto {

class CommandDispatcher;

// A list of texts, each with a tick box; at most one item is selected. Ticks and selection are
// independent.
class CheckListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CheckListBox(CommandDispatcher &dispatcher, QWidget *parent = nullptr);

    QStringList items() const;
    // Replaces every item; all start unticked and none is selected.
    void setItems(const QStringList &items);
    QString itemText(int index) const;
    void setItemText(int index, const QString &text);
    void addItem(const QString &text);
    void deleteItem(int index);
    void clearItems();

    bool checked(int index) const;
    void setChecked(int index, bool checked);
    void checkAll();

    // The selected item, -1 when none.
    int itemIndex() const;
    void setItemIndex(int index);

    // The user selected an item: a left press on an item (the selected one included), or a
    // press or key that moved the selection. The focus arriving, or code, raises nothing.
    std::function<void()> onClick;
    // A left double click on an item; none beside the items.
    std::function<void()> onDblClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QListWidgetItem *makeItem(const QString &text) const;
    void raiseClick();

    CommandDispatcher &m_dispatcher;
};

} // namespace orvanto
