#include "window/commands.h"

#include "computation/told.h"
#include "window/application.h"
#include "window/frmback.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace {

// The Ctrl shortcuts of the menu, which a focused text box would otherwise take for its own
// editing keys (Ctrl+C copy, Ctrl+A select all, Ctrl+H backspace ...).
bool isMenuShortcut(const QKeyEvent& key)
{
    if (key.modifiers() != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Q:
    case Qt::Key_C:
    case Qt::Key_R:
    case Qt::Key_H:
    case Qt::Key_A:
        return true;
    default:
        return false;
    }
}

} // namespace

Commands::Commands(FrmBack& window) : QObject(&window), m_window(window)
{
    connectButton("cmdCompute", &Commands::compute);
    connectMenuItem("mnuCompute", &Commands::compute);
    connectButton("cmdResetForm", &Commands::reset);
    connectMenuItem("mnuReset", &Commands::reset);
    connectMenuItem("mnuAbout", &Commands::about);
    connectButton("cmdQuit", &Commands::quit);
    connectButton("cmdQuit2", &Commands::quit);
    connectMenuItem("mnuQuit", &Commands::quit);
    qApp->installEventFilter(this);
}

void Commands::connectButton(const char* name, void (Commands::*run)())
{
    connect(m_window.control<QAbstractButton>(name), &QAbstractButton::clicked, this, run);
}

void Commands::connectMenuItem(const char* name, void (Commands::*run)())
{
    connect(m_window.control<QAction>(name), &QAction::triggered, this, run);
}

void Commands::compute()
{
    computeTOLD(m_window);
}

void Commands::reset()
{
    m_window.resetCard();
}

void Commands::about()
{
    m_window.showAbout();
}

// A widget that wants a key for itself accepts its ShortcutOverride, and the shortcut then
// does not fire. For the menu's Ctrl keys inside the main window the override is swallowed
// unaccepted, so the menu item runs and the focused control never sees the key.
bool Commands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &m_window || !isMenuShortcut(*static_cast<QKeyEvent*>(event)))
        return false;
    event->ignore();
    return true;
}

void Commands::quit()
{
    quitProgram();
}

void computeTOLD(FrmBack& window)
{
    ToldContext context{window, window.platform(), window.numberFormat(), window.folder()};
    computeTOLD(context);
}

void quitProgram()
{
    endProgram(0);
}
