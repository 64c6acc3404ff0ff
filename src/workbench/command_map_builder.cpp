/*
 * Turns the CommandMap tables into Qt objects on the window: actions under a child object named
 * "ActionList1", main-menu entries on the menu bar, pop-up menus handed to their owner components,
 * and tool bar buttons. A short-lived Builder runs these four steps in order. Actions come first
 * because menu items and tool bars look up an action's QAction and command by name in the
 * builder's hash. Triggered items run through the window's runCommand, while a main-menu shortcut
 * passes through MainMenuKey so that its menu's click handler runs first. findAction reads the
 * built list back by object name.
 */
#include "workbench/command_map.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/commands/popup_menu.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QEvent>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// A null pointer becomes a null QString, so the isEmpty tests below treat a missing string and an
// empty one alike.
QString text(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

// The name rules are checked in order and the first match wins: "DICO_EXT_SAVE" ends with "_SAVE"
// and gets the save icon, while "DICO_FUSION_SAVESA" only contains "SAVESA" and gets the drive
// icon. Any unmatched name gets a null icon, so its buttons show no image.
QIcon actionIcon(const QString &action)
{
    QStyle *style = QApplication::style();
    if (action.endsWith(u"_SAVE"_s))
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    if (action.contains(u"SAVEAS"_s) || action.contains(u"SAVESA"_s))
        return style->standardIcon(QStyle::SP_DriveFDIcon);
    if (action.endsWith(u"_CLEAR"_s))
        return style->standardIcon(QStyle::SP_TrashIcon);
    if (action == u"DICO_FUSION_CREATE"_s)
        return style->standardIcon(QStyle::SP_BrowserReload);
    if (action == u"FUSION_EXT_INT"_s)
        return style->standardIcon(QStyle::SP_ArrowRight);
    if (action == u"FUSION_ORVANTO"_s)
        return style->standardIcon(QStyle::SP_ArrowUp);
    if (action == u"TRA_EXT_PASTE"_s)
        return style->standardIcon(QStyle::SP_FileDialogContentsView);
    if (action == u"TRA_INT_COPY"_s)
        return style->standardIcon(QStyle::SP_FileLinkIcon);
    if (action == u"TRA_UNI_OPEN"_s)
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    return {};
}

// Catches the key of a main-menu item before the item is triggered, to run the click handler
// of the menu above it first. One shortcut per key: a second one for the same key would make
// Qt call the key ambiguous and run neither.
class MainMenuKey : public QObject
{
public:
    MainMenuKey(TForm1 *window, CommandMap::Command onOpen, CommandMap::Command command, QObject *parent)
        : QObject(parent)
        , m_window(window)
        , m_onOpen(onOpen)
        , m_command(command)
    {
    }

protected:
    // Only Shortcut events are taken. Returning true keeps the QAction from handling the key, so
    // triggered is not emitted and the item's connected command does not run a second time. Both
    // handlers run inside one dispatcher run, the menu's first.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        m_window->dispatcher().run([this] {
            if (m_onOpen.handler)
                m_window->executeCommand(QString::fromLatin1(m_onOpen.name), m_onOpen.handler);
            if (m_command.handler)
                m_window->executeCommand(QString::fromLatin1(m_command.name), m_command.handler);
        });
        return true;
    }

private:
    TForm1 *m_window;
    CommandMap::Command m_onOpen;
    CommandMap::Command m_command;
};

class Builder
{
public:
    explicit Builder(TForm1 &window)
        : m_window(window)
    {
    }

    void build()
    {
        buildActions();
        buildMainMenu();
        buildPopupMenus();
        buildToolBars();
    }

private:
    void buildActions()
    {
        // A plain QObject child with a fixed name, so findAction can reach it by searching direct
        // children only; every action built here is its child.
        auto *list = new QObject(&m_window);
        list->setObjectName(u"ActionList1"_s);
        for (const CommandMap::Action &entry : CommandMap::actions()) {
            auto *action = new QAction(text(entry.caption), list);
            action->setObjectName(text(entry.name));
            // Without a hint, the tooltip is the caption with its mnemonic markers stripped, so
            // "&Ouvrir" shows as "Ouvrir".
            action->setToolTip(text(entry.hint).isEmpty() ? QString(action->text()).remove(u'&') : text(entry.hint));
            action->setStatusTip(text(entry.hint));
            action->setProperty("category", text(entry.category));
            action->setIcon(actionIcon(action->objectName()));
            action->setEnabled(entry.command.handler != nullptr);
            const CommandMap::Command command = entry.command;
            connectCommand(action, &QAction::triggered, command);
            // The command is kept beside the action so that menu items bound to this action by
            // name reuse its handler.
            m_actions.insert(action->objectName(), {action, command});
        }
        // Copy and paste keep their own shortcuts; text controls take them first.
        bindActionShortcut(u"EditionEditCopy1"_s, QKeySequence::Copy);
        bindActionShortcut(u"EditionEditPaste1"_s, QKeySequence::Paste);
    }

    // The named action must already be in m_actions, or value() yields a null action. Adding the
    // action to the window is what makes its shortcut live, since its parent is not a widget.
    void bindActionShortcut(const QString &name, QKeySequence::StandardKey key)
    {
        QAction *action = m_actions.value(name).action;
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        m_window.addAction(action);
    }

    // The connections outlive the builder: they hold the window, never the builder.
    template<typename Signal>
    void connectCommand(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal signal,
                        const CommandMap::Command &command)
    {
        // The window is the connection's context, so the connection ends with the window. The
        // lambda holds a copy of the command, not a reference into the builder.
        TForm1 *window = &m_window;
        QObject::connect(sender, signal, window, [window, command] {
            window->runCommand(QString::fromLatin1(command.name), command.handler);
        });
    }

