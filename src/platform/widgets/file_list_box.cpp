#include "platform/widgets/file_list_box.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/files/file_mask.h"
#include "platform/files/path_rules.h"

#include <QCollator>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {

// The Qt view inside the list box. It tells the user's changes of the selection apart from
// the program's: only while it handles a mouse or key event of its own does a change count.
class FileListView : public QListWidget
{
public:
    explicit FileListView(FileListBox &box)
        : QListWidget(&box)
        , m_box(box)
    {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setDragEnabled(false);
        setFrameShape(QFrame::NoFrame);
        // One entry a line across the whole width, so that names can be read; a name longer than
        // the line is cut in its middle, keeping its start and its extension in sight, and its
        // tooltip gives it whole. A long folder scrolls down.
        setViewMode(QListView::ListMode);
        setFlow(QListView::TopToBottom);
        setWrapping(false);
        setResizeMode(QListView::Adjust);
        setUniformItemSizes(true);
        setIconSize(QSize(16, 16));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setTextElideMode(Qt::ElideMiddle);

        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { noteChange(); });
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { noteChange(); });
        updateLineSize();
        // A press gives the list the focus in mousePressEvent, once it knows the entry under the
        // mouse, instead of Qt giving it before the press arrives.
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Each press starts anew; the double click that may follow it is its second press and
        // keeps its fate.
        m_pressFate = PressFate::AsIs;
        if (!hasFocus())
            takeFocusFromPress(event->position().toPoint());
        if (event->button() == Qt::LeftButton)
            followPress(event, [this](QMouseEvent *press) { asUser([&] { QListWidget::mousePressEvent(press); }); });
        else if (event->button() == Qt::RightButton && m_pressFate == PressFate::Dropped)
            selectionModel()->clear(); // its entry went away under the press: the menu points at none
        else if (event->button() == Qt::RightButton)
            followPress(event, [this](QMouseEvent *press) { pointAt(press->position().toPoint()); });
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            followPress(event,
                        [this](QMouseEvent *release) { asUser([&] { QListWidget::mouseReleaseEvent(release); }); });
        else
            event->accept();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() & Qt::LeftButton)
            followPress(event, [this](QMouseEvent *move) { asUser([&] { QListWidget::mouseMoveEvent(move); }); });
        else
            QListWidget::mouseMoveEvent(event);
    }

    // The second press of a double click: it lands where the first one did, and a double click
    // whose entry went away under the first press does nothing.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton || m_pressFate == PressFate::Dropped) {
            event->accept();
            return;
        }
        // Qt tells a double click on the entry the first press was on from a press beside the
        // entries or on another entry, which it handles as a press: only the first one opens.
        bool onEntry = false;
        const QMetaObject::Connection opened =
            connect(this, &QAbstractItemView::doubleClicked, this, [&onEntry] { onEntry = true; });
        followPress(event, [this](QMouseEvent *press) { asUser([&] { QListWidget::mouseDoubleClickEvent(press); }); });
        disconnect(opened);
        if (onEntry)
            m_box.raise(m_box.onDblClick);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        m_box.raise([this, key] {
            if (m_box.onKeyPress)
                m_box.onKeyPress(key);
        });
        asUser([&] { QListWidget::keyPressEvent(event); });
    }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        if (!m_box.m_popupMenu) {
            event->ignore();
            return;
        }
        m_box.m_popupMenu->popup(event->globalPos());
        event->accept();
    }

    // Qt makes the first entry current when the list takes the focus without a current one, for
    // the arrow keys. Focus that comes back from a pop-up menu, a dialog or another window gives
    // the list back as the user left it: a menu opened beside the entries still finds none.
    void focusInEvent(QFocusEvent *event) override
    {
        const bool hadCurrent = currentIndex().isValid();
        QListWidget::focusInEvent(event);
        if (!hadCurrent
            && (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason))
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QListWidget::resizeEvent(event);
        updateLineSize();
    }

