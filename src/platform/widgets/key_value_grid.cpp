#include "platform/widgets/key_value_grid.h"

#include "platform/commands/command_bars.h"
#include "platform/commands/command_dispatcher.h"
#include "platform/platform_error.h"
#include "platform/widgets/grid_cell_delegate.h"
#include "platform/widgets/grid_title_header.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <limits>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

[[noreturn]] void throwBadRow()
{
    throw PlatformError(u"Indice de grille hors limites"_s);
}

} // namespace

KeyValueGrid::KeyValueGrid(CommandDispatcher &dispatcher, QWidget *parent)
    : QTableView(parent)
    , m_dispatcher(dispatcher)
    , m_titleColor(palette().color(QPalette::Button))
{
    // Registered before the model so that this grid's "done" calls come after the model's:
    // the current cell is put back once the view knows the new rows.
    m_strings.addObserver(this);
    m_model = std::make_unique<KeyValueGridModel>(m_strings);
    m_strings.onBeforeChange = [this] { reportBeforeProgramChange(); };

    // Before the model: setting it already moves the current cell, which the editor follows.
    m_editor = new QLineEdit(viewport());
    m_editor->setFrame(false);
    // A value longer than QLineEdit's default limit would be cut at the first keystroke.
    m_editor->setMaxLength(std::numeric_limits<int>::max());
    // A press gives the grid the focus once it knows what the press falls on (pressed()),
    // instead of Qt giving it before the press arrives.
    m_editor->setFocusPolicy(Qt::TabFocus);
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_dispatcher.run([&] { typed(text); });
    });

    m_header = new GridTitleHeader(this);
    setHorizontalHeader(m_header);
    m_delegate = new GridCellDelegate(this);
    setItemDelegate(m_delegate);
    setModel(m_model.get());

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The grid keeps its own editor; Qt's edit triggers would open a second one.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setFocusPolicy(Qt::TabFocus);
    horizontalHeader()->viewport()->installEventFilter(this);

    setTitleColor(m_titleColor);
    applyColumnLayout();
    placeCurrent(0);
    applyReadOnly();
}

KeyValueGrid::~KeyValueGrid()
{
    // Children and the base class outlive this body: nothing may call back into it.
    m_editor->removeEventFilter(this);
    m_editor->disconnect(this);
    horizontalHeader()->viewport()->removeEventFilter(this);
    m_strings.onBeforeChange = nullptr;
    m_strings.removeObserver(this);
    onSetEditText = nullptr;
    onClick = nullptr;
    onDblClick = nullptr;
}

int KeyValueGrid::rowCount() const
{
    return m_model->rowCount() + 1;
}

int KeyValueGrid::currentModelRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : 0;
}

int KeyValueGrid::currentRow() const
{
    return currentModelRow() + 1;
}

void KeyValueGrid::setCurrentRow(int row)
{
    if (row < 1 || row > m_model->rowCount())
        throwBadRow();
    moveCurrentTo(row - 1);
}

QString KeyValueGrid::cellText(int col, int row) const
{
    if (col < 0 || col > valueColumn || row < 0 || row > m_model->rowCount())
        throwBadRow();
    if (row == 0)
        return col == KeyValueGridModel::KeyColumn ? m_model->keyTitle() : m_model->valueTitle();
    return m_model->index(row - 1, col).data(Qt::EditRole).toString();
}

QString KeyValueGrid::value(const QString &key) const
{
    return m_strings.value(key);
}

void KeyValueGrid::setValue(const QString &key, const QString &value)
{
    const int line = currentModelRow();
    m_strings.setValue(key, value, line < m_strings.count() ? line : -1);
}

void KeyValueGrid::deleteRow(int row)
{
    if (row < 1 || row > m_strings.count())
        throwBadRow();
    m_strings.remove(row - 1);
}

void KeyValueGrid::setTitles(const QString &keyTitle, const QString &valueTitle)
{
    m_model->setTitles(keyTitle, valueTitle);
}

void KeyValueGrid::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    m_header->setShadeColor(color);
    m_delegate->setShadeColor(color);
    viewport()->update();
}

void KeyValueGrid::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    applyReadOnly();
}

void KeyValueGrid::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
}

QMenu *KeyValueGrid::popupMenu() const
{
    return m_popupMenu;
}

bool KeyValueGrid::isCellEditorOpen() const
{
    return !m_readOnly && m_editor->isVisible();
}

