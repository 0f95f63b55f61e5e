#pragma once

#include <QObject>

class FrmBack;

// The command buttons and menu items of the main window bound to what they run: Compute
// TOLD, Reset Card, About and Quit. The menu's Ctrl shortcuts are the menu's wherever the
// focus is in the main window: a text box never claims them for copying or selecting.
class Commands : public QObject
{
public:
    explicit Commands(FrmBack& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectButton(const char* name, void (Commands::*run)());
    void connectMenuItem(const char* name, void (Commands::*run)());
    void compute();
    void reset();
    void about();
    void quit();

    FrmBack& m_window;
};

// Runs the Compute TOLD command on the card of the window.
void computeTOLD(FrmBack& window);

// Ends the program at once with all its windows: nothing is asked, no window is closed one by
// one and no further event is handled. Exit status 0.
[[noreturn]] void quitProgram();
