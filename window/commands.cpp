#include "window/commands.h"

#include "computation/told.h"
#include "window/frmback.h"
#include "window/menutable.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include <array>
#include <string>
#include <utility>

namespace {

// The command buttons that run exactly what a menu item runs.
constexpr std::array<std::pair<const char*, const char*>, 4> buttonItems = {{
    {"cmdCompute", "mnuCompute"},
    {"cmdResetForm", "mnuReset"},
    {"cmdQuit", "mnuQuit"},
    {"cmdQuit2", "mnuQuit"},
}};

} // namespace

Commands::Commands(FrmBack& window) : QObject(&window), m_window(window)
{
    for (const MenuEntry& entry : menuTable()) {
        auto* item = m_window.control<QAction>(std::string(entry.name).c_str());
        connect(item, &QAction::triggered, this, [this, run = entry.run] { run(m_window); });
    }
    for (const auto& [button, item] : buttonItems) {
        connect(m_window.control<QAbstractButton>(button), &QAbstractButton::clicked,
                m_window.control<QAction>(item), &QAction::trigger);
    }
    qApp->installEventFilter(this);
}

// A widget that wants a key for itself accepts its ShortcutOverride, and the shortcut then
// does not fire. For the menu's Ctrl keys inside the main window the override is swallowed
// unaccepted, so the menu item runs and the focused control never sees the key: a text box
// would otherwise take them for its own editing keys (Ctrl+C copy, Ctrl+A select all, Ctrl+H
// backspace ...).
bool Commands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &m_window ||
        !isMenuShortcut(static_cast<QKeyEvent*>(event)->keyCombination()))
        return false;
    event->ignore();
    return true;
}

void computeTOLD(FrmBack& window)
{
    ToldContext context{window, window.platform(), window.numberFormat(), window.folder()};
    computeTOLD(context);
}