private:
    // What becomes of the press that brought the focus, up to its release, or up to the release
    // of the double click it begins.
    enum class PressFate { AsIs, Moved, Dropped };

    // A right press makes the entry under the mouse the current one, as every desktop list does,
    // so that the menu it opens acts on that entry: an entry outside the selection becomes the
    // only one selected, one inside it keeps the selection. A press beside the entries points at
    // none: no entry stays selected or current, and the menu's commands find none to act on.
    // This is no click: nothing is loaded.
    void pointAt(const QPoint &at)
    {
        const QModelIndex under = indexAt(at);
        if (!under.isValid()) {
            selectionModel()->clear();
            return;
        }
        const bool inSelection = selectionModel()->isSelected(under);
        selectionModel()->setCurrentIndex(under, inSelection ? QItemSelectionModel::NoUpdate
                                                             : QItemSelectionModel::ClearAndSelect);
    }

    // Giving the focus runs the exit events of the control the user leaves, and one of them may
    // re-read the list (a save that writes a file into this folder). The press then goes to the
    // entry that was under the mouse, wherever the new reading put it; it is dropped when that
    // entry is gone, or when it fell beside the entries.
    void takeFocusFromPress(const QPoint &at)
    {
        const QListWidgetItem *under = itemAt(at);
        const QString name = under ? under->text() : QString();
        const int readings = m_box.m_readings;
        setFocus(Qt::MouseFocusReason);
        // The control left could not be left (a save that failed): the press, and the double
        // click it may begin, do nothing.
        if (m_box.m_dispatcher.inputAbandoned()) {
            m_pressFate = PressFate::Dropped;
            return;
        }
        if (m_box.m_readings == readings)
            return;
        const QList<QListWidgetItem *> found =
            name.isEmpty() ? QList<QListWidgetItem *>() : findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.isEmpty()) {
            m_pressFate = PressFate::Dropped;
            return;
        }
        scrollToItem(found.front());
        m_pressShift = visualItemRect(found.front()).center() - at;
        m_pressFate = PressFate::Moved;
    }

    // Hands one event of the current press to Qt's handling as the press's fate wants it.
    template<typename Handling>
    void followPress(QMouseEvent *event, Handling handling)
    {
        switch (m_pressFate) {
        case PressFate::AsIs:
            handling(event);
            return;
        case PressFate::Dropped:
            event->accept();
            return;
        case PressFate::Moved: {
            const QPointF shift(m_pressShift);
            QMouseEvent moved(event->type(), event->position() + shift, event->scenePosition() + shift,
                              event->globalPosition() + shift, event->button(), event->buttons(), event->modifiers(),
                              event->pointingDevice());
            moved.setTimestamp(event->timestamp());
            handling(&moved);
            event->setAccepted(moved.isAccepted());
            return;
        }
        }
    }

    // Runs Qt's own handling of one input event; when it changed the selection or the
    // current entry, the list's click event follows, once, after it.
    template<typename Handling>
    void asUser(Handling handling)
    {
        if (m_userDepth++ == 0)
            m_userChanged = false;
        handling();
        if (--m_userDepth == 0 && m_userChanged) {
            m_userChanged = false;
            m_box.raise(m_box.onClick);
        }
    }

    void noteChange()
    {
        if (m_userDepth > 0)
            m_userChanged = true;
    }

    void updateLineSize()
    {
        const QSize cell(std::max(1, viewport()->width()), std::max(iconSize().height(), fontMetrics().height()) + 4);
        if (gridSize() != cell)
            setGridSize(cell);
    }

    FileListBox &m_box;
    int m_userDepth = 0;
    bool m_userChanged = false;
    PressFate m_pressFate = PressFate::AsIs;
    QPoint m_pressShift;
};

namespace {

struct Entry
{
    QFileInfo info;
    QCollatorSortKey key;
};

// Names in the order a French user reads them, letter case ignored; names that differ only
// in case (possible on this file system) keep a fixed order between them.
void sortByName(QList<Entry> &entries)
{
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int order = a.key.compare(b.key);
        if (order != 0)
            return order < 0;
        return a.info.fileName() < b.info.fileName();
    });
}

// Length of the root that begins a clean absolute path: "/", "C:/" or "//server/share/".
qsizetype rootLength(const QString &path)
{
    if (path.size() >= 3 && path.at(1) == u':' && path.at(2) == u'/')
        return 3;
    if (path.startsWith(u"//"_s)) {
        qsizetype end = path.indexOf(u'/', 2);
        if (end >= 0)
            end = path.indexOf(u'/', end + 1);
        return end < 0 ? path.size() : end + 1;
    }
    return path.startsWith(u'/') ? 1 : 0;
}

// The absolute, plain form of a folder: "." and ".." resolved, no trailing separator, and
// the root's parent taken as the root itself (cleanPath would keep "/..").
QString plainFolder(const QString &folder)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const qsizetype root = rootLength(path);
    while (QStringView(path).mid(root).startsWith(u".."_s)
           && (path.size() == root + 2 || path.at(root + 2) == u'/'))
        path.remove(root, path.size() == root + 2 ? 2 : 3);
    return QDir::toNativeSeparators(path);
}

} // namespace