void KeyValueGrid::applyReadOnly()
{
    m_model->setReadOnly(m_readOnly);
    setSelectionBehavior(m_readOnly ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // A read-only grid lets Tab go on to the next control.
    setTabKeyNavigation(!m_readOnly);
    const bool editorHadFocus = m_editor->hasFocus();
    m_editor->setVisible(!m_readOnly);
    if (m_readOnly && editorHadFocus)
        setFocus(Qt::OtherFocusReason);
    placeCurrent(currentModelRow());
}

void KeyValueGrid::applyColumnLayout()
{
    QHeaderView *titles = horizontalHeader();
    titles->setSectionResizeMode(KeyValueGridModel::KeyColumn, QHeaderView::Fixed);
    titles->resizeSection(KeyValueGridModel::KeyColumn, keyColumnWidth);
    titles->setStretchLastSection(true);
}

void KeyValueGrid::placeCurrent(int modelRow)
{
    const QModelIndex target = m_model->index(qBound(0, modelRow, lastModelRow()), valueColumn);
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (m_readOnly)
        how |= QItemSelectionModel::Rows;
    if (currentIndex() != target || !selectionModel()->isSelected(target))
        selectionModel()->setCurrentIndex(target, how);
    syncEditorText();
    scheduleEditorPlacement();
}

bool KeyValueGrid::moveCurrentTo(int modelRow)
{
    const int previous = currentModelRow();
    modelRow = qBound(0, modelRow, lastModelRow());
    if (modelRow == previous)
        return false;
    placeCurrent(modelRow);
    scrollTo(currentIndex());
    // An empty line is a row opened for typing; left without anything in it, it goes. The
    // current cell follows its line up when the removed one lay above it.
    if (!m_readOnly && previous < m_strings.count() && m_strings.isEmptyLine(previous)) {
        QScopedValueRollback<bool> own(m_ownChange, true);
        m_strings.remove(previous);
    }
    return true;
}

void KeyValueGrid::deleteCurrentLine()
{
    if (m_strings.isEmpty())
        return;
    QScopedValueRollback<bool> own(m_ownChange, true);
    m_strings.remove(currentModelRow());
}

void KeyValueGrid::typed(const QString &text)
{
    {
        QScopedValueRollback<bool> own(m_ownChange, true);
        m_model->setData(m_model->index(currentModelRow(), valueColumn), text);
    }
    reportCell();
}

void KeyValueGrid::reportCell()
{
    if (isCellEditorOpen() && onSetEditText)
        onSetEditText(currentCol(), currentRow(), m_editor->text());
}

void KeyValueGrid::reportBeforeProgramChange()
{
    // A command whose focus change ran an exit that failed (a save) stops before it changes
    // any grid: the lines stay as the user left them.
    m_dispatcher.rethrowPending();
    if (!m_ownChange)
        reportCell();
}

bool KeyValueGrid::handleKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Delete && modifiers == Qt::ControlModifier) {
        m_dispatcher.run([this] { deleteCurrentLine(); });
        return true;
    }

    const int row = currentModelRow();
    const int last = lastModelRow();
    const int rowHeight = qMax(1, verticalHeader()->defaultSectionSize());
    const int page = qMax(1, viewport()->height() / rowHeight - 1);
    // In a read-only grid there is no text cursor to move, so Home and End need no Ctrl.
    const bool toEnds = modifiers == Qt::ControlModifier || (m_readOnly && modifiers == Qt::NoModifier);
    int target = -1;
    if (key == Qt::Key_Up && modifiers == Qt::NoModifier)
        target = row - 1;
    else if (key == Qt::Key_Down && modifiers == Qt::NoModifier)
        target = row + 1;
    else if (key == Qt::Key_PageUp && modifiers == Qt::NoModifier)
        target = row - page;
    else if (key == Qt::Key_PageDown && modifiers == Qt::NoModifier)
        target = row + page;
    else if (key == Qt::Key_Home && toEnds)
        target = 0;
    else if (key == Qt::Key_End && toEnds)
        target = last;
    else if (!m_readOnly && key == Qt::Key_Tab && modifiers == Qt::NoModifier)
        target = row == last ? 0 : row + 1;
    else if (!m_readOnly && (key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers == Qt::ShiftModifier)))
        target = row == 0 ? last : row - 1;
    else
        return false;

    m_dispatcher.run([&] {
        if (moveCurrentTo(target) && onClick)
            onClick();
    });
    return true;
}

