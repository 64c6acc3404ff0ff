#pragma once

#include "platform/text/key_value_strings.h"

#include <QAbstractTableModel>
#include <QString>

namespace orvanto {

// Table model over a grid's string list: column 0 the keys, column 1 the values, one row per
// line. A list without lines still shows one empty row, which is no line: typing a value into
// it creates the line. Keys are never edited in place; values are unless the grid is read-only.
class KeyValueGridModel : public QAbstractTableModel, private KeyValueStringsObserver
{
    Q_OBJECT

public:
    enum Column { KeyColumn = 0, ValueColumn = 1 };

    // The list must outlive the model.
    explicit KeyValueGridModel(KeyValueStrings &strings, QObject *parent = nullptr);
    ~KeyValueGridModel() override;

    KeyValueStrings &strings() const { return m_strings; }

    void setTitles(const QString &keyTitle, const QString &valueTitle);
    const QString &keyTitle() const { return m_keyTitle; }
    const QString &valueTitle() const { return m_valueTitle; }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    // The one row of a list without lines.
    bool isPlaceholderRow(int row) const { return row == 0 && m_strings.isEmpty(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Writes a value into its line (PlatformError from the list propagates to the caller).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void linesAboutToBeInserted(qsizetype first, qsizetype last) override;
    void linesInserted() override;
    void linesAboutToBeRemoved(qsizetype first, qsizetype last) override;
    void linesRemoved() override;
    void linesChanged(qsizetype first, qsizetype last) override;
    void linesAboutToBeReset() override;
    void linesReset() override;

    bool isCell(const QModelIndex &index) const;
    void placeholderRowChanged();
    void finishPending();

    // What the pending "about to" call opened, so the "done" call closes the same thing. The
    // placeholder row turns into line 0 (or back) without being inserted or removed itself.
    enum class Pending { None, InsertRows, RemoveRows, Placeholder, Reset };

    KeyValueStrings &m_strings;
    QString m_keyTitle;
    QString m_valueTitle;
    bool m_readOnly = false;
    Pending m_pending = Pending::None;
};

} // namespace orvanto
