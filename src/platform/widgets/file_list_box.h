#pragma once

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QMenu>
#include <QWidget>

#include <functional>

class QAbstractItemView;

namespace orvanto {

class CommandDispatcher;
class FileListView;

// The list of one folder's entries: its sub-folders, then its files whose names match the
// mask, each group in name order without regard to letter case, each entry with the system's
// small icon, or the icon given for its type. Hidden entries are left out. Each entry takes a
// line of the list's whole width; a longer name is cut in its middle with "…", and the entry's
// tooltip shows it whole. Several entries may be selected (Ctrl+click, Shift+click).
//
// The list's events are raised only by the user's mouse and keys, through the command
// dispatcher, so a failing handler is shown in the error box and never reaches Qt. What code
// changes (folder, mask, selection, current position) raises nothing.
class FileListBox : public QWidget
{
    Q_OBJECT // so that the window's tests can find the list by type and object name

public:
    // The mask that a new list starts with.
    static QString defaultMask();

    // Shows the initial folder (the process's current folder, when the window creates it).
    FileListBox(CommandDispatcher &dispatcher, const QString &initialFolder, QWidget *parent = nullptr);
    ~FileListBox() override;

    // The folder shown: absolute, in its plain form ("a/b/../c" is "a/c"), with the host's
    // separators; a folder that does not exist shows no entry.
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);

    QString mask() const { return m_mask; }
    // Re-reads the folder only when the mask differs from the current one.
    void setMask(const QString &mask);

    // Re-reads the folder with the current mask. The selection and the current position go.
    void refresh();

    // The names shown, in their order.
    QStringList entries() const;
    int count() const;

    // The list's current position: -1 when no entry is current. Setting it moves only the
    // position and leaves the selection as it is; a value out of range leaves no entry current.
    int currentIndex() const;
    void setCurrentIndex(int index);

    bool isSelected(int index) const;
    void setSelected(int index, bool selected);
    int selectedCount() const;
    void selectAll();

    // The folder, the host's delimiter when the folder does not end with one, and the name
    // at the current position, provided that entry is selected; otherwise empty.
    QString selectedPath() const;

    // The icons of the files whose extension (without its dot, any letter case) is a key; other
    // files keep the system's icon. Re-reads the folder.
    void setTypeIcons(const QHash<QString, QIcon> &iconsBySuffix);

    // Opened by a right click on the list; the list does not own the menu.
    void setPopupMenu(QMenu *menu);
    QMenu *popupMenu() const { return m_popupMenu; }

    // The view that receives the mouse and the keys (tests drive it with QTest).
    QAbstractItemView *itemView() const;

    // Every change that the user's left button or keys make to the selection or to the current
    // position. A right press also makes the entry under the mouse the current one (selected),
    // or, beside the entries, leaves none selected or current, for the pop-up menu it opens, but
    // raises nothing.
    std::function<void()> onClick;
    // A double click on an entry, after the click that it begins with; a double click beside
    // the entries, or whose entry went away under its first press, raises nothing.
    std::function<void()> onDblClick;
    // Every key pressed while the list has the focus, with its Qt key code (Qt::Key_Escape),
    // before the list acts on it.
    std::function<void(int key)> onKeyPress;

private:
    friend class FileListView;

    void readFolder();
    // Takes its own copy: a handler may replace the very event that is running.
    void raise(std::function<void()> event);

    CommandDispatcher &m_dispatcher;
    FileListView *m_view;
    QPointer<QMenu> m_popupMenu;
    QString m_folder;
    QString m_mask;
    QHash<QString, QIcon> m_typeIcons;
    // Counts the readings of the folder: a press tells by it that the list changed under it.
    int m_readings = 0;
};

} // namespace orvanto
