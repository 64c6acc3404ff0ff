/*
 * Shows the string list as a two-column table and turns each change call of the list into the
 * matching Qt model signals. A list without lines shows one placeholder row, so rows equal lines
 * except at zero lines. Each "about to" call records in m_pending what it opened, and
 * finishPending closes exactly that.
 */
#include "platform/widgets/key_value_grid_model.h"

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
    // Undoes the registration made in the constructor, so the list calls no destroyed model.
    m_strings.removeObserver(this);
}

void KeyValueGridModel::setTitles(const QString &keyTitle, const QString &valueTitle)
{
    m_keyTitle = keyTitle;
    m_valueTitle = valueTitle;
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

bool KeyValueGridModel::isCell(const QModelIndex &index) const
{
    // Views ask about the invalid index too; that is no fault worth a warning.
    return index.isValid() && index.model() == this && index.row() < rowCount()
        && index.column() < columnCount();
}

int KeyValueGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Zero lines still give one row, the placeholder; three lines give three rows.
    return m_strings.isEmpty() ? 1 : int(m_strings.count());
}

int KeyValueGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KeyValueGridModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // The placeholder has no line to read, so both of its cells show empty text.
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
    if (!isCell(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // The key column never gets the editable flag, so setData refuses it as well.
    if (index.column() == ValueColumn && !m_readOnly)
        result |= Qt::ItemIsEditable;
    return result;
}

bool KeyValueGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    // Typing into the placeholder creates the list's first line from "=" and the typed text.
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
    // With lines already shown, rows match lines one to one, so a plain row insertion describes
    // the change.
    if (!m_strings.isEmpty()) {
        m_pending = Pending::InsertRows;
        beginInsertRows(QModelIndex(), int(first), int(last));
    } else if (first == last) {
        // The placeholder row simply becomes the first line.
        m_pending = Pending::Placeholder;
    } else {
        // Row 0 would change while rows are added after it, which no row signal can say.
        m_pending = Pending::Reset;
        beginResetModel();
    }
}

void KeyValueGridModel::linesInserted()
{
    finishPending();
}

void KeyValueGridModel::linesAboutToBeRemoved(qsizetype first, qsizetype last)
{
    const qsizetype count = m_strings.count();
    if (last - first + 1 < count) {
        m_pending = Pending::RemoveRows;
        beginRemoveRows(QModelIndex(), int(first), int(last));
    } else if (count == 1) {
        // The last line goes: its row stays as the placeholder.
        m_pending = Pending::Placeholder;
    } else {
        m_pending = Pending::Reset;
        beginResetModel();
    }
}

void KeyValueGridModel::linesRemoved()
{
    finishPending();
}

void KeyValueGridModel::finishPending()
{
    // The state is cleared before the end call, so a change started from a handler of that signal
    // begins from None.
    switch (std::exchange(m_pending, Pending::None)) {
    case Pending::InsertRows:
        endInsertRows();
        break;
    case Pending::RemoveRows:
        endRemoveRows();
        break;
    case Pending::Placeholder:
        placeholderRowChanged();
        break;
    case Pending::Reset:
        endResetModel();
        break;
    case Pending::None:
        break;
    }
}

void KeyValueGridModel::linesChanged(qsizetype first, qsizetype last)
{
    // Both columns of every changed line are refreshed.
    emit dataChanged(index(int(first), KeyColumn), index(int(last), ValueColumn));
}

void KeyValueGridModel::linesAboutToBeReset()
{
    // A reset of the list may change the row count in any way, so the model resets too.
    beginResetModel();
}

void KeyValueGridModel::linesReset()
{
    endResetModel();
}

} // namespace orvanto