QString FileListBox::defaultMask()
{
    return u"*.dic?"_s;
}

FileListBox::FileListBox(CommandDispatcher &dispatcher, const QString &initialFolder, QWidget *parent)
    : QWidget(parent)
    , m_dispatcher(dispatcher)
    , m_view(new FileListView(*this))
    , m_mask(defaultMask())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    setFolder(initialFolder);
}

FileListBox::~FileListBox() = default;

void FileListBox::setFolder(const QString &folder)
{
    m_folder = plainFolder(folder);
    readFolder();
}

void FileListBox::setMask(const QString &mask)
{
    if (mask == m_mask)
        return;
    m_mask = mask;
    readFolder();
}

void FileListBox::refresh()
{
    readFolder();
}

void FileListBox::readFolder()
{
    ++m_readings;
    m_view->clear();

    // Without QDir::Hidden and QDir::System, hidden entries (names beginning with a dot on
    // POSIX), devices, pipes and broken links stay out of the list.
    const QFileInfoList infos = QDir(m_folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                                            QDir::NoSort);
    QCollator collator{QLocale(QLocale::French)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const FileMask mask(m_mask);
    QList<Entry> folders;
    QList<Entry> files;
    for (const QFileInfo &info : infos) {
        if (info.isDir())
            folders.append({info, collator.sortKey(info.fileName())});
        else if (mask.matches(info.fileName()))
            files.append({info, collator.sortKey(info.fileName())});
    }
    sortByName(folders);
    sortByName(files);

    // The icon is looked up once per kind of entry: finding a file's type may mean reading
    // its first bytes, and a folder may hold thousands of files of a few types.
    QFileIconProvider iconProvider;
    QHash<QString, QIcon> iconBySuffix = m_typeIcons;
    const QIcon folderIcon = folders.isEmpty() ? QIcon() : iconProvider.icon(QFileIconProvider::Folder);
    const auto addEntry = [this](const QIcon &icon, const QString &name) {
        auto *item = new QListWidgetItem(icon, name);
        // The whole name, which the line may show cut.
        item->setToolTip(name);
        m_view->addItem(item);
    };
    for (const Entry &entry : std::as_const(folders))
        addEntry(folderIcon, entry.info.fileName());
    for (const Entry &entry : std::as_const(files)) {
        const QString suffix = entry.info.suffix().toCaseFolded();
        auto icon = iconBySuffix.find(suffix);
        if (icon == iconBySuffix.end())
            icon = iconBySuffix.insert(suffix, iconProvider.icon(entry.info));
        addEntry(*icon, entry.info.fileName());
    }
}

void FileListBox::setTypeIcons(const QHash<QString, QIcon> &iconsBySuffix)
{
    m_typeIcons.clear();
    for (auto it = iconsBySuffix.cbegin(); it != iconsBySuffix.cend(); ++it)
        m_typeIcons.insert(it.key().toCaseFolded(), it.value());
    readFolder();
}

QStringList FileListBox::entries() const
{
    QStringList names;
    names.reserve(m_view->count());
    for (int i = 0; i < m_view->count(); ++i)
        names.append(m_view->item(i)->text());
    return names;
}

int FileListBox::count() const
{
    return m_view->count();
}

int FileListBox::currentIndex() const
{
    return m_view->currentRow();
}

void FileListBox::setCurrentIndex(int index)
{
    const QModelIndex position = (index >= 0 && index < count()) ? m_view->model()->index(index, 0) : QModelIndex();
    m_view->selectionModel()->setCurrentIndex(position, QItemSelectionModel::NoUpdate);
    if (position.isValid())
        m_view->scrollTo(position);
}

bool FileListBox::isSelected(int index) const
{
    const QListWidgetItem *item = m_view->item(index);
    return item && item->isSelected();
}

void FileListBox::setSelected(int index, bool selected)
{
    if (QListWidgetItem *item = m_view->item(index))
        item->setSelected(selected);
}

int FileListBox::selectedCount() const
{
    return int(m_view->selectionModel()->selectedRows().size());
}

void FileListBox::selectAll()
{
    m_view->selectAll();
}

QString FileListBox::selectedPath() const
{
    const int index = currentIndex();
    if (!isSelected(index))
        return {};
    return withTrailingDelimiter(m_folder) + m_view->item(index)->text();
}

void FileListBox::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
}

QAbstractItemView *FileListBox::itemView() const
{
    return m_view;
}

void FileListBox::raise(std::function<void()> event)
{
    if (event)
        m_dispatcher.run(event);
}

} // namespace orvanto
