/*
 * Presents a KeyValueStrings list as a two-column Qt table of key and value, and keeps views in
 * step by acting as the list's observer. An empty list still shows one placeholder row of empty
 * text; writing a value into it appends a new line. Each "about to" call decides whether a change
 * means real row inserts or removals, a repaint of the placeholder, or both, and records that in
 * m_pending for the matching "done" call to finish. Only the value column is editable, and only
 * while the model is not read-only.
 */
#include "platform/key_value_grid_model.h"

using namespace Qt::StringLiterals;

namespace orvanto {

KeyValueGridModel::KeyValueGridModel(KeyValueStrings &strings, QObject *parent)
    : QAbstractTableModel(parent)
    , m_strings(strings)
    , m_keyTitle(u"Clé"_s)
    , m_valueTitle(u"Valeur"_s)
{
    m_strings.addObserver(this);
}

KeyValueGridModel::~KeyValueGridModel()
{
    // Unregisters the model so the list never calls an observer that has been destroyed.
    m_strings.removeObserver(this);
}

void KeyValueGridModel::setTitles(const QString &keyTitle, const QString &valueTitle)
{
    m_keyTitle = keyTitle;
    m_valueTitle = valueTitle;
    // Both sections are announced at once, since either title may have changed.
    emit headerDataChanged(Qt::Horizontal, KeyColumn, ValueColumn);
}

void KeyValueGridModel::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    // Flags are part of what a view reads per cell.
    emit dataChanged(index(0, ValueColumn), index(rowCount() - 1, ValueColumn));
}

int KeyValueGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // An empty list still reports one row: the placeholder.
    return m_strings.isEmpty() ? 1 : int(m_strings.count());
}

int KeyValueGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KeyValueGridModel::data(const QModelIndex &index, int role) const
{
    // An index from another model or out of range gets no data rather than reaching the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (isPlaceholderRow(index.row()))
        return QString();
    return index.column() == KeyColumn ? m_strings.key(index.row()) : m_strings.valueAt(index.row());
}

QVariant KeyValueGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == KeyColumn)
        return m_keyTitle;
    if (section == ValueColumn)
        return m_valueTitle;
    return {};
}

Qt::ItemFlags KeyValueGridModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == ValueColumn && !m_readOnly)
        result |= Qt::ItemIsEditable;
    return result;
}

bool KeyValueGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    if (isPlaceholderRow(index.row()))
        m_strings.append(u'=' + text);
    else
        m_strings.setValueAt(index.row(), text);
    return true;
}

void KeyValueGridModel::placeholderRowChanged()
{
    emit dataChanged(index(0, KeyColumn), index(0, ValueColumn));
}

void KeyValueGridModel::linesAboutToBeInserted(qsizetype first, qsizetype last)
{
    // When the list already has lines, the new lines map one to one onto new rows first..last.
    if (!m_strings.isEmpty()) {
        m_pending = Pending::Rows;
        beginInsertRows(QModelIndex(), int(first), int(last));
        return;
    }
    // The placeholder row becomes the first new line; only the others are new rows.
    const qsizetype added = last - first + 1;
    // e.g. three lines into an empty list: rows 1..2 are inserted and row 0 is repainted.
    if (added > 1) {
        m_pending = Pending::RowsAndPlaceholder;
        beginInsertRows(QModelIndex(), 1, int(added - 1));
    } else {
        m_pending = Pending::PlaceholderOnly;
    }
}

void KeyValueGridModel::linesInserted()
{
    // Clearing the pending state as it is read means the next pair of calls starts from None.
    const Pending pending = std::exchange(m_pending, Pending::None);
    if (pending == Pending::Rows || pending == Pending::RowsAndPlaceholder)
        endInsertRows();
    if (pending == Pending::RowsAndPlaceholder || pending == Pending::PlaceholderOnly)
        placeholderRowChanged();
}

void KeyValueGridModel::linesAboutToBeRemoved(qsizetype first, qsizetype last)
{
    const qsizetype count = m_strings.count();
    // When fewer than all lines go, rows first..last are removed as they stand.
    if (last - first + 1 < count) {
        m_pending = Pending::Rows;
        beginRemoveRows(QModelIndex(), int(first), int(last));
        return;
    }
    // Every line goes: row 0 stays as the placeholder, the rows after it go.
    if (count > 1) {
        // e.g. removing all 4 lines removes rows 1..3 and repaints row 0 as empty.
        m_pending = Pending::RowsAndPlaceholder;
        beginRemoveRows(QModelIndex(), 1, int(count - 1));
    } else {
        m_pending = Pending::PlaceholderOnly;
    }
}

void KeyValueGridModel::linesRemoved()
{
    const Pending pending = std::exchange(m_pending, Pending::None);
    if (pending == Pending::Rows || pending == Pending::RowsAndPlaceholder)
        endRemoveRows();
    if (pending == Pending::RowsAndPlaceholder || pending == Pending::PlaceholderOnly)
        placeholderRowChanged();
}

void KeyValueGridModel::linesChanged(qsizetype first, qsizetype last)
{
    // The count is unchanged, so the rewritten lines are only repainted across both columns.
    emit dataChanged(index(int(first), KeyColumn), index(int(last), ValueColumn));
}

void KeyValueGridModel::linesAboutToBeReset()
{
    // A reset, including the single one a beginUpdate/endUpdate batch produces, makes views reread
    // every row, the placeholder included.
    beginResetModel();
}

void KeyValueGridModel::linesReset()
{
    endResetModel();
}

} // namespace orvanto
