#include "window/menutable.h"

#include "window/application.h"
#include "window/commands.h"
#include "window/frmback.h"
#include "window/helprequest.h"

#include <algorithm>
#include <array>

namespace {

constexpr MenuName fileMenu{"mnuFile", "File"};
constexpr MenuName actionsMenu{"mnuActions", "Actions"};
constexpr MenuName helpMenu{"mnuHelp", "Help"};

// Quit ends the program at once. Compute TOLD is the command that the cmdCompute button runs,
// its refusal while a unit change waits for Apply included. Help makes a help request with the
// focus left where it is.
constexpr std::array entries = {
    MenuEntry{fileMenu, "mnuQuit", "Quit", Qt::CTRL | Qt::Key_Q, [](FrmBack&) { endProgram(0); }},
    MenuEntry{actionsMenu, "mnuCompute", "Compute TOLD", Qt::CTRL | Qt::Key_C,
              [](FrmBack& window) { computeTOLD(window); }},
    MenuEntry{actionsMenu, "mnuReset", "Reset Card", Qt::CTRL | Qt::Key_R,
              [](FrmBack& window) { window.resetCard(); }},
    MenuEntry{helpMenu, "mnuHelpInner", "Help", Qt::CTRL | Qt::Key_H, &requestHelp},
    MenuEntry{helpMenu, "mnuAbout", "About", Qt::CTRL | Qt::Key_A,
              [](FrmBack& window) { window.showAbout(); }},
};

} // namespace

std::span<const MenuEntry> menuTable()
{
    return entries;
}

bool isMenuShortcut(QKeyCombination keys)
{
    return std::any_of(entries.begin(), entries.end(),
                       [keys](const MenuEntry& entry) { return entry.shortcut == keys; });
}
