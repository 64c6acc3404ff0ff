/*
 * Shows a single-selection list of checkable text rows and runs onClick and onDblClick through the
 * dispatcher, so their failures are shown rather than escaping. Each code-driven change to the
 * rows or current row raises m_changingFromCode with a scoped rollback. As a result, the
 * currentRowChanged it causes does not run onClick; only the user's own moves do. Out-of-range
 * indexes read as empty text or unchecked, and writes to them are ignored.
 */
#include "platform/check_list_box.h"

#include "platform/command_dispatcher.h"

#include <QScopedValueRollback>

namespace orvanto {

CheckListBox::CheckListBox(CommandDispatcher &dispatcher, QWidget *parent)
    : QListWidget(parent)
    , m_dispatcher(dispatcher)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The row number is unused; the handler reads what it needs itself.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_changingFromCode && onClick)
            m_dispatcher.run(onClick);
    });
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
    QScopedValueRollback guard(m_changingFromCode, true);
    // Repainting is off while the list is rebuilt, so a long list is drawn once at the end rather
    // than once per row.
    setUpdatesEnabled(false);
    clear();
    for (const QString &text : texts)
        QListWidget::addItem(makeItem(text));
    // Leaves no row current, so itemIndex reads -1 after a reload.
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
    QScopedValueRollback guard(m_changingFromCode, true);
    QListWidget::addItem(makeItem(text));
}

void CheckListBox::deleteItem(int index)
{
    QScopedValueRollback guard(m_changingFromCode, true);
    // takeItem hands the removed item to the caller, which must delete it; an index out of range
    // gives null.
    delete takeItem(index);
}

void CheckListBox::clearItems()
{
    QScopedValueRollback guard(m_changingFromCode, true);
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

// No guard is needed, since changing check states does not move the current row.
void CheckListBox::checkAll()
{
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(Qt::Checked);
}

int CheckListBox::itemIndex() const
{
    const QListWidgetItem *it = currentItem();
    // A current row that is not selected still counts as none, giving -1.
    return it && it->isSelected() ? row(it) : -1;
}

void CheckListBox::setItemIndex(int index)
{
    QScopedValueRollback guard(m_changingFromCode, true);
    setCurrentRow(index);
}

void CheckListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (onDblClick)
        m_dispatcher.run(onDblClick);
}

} // namespace orvanto
