#pragma once

#include <QObject>

class ChecksHints;
class FrmBack;
class QAbstractButton;

// Alt and a letter on the main window. The button of the shown page whose caption marks that
// letter is pressed as the mouse presses it: the focus moves to the button first, so the field
// being left runs its check, and the button is clicked, once, only when that check passed or
// there was none. Alt and any other character does nothing at all: it types no text, moves no
// list and no focus, and runs no command. Keys without Alt, and Ctrl with Alt, pass untouched.
class AccessKeys : public QObject
{
public:
    AccessKeys(FrmBack& window, ChecksHints& checks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QAbstractButton* button);

    FrmBack& m_window;
    ChecksHints& m_checks;
};
