#pragma once

#include "platform/text/key_value_strings.h"
#include "platform/widgets/grid_line_mark.h"
#include "platform/widgets/key_value_grid_model.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTableView>

#include <functional>
#include <memory>

class QLineEdit;
class QMenu;

namespace orvanto {

class CommandDispatcher;
class GridCellDelegate;
class GridTitleHeader;

// The key/value grid that shows one dictionary. Rows are counted as the dictionary commands
// count them: row 0 is the title row, data row r shows line r - 1, and a grid without lines
// still shows row 1. The key column (column 0) is fixed like the title row: the current cell
// is always in the value column (column 1).
//
// An editable grid keeps a cell editor open on its current value cell, so typing goes straight
// in, and every keystroke is written into the line at once (a value typed just before the
// window closes is saved). When its current cell moves to another row, an empty line left
// behind (no key, no value) is removed. A read-only grid selects whole rows, edits nothing
// and keeps its empty lines. Ctrl+Del deletes the current row in both.
//
// A left or right press anywhere on a row, its key included, makes that row the current one,
// and the commands of the pop-up act on the row the user pointed at: the row under the mouse,
// or the current row for a pop-up opened from the keyboard. A press on the title row or below
// the last row points at no row. The grid takes the focus itself once it knows what the press
// falls on, so that a save run by the control the focus leaves, which may tidy and re-sort
// these very lines, does not send the press to the line that moved under the mouse.
//
// The lines are changed through strings(); the grid follows. Many single-line changes on a
// large grid belong in a KeyValueStrings::UpdateScope or a removeIf (see KeyValueStrings).
class KeyValueGrid : public QTableView, private KeyValueStringsObserver
{
    Q_OBJECT

public:
    static constexpr int keyColumnWidth = 150;
    static constexpr int valueColumn = 1;

    explicit KeyValueGrid(CommandDispatcher &dispatcher, QWidget *parent = nullptr);
    ~KeyValueGrid() override;

    KeyValueStrings &strings() { return m_strings; }
    const KeyValueStrings &strings() const { return m_strings; }
    KeyValueGridModel &gridModel() const { return *m_model; }

    // Title row included: the number of lines plus one, and never less than 2.
    int rowCount() const;
    int currentRow() const;
    int currentCol() const { return valueColumn; }
    // Moves the current cell as the keyboard does (an empty line left behind is removed).
    // "Indice de grille hors limites" for a row that is not shown below the title row.
    void setCurrentRow(int row);
    // Row 0 gives the titles; the empty row of a grid without lines gives empty texts.
    QString cellText(int col, int row) const;

    // The value of a key: the first line carrying it, letter case ignored; empty when none.
    QString value(const QString &key) const;
    // On the first line carrying the key; else into the current row when it is an empty line;
    // else on a new last line.
    void setValue(const QString &key, const QString &value);
    // Removes data row `row` (1 <= row <= number of lines), else "Indice de grille hors limites".
    void deleteRow(int row);

    void setTitles(const QString &keyTitle, const QString &valueTitle);
    // The colour the title row and key column are shaded towards.
    void setTitleColor(const QColor &color);
    QColor titleColor() const { return m_titleColor; }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    // Opened by a right click (after the press's report) or from the keyboard. Not owned.
    void setPopupMenu(QMenu *menu);
    QMenu *popupMenu() const;
    // The row the user last pointed at: the row of the last left or right press (the second
    // press of a double click is the first one's), or the current row when the pop-up was
    // opened from the keyboard; 0 when that press fell on no row. The row commands and the
    // double click act on it.
    int pointedRow() const { return m_pointedRow; }

    QLineEdit *cellEditor() const { return m_editor; }
    // The editor is open when the grid is editable and on screen; a grid not yet shown, or on a
    // hidden page, reports nothing.
    bool isCellEditorOpen() const;

    // The cell report: column, row and the editor's text. Sent at every typed change, at every
    // mouse press on the grid once the press has moved the current cell (a left or right press
    // on either cell of a row moves it to that row), when the focus leaves the grid, and just
    // before the program changes the lines while the editor is open; that last one is called
    // directly, so that its failure abandons the program's change.
    std::function<void(int col, int row, const QString &text)> onSetEditText;
    // A mouse click in the grid, or a keyboard move of the current cell.
    std::function<void()> onClick;
    // A left double click on a row (pointedRow()); none on the title row or below the last row.
    std::function<void()> onDblClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateEditorGeometries() override;
    // Typing letters must not jump to a matching row.
    void keyboardSearch(const QString &) override {}

private:
    void linesAboutToBeInserted(qsizetype first, qsizetype last) override;
    void linesInserted() override;
    void linesAboutToBeRemoved(qsizetype first, qsizetype last) override;
    void linesRemoved() override;
    void linesChanged(qsizetype first, qsizetype last) override;
    void linesAboutToBeReset() override;
    void linesReset() override;

    int currentModelRow() const;
    int lastModelRow() const { return m_model->rowCount() - 1; }
    // Puts the current cell on a model row without any of the rules of a move.
    void placeCurrent(int modelRow);
    // A move of the current cell: an empty line left behind goes. False when it stays.
    bool moveCurrentTo(int modelRow);
    bool handleKey(QKeyEvent *event);
    void deleteCurrentLine();
    void typed(const QString &text);
    void reportCell();
    void reportBeforeProgramChange();
    // Where a press arrives: the cells, the cell editor (on the current cell), the title row.
    enum class Surface { Cells, Editor, Titles };
    void pressed(QMouseEvent *event, Surface surface);
    void takeFocusFromPress();
    // Makes the marked line current and the pointed row; a mark of nothing, or a line gone,
    // points at no row and moves nothing.
    void pointAt(const GridLineMark &mark, qsizetype changesWhenMarked);
    void released(QMouseEvent *event);
    void doubleClicked(QMouseEvent *event);
    void leaving(QFocusEvent *event);
    void openPopup(QContextMenuEvent *event);
    void applyReadOnly();
    void applyColumnLayout();
    void syncEditorText();
    void scheduleEditorPlacement();
    void placeEditor();

    CommandDispatcher &m_dispatcher;
    // Declared before the model, which must go first.
    KeyValueStrings m_strings;
    std::unique_ptr<KeyValueGridModel> m_model;
    GridTitleHeader *m_header = nullptr;
    GridCellDelegate *m_delegate = nullptr;
    QLineEdit *m_editor = nullptr;
    QPointer<QMenu> m_popupMenu;
    QColor m_titleColor;
    bool m_readOnly = false;
    // Set while the grid changes its own lines (typing, Ctrl+Del, an empty line left behind):
    // those are no program change to report.
    bool m_ownChange = false;
    bool m_placementPending = false;
    // A double click ends with a release that is no click of its own.
    bool m_swallowRelease = false;
    int m_pointedRow = 0;
    // Counts the changes of the lines, so that a mark taken before them is looked up again.
    qsizetype m_changes = 0;
    // The line the last press pointed at, for the double click that may follow it.
    GridLineMark m_pressMark;
    qsizetype m_pressChanges = 0;

    // The current row and the lines a pending change touches, taken before the model moves.
    struct PendingChange
    {
        int savedRow = 0;
        qsizetype first = 0;
        qsizetype last = 0;
        bool wasEmpty = false;
    };
    PendingChange m_pending;
};

} // namespace orvanto
