#pragma once

#include "workbench/tform1.h"

#include <span>

namespace orvanto {

// The window's commands as data: the actions, the main menu, the pop-up menus and the tool
// bars, with the caption, shortcut and binding of every item. buildCommandMap() turns them
// into Qt objects; the tests read the built window back against tables of their own.
struct CommandMap
{
    struct Command
    {
        const char *name = nullptr;       // the handler's name, as the probe and the errors show it
        TForm1::Handler handler = nullptr;
    };

    struct Action
    {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *hint;      // the tooltip of its tool buttons; may be empty
        const char16_t *category;
        Command command;           // no handler: the action is shown disabled
    };

    enum ItemFlag : unsigned {
        None = 0,
        Bold = 0x1,      // the pop-up's default item
        AutoCheck = 0x2, // ticks itself before its handler runs
        Checked = 0x4,   // ticked at start
        Submenu = 0x8,   // opens the items of the next level
    };

    struct Item
    {
        int level;                 // 0: an item of the menu, 1: an item of the submenu above
        const char16_t *name;      // empty for a separator
        const char16_t *caption;   // "-" is a separator
        const char16_t *shortcut;  // empty when none
        const char16_t *action;    // the bound action, or empty
        Command command;           // the bound handler when no action; none: the item runs nothing
        unsigned flags = None;
    };

    struct Menu
    {
        const char16_t *name;
        const char16_t *caption;   // main-menu entries only
        const char16_t *owner;     // pop-ups: the component it belongs to
        std::span<const Item> items;
        Command onClick;           // runs when the menu opens
    };

    struct ToolBar
    {
        const char16_t *name;
        std::span<const char16_t *const> actions;
    };

    static std::span<const Action> actions();
    static std::span<const Menu> mainMenu();
    static std::span<const Menu> popupMenus();
    static std::span<const ToolBar> toolBars();
};

// Builds the action list, the menus, the tool bars and the shortcuts of the window.
void buildCommandMap(TForm1 &window);

// The action of the window's action list with that name; null when there is none.
QAction *findAction(const TForm1 &window, const QString &name);

} // namespace orvanto
