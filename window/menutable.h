#pragma once

#include <QKeyCombination>

#include <span>
#include <string_view>

class FrmBack;

// The menu bar as data: one row per menu item, in the order the menus and their items are
// shown. The bar, the items' shortcuts and what each item runs all come from this table, so a
// shortcut exists only with its menu item.

struct MenuName
{
    std::string_view name;    // the menu's name, "mnuFile"
    std::string_view caption; // without an access key
};

struct MenuEntry
{
    MenuName menu;
    std::string_view name; // the item's name, "mnuQuit"
    std::string_view caption;
    QKeyCombination shortcut;
    void (*run)(FrmBack& window);
};

std::span<const MenuEntry> menuTable();

// Whether the keys are the shortcut of a menu item.
bool isMenuShortcut(QKeyCombination keys);