    // What an item runs: its action's command, its own handler, or nothing.
    CommandMap::Command commandOf(const CommandMap::Item &item) const
    {
        // An item naming an action takes that action's command; a name with no built action gives
        // an empty Command, whose handler is null.
        if (!text(item.action).isEmpty())
            return m_actions.value(text(item.action)).command;
        return item.command;
    }

    // Creates the items of a menu and of its submenus.
    void addItems(QMenu *menu, std::span<const CommandMap::Item> items, const CommandMap::Menu &owner,
                  bool mainMenu)
    {
        // Holds the menu of the latest Submenu item. Level-1 items before any such item have no
        // target and are skipped.
        QMenu *submenu = nullptr;
        for (const CommandMap::Item &item : items) {
            QMenu *target = item.level == 0 ? menu : submenu;
            if (!target)
                continue;
            if (text(item.caption) == u"-"_s) {
                target->addSeparator();
                continue;
            }
            if (item.flags & CommandMap::Submenu) {
                submenu = target->addMenu(text(item.caption));
                submenu->setObjectName(text(item.name));
                submenu->menuAction()->setObjectName(text(item.name));
                continue;
            }
            auto *action = new QAction(text(item.caption), target);
            action->setObjectName(text(item.name));
            target->addAction(action);
            const CommandMap::Command command = commandOf(item);
            // Only action-bound items are disabled for lack of a handler; an item with a null
            // handler of its own stays enabled and runs nothing.
            if (!text(item.action).isEmpty())
                action->setEnabled(command.handler != nullptr);
            if (item.flags & CommandMap::AutoCheck) {
                action->setCheckable(true);
                action->setChecked(item.flags & CommandMap::Checked);
            }
            if (item.flags & CommandMap::Bold)
                target->setDefaultAction(action);
            if (command.handler)
                connectCommand(action, &QAction::triggered, command);
            // The shortcut may be null as well as empty; both mean no key.
            if (item.shortcut && *item.shortcut)
                addShortcut(action, QKeySequence(text(item.shortcut)), owner, command, mainMenu);
        }
    }

    void addShortcut(QAction *item, const QKeySequence &key, const CommandMap::Menu &menu,
                     const CommandMap::Command &command, bool mainMenu)
    {
        item->setShortcut(key);
        // WidgetWithChildrenShortcut only works once the action is added to the owner widget.
        // Q_ASSERT checks the owner only in debug builds.
        if (!mainMenu) {
            // A pop-up's key acts only while its component, or a control inside it, has the focus.
            QWidget *owner = m_window.findChild<QWidget *>(text(menu.owner));
            Q_ASSERT(owner);
            item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            owner->addAction(item);
            return;
        }
        // A main-menu key clicks the menus above its item first, as opening them would; the
        // item itself, chosen in its open menu, runs only its own command.
        item->setShortcutContext(Qt::WindowShortcut);
        // The filter is parented to the item, so it is deleted with it.
        item->installEventFilter(new MainMenuKey(&m_window, menu.onClick, command, item));
    }
    void buildMainMenu()
    {
        QMenuBar *bar = m_window.menuBar();
        bar->setObjectName(u"MainMenu1"_s);
        for (const CommandMap::Menu &entry : CommandMap::mainMenu()) {
            QMenu *menu = bar->addMenu(text(entry.caption));
            menu->setObjectName(text(entry.name));
            menu->menuAction()->setObjectName(text(entry.name));
            addItems(menu, entry.items, entry, true);
            if (entry.onClick.handler) {
                // Opening the menu with the mouse or keyboard emits aboutToShow and runs onClick
                // here; a shortcut that skips opening gets the same call from MainMenuKey.
                connectCommand(menu, &QMenu::aboutToShow, entry.onClick);
            }
        }
    }

    void buildPopupMenus()
    {
        for (const CommandMap::Menu &entry : CommandMap::popupMenus()) {
            auto *menu = new QMenu(&m_window);
            menu->setObjectName(text(entry.name));
            addItems(menu, entry.items, entry, false);
            QWidget *owner = m_window.findChild<QWidget *>(text(entry.owner));
            Q_ASSERT(owner);
            // The grid and the file list take the menu themselves; any other owner goes through
            // the generic setPopupMenu.
            if (auto *grid = qobject_cast<KeyValueGrid *>(owner))
                grid->setPopupMenu(menu);
            else if (auto *files = dynamic_cast<FileListBox *>(owner))
                files->setPopupMenu(menu);
            else
                setPopupMenu(owner, menu);
        }
    }

    void buildToolBars()
    {
        for (const CommandMap::ToolBar &entry : CommandMap::toolBars()) {
            auto *bar = m_window.findChild<QToolBar *>(text(entry.name));
            Q_ASSERT(bar);
            for (const char16_t *name : entry.actions)
                bar->addAction(m_actions.value(text(name)).action);
        }
    }

    struct BuiltAction
    {
        QAction *action = nullptr;
        CommandMap::Command command;
    };

    TForm1 &m_window;
    QHash<QString, BuiltAction> m_actions;
};

} // namespace

void buildCommandMap(TForm1 &window)
{
    // The Builder and its hash end here. The connections made during build hold only the window,
    // so they keep working.
    Builder(window).build();
}

QAction *findAction(const TForm1 &window, const QString &name)
{
    // Both searches are direct-children only, so only actions in the action list match, never the
    // items created inside menus.
    const QObject *list = window.findChild<QObject *>(u"ActionList1"_s, Qt::FindDirectChildrenOnly);
    return list ? list->findChild<QAction *>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace orvanto
