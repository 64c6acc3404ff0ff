#include "platform/widgets/check_list_box.h"

#include "platform/commands/command_dispatcher.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvanto {

CheckListBox::CheckListBox(CommandDispatcher &dispatcher, QWidget *parent)
    : QListWidget(parent)
    , m_dispatcher(dispatcher)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

QListWidgetItem *CheckListBox::makeItem(const QString &text) const
{
    auto *item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

QStringList CheckListBox::items() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts.append(item(i)->text());
    return texts;
}

void CheckListBox::setItems(const QStringList &texts)
{
    setUpdatesEnabled(false);
    clear();
    for (const QString &text : texts)
        QListWidget::addItem(makeItem(text));
    setCurrentRow(-1);
    setUpdatesEnabled(true);
}

QString CheckListBox::itemText(int index) const
{
    const QListWidgetItem *it = item(index);
    return it ? it->text() : QString();
}

void CheckListBox::setItemText(int index, const QString &text)
{
    if (QListWidgetItem *it = item(index))
        it->setText(text);
}

void CheckListBox::addItem(const QString &text)
{
    QListWidget::addItem(makeItem(text));
}

void CheckListBox::deleteItem(int index)
{
    delete takeItem(index);
}

void CheckListBox::clearItems()
{
    clear();
}

bool CheckListBox::checked(int index) const
{
    const QListWidgetItem *it = item(index);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int index, bool isChecked)
{
    if (QListWidgetItem *it = item(index))
        it->setCheckState(isChecked ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::checkAll()
{
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(Qt::Checked);
}

int CheckListBox::itemIndex() const
{
    const QListWidgetItem *it = currentItem();
    return it && it->isSelected() ? row(it) : -1;
}

void CheckListBox::setItemIndex(int index)
{
    setCurrentRow(index);
}

// The click follows what the user did to the selection, not Qt's current row: a list taking the
// focus makes its first row current without selecting it, and the press on that row that
// follows changes the selection only.
void CheckListBox::mousePressEvent(QMouseEvent *event)
{
    const int before = itemIndex();
    QListWidget::mousePressEvent(event);
    const int after = itemIndex();
    const bool leftOnItem = event->button() == Qt::LeftButton && itemAt(event->position().toPoint());
    if (after >= 0 && (after != before || leftOnItem))
        raiseClick();
}

void CheckListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = itemIndex();
    QListWidget::keyPressEvent(event);
    const int after = itemIndex();
    if (after >= 0 && after != before)
        raiseClick();
}

void CheckListBox::raiseClick()
{
    if (onClick)
        m_dispatcher.run(onClick);
}

// Only a double click on the item its first press was on is one: Qt handles a second press
// beside the items, or on another item, as a press of its own.
void CheckListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    bool onItem = false;
    const QMetaObject::Connection opened =
        connect(this, &QAbstractItemView::doubleClicked, this, [&onItem] { onItem = true; });
    QListWidget::mouseDoubleClickEvent(event);
    disconnect(opened);
    if (onItem && event->button() == Qt::LeftButton && onDblClick)
        m_dispatcher.run(onDblClick);
}

} // namespace orvanto
