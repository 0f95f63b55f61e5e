#pragma once

#include <QObject>

class FrmBack;

// The menu items and command buttons of the main window bound to what they run: each menu item
// runs its row of the menu table, and the Compute TOLD, Reset Card and Quit buttons run what
// their menu item runs. The menu's Ctrl shortcuts are the menu's wherever the focus is in the
// main window: a text box never claims them for copying or selecting.
class Commands : public QObject
{
public:
    explicit Commands(FrmBack& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmBack& m_window;
};

// Runs the Compute TOLD command on the card of the window.
void computeTOLD(FrmBack& window);