void KeyValueGrid::keyPressEvent(QKeyEvent *event)
{
    if (handleKey(event))
        event->accept();
    else
        event->ignore();
}

void KeyValueGrid::pressed(QMouseEvent *event, Surface surface)
{
    const bool pointing = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    // What the press falls on is taken before the focus moves: the exit of the control left
    // may change the lines under the mouse.
    GridLineMark mark;
    if (surface == Surface::Editor) {
        mark = markGridLine(m_strings, currentModelRow());
    } else if (surface == Surface::Cells) {
        const QModelIndex hit = indexAt(event->position().toPoint());
        if (hit.isValid())
            mark = markGridLine(m_strings, hit.row());
    }
    const qsizetype changesWhenMarked = m_changes;
    takeFocusFromPress();
    m_dispatcher.run([&] {
        // A left or right press on either cell of a row makes that row the current one, as
        // every desktop table does, so that typing, a double click or the pop-up's commands
        // act on it.
        if (pointing)
            pointAt(mark, changesWhenMarked);
        reportCell();
    });
}

void KeyValueGrid::takeFocusFromPress()
{
    if (hasFocus() || m_editor->hasFocus())
        return;
    // The exits of the control the user leaves run here.
    setFocus(Qt::MouseFocusReason);
}

void KeyValueGrid::pointAt(const GridLineMark &mark, qsizetype changesWhenMarked)
{
    qsizetype line = -1;
    if (m_changes != changesWhenMarked)
        line = findGridLine(m_strings, mark);
    else if (mark.kind != GridLineMark::Kind::Nothing)
        line = qMax<qsizetype>(mark.index, 0); // the empty row of a grid without lines is row 0
    m_pointedRow = 0;
    m_pressMark = {};
    m_pressChanges = m_changes;
    if (line < 0)
        return;
    moveCurrentTo(int(line));
    // Leaving an empty line above it may have pulled the row up: the current row follows it.
    m_pointedRow = currentRow();
    m_pressMark = markGridLine(m_strings, currentModelRow());
    m_pressChanges = m_changes;
}

void KeyValueGrid::released(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(m_swallowRelease, false))
        return;
    m_dispatcher.run([this] {
        if (onClick)
            onClick();
    });
}

void KeyValueGrid::doubleClicked(QMouseEvent *event)
{
    // The second press of a double click lands where the first one did, even when the first
    // one moved the lines (an empty line left behind goes): not on whatever row is under the
    // mouse now.
    const bool pointing = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    m_dispatcher.run([&] {
        if (pointing)
            pointAt(m_pressMark, m_pressChanges);
        reportCell();
    });
    if (event->button() != Qt::LeftButton)
        return;
    m_swallowRelease = true;
    if (m_pointedRow < 1)
        return;
    m_dispatcher.run([this] {
        if (onDblClick)
            onDblClick();
    });
}

void KeyValueGrid::mousePressEvent(QMouseEvent *event)
{
    pressed(event, Surface::Cells);
    event->accept();
}

void KeyValueGrid::mouseMoveEvent(QMouseEvent *event)
{
    // No drag selection: the current cell moves only on a press.
    event->accept();
}

void KeyValueGrid::mouseReleaseEvent(QMouseEvent *event)
{
    released(event);
    event->accept();
}

void KeyValueGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    doubleClicked(event);
    event->accept();
}

void KeyValueGrid::openPopup(QContextMenuEvent *event)
{
    if (!m_popupMenu) {
        event->ignore();
        return;
    }
    // A pop-up opened by the mouse acts on the row its right press pointed at; one opened from
    // the keyboard on the current row, the one shown highlighted.
    QPoint where = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        m_pointedRow = currentRow();
        where = viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft());
    }
    m_popupMenu->popup(where);
    event->accept();
}

void KeyValueGrid::contextMenuEvent(QContextMenuEvent *event)
{
    openPopup(event);
}

void KeyValueGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Focus on an editable grid means focus in its editor, so typing goes straight in.
    if (isCellEditorOpen())
        m_editor->setFocus(event->reason());
}

void KeyValueGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    leaving(event);
}

void KeyValueGrid::leaving(QFocusEvent *event)
{
    // A pop-up menu, a dialog or another window taking the focus does not leave the grid, nor
    // does the menu bar or a tool bar taking it.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    QWidget *now = QApplication::focusWidget();
    if (now && (now == this || isAncestorOf(now) || isMenuOrToolBar(now)))
        return;
    m_dispatcher.run([this] { reportCell(); });
}

bool KeyValueGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return handleKey(static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
            // The editor lies on the current cell: a press there points at the current row.
            pressed(static_cast<QMouseEvent *>(event), Surface::Editor);
            return false;
        case QEvent::MouseButtonDblClick:
            doubleClicked(static_cast<QMouseEvent *>(event));
            return false;
        case QEvent::MouseButtonRelease:
            released(static_cast<QMouseEvent *>(event));
            return false;
        case QEvent::ContextMenu:
            // The grid's menu serves its editor too; without one, the editor keeps its own.
            if (!m_popupMenu)
                return false;
            openPopup(static_cast<QContextMenuEvent *>(event));
            return true;
        case QEvent::FocusOut:
            leaving(static_cast<QFocusEvent *>(event));
            return false;
        default:
            return false;
        }
    }
    if (watched == horizontalHeader()->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed(static_cast<QMouseEvent *>(event), Surface::Titles);
            return false;
        case QEvent::MouseButtonDblClick:
            doubleClicked(static_cast<QMouseEvent *>(event));
            return false;
        case QEvent::MouseButtonRelease:
            released(static_cast<QMouseEvent *>(event));
            return false;
        case QEvent::ContextMenu:
            // The title row is part of the grid: its menu opens there too, on no row.
            if (!m_popupMenu)
                return false;
            openPopup(static_cast<QContextMenuEvent *>(event));
            return true;
        default:
            return false;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void KeyValueGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    syncEditorText();
    scheduleEditorPlacement();
}

void KeyValueGrid::syncEditorText()
{
    const QString text = m_model->index(currentModelRow(), valueColumn).data(Qt::EditRole).toString();
    // Setting the same text again would put the text cursor at the end under the user's hands.
    if (m_editor->text() != text)
        m_editor->setText(text);
}

void KeyValueGrid::scheduleEditorPlacement()
{
    // Placing asks the view for row positions, which it may recompute over all rows after a
    // change: once per pass of the event loop, not once per changed line.
    if (m_placementPending)
        return;
    m_placementPending = true;
    QMetaObject::invokeMethod(this, [this] { placeEditor(); }, Qt::QueuedConnection);
}

void KeyValueGrid::placeEditor()
{
    m_placementPending = false;
    if (m_readOnly)
        return;
    m_editor->setGeometry(visualRect(m_model->index(currentModelRow(), valueColumn)));
}

void KeyValueGrid::updateEditorGeometries()
{
    QTableView::updateEditorGeometries();
    placeEditor();
}

void KeyValueGrid::linesAboutToBeInserted(qsizetype first, qsizetype last)
{
    m_pending = {currentModelRow(), first, last, m_strings.isEmpty()};
}

void KeyValueGrid::linesInserted()
{
    ++m_changes;
    int row = m_pending.savedRow;
    // Lines inserted above the current one push it down; the empty row of an empty grid
    // simply becomes the first line.
    if (!m_pending.wasEmpty && row >= m_pending.first)
        row += int(m_pending.last - m_pending.first + 1);
    placeCurrent(row);
}

void KeyValueGrid::linesAboutToBeRemoved(qsizetype first, qsizetype last)
{
    m_pending = {currentModelRow(), first, last, false};
}

void KeyValueGrid::linesRemoved()
{
    ++m_changes;
    int row = m_pending.savedRow;
    // The current line gone, the row keeps its number and shows the line that came after it
    // (the last line when it was at the end); a line removed above it pulls it up.
    if (row >= m_pending.first && row <= m_pending.last)
        row = int(m_pending.first);
    else if (row > m_pending.last)
        row -= int(m_pending.last - m_pending.first + 1);
    placeCurrent(row);
}

void KeyValueGrid::linesChanged(qsizetype first, qsizetype last)
{
    ++m_changes;
    const int row = currentModelRow();
    if (row >= first && row <= last)
        syncEditorText();
}

void KeyValueGrid::linesAboutToBeReset()
{
    m_pending = {currentModelRow(), 0, 0, false};
}

void KeyValueGrid::linesReset()
{
    ++m_changes;
    // A reset forgets the view's column sizes and its current cell: the row keeps its number.
    applyColumnLayout();
    placeCurrent(m_pending.savedRow);
}

} // namespace orvanto
