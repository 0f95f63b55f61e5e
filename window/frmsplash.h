#pragma once

#include <QPointer>
#include <QWidget>

class FrmBack;

// The splash window frmSplash: the splash picture alone, without a title bar, centred on the
// screen. A key that produces a character or a click on the picture closes it and brings up
// the main window with the focus in the pressure altitude.
class FrmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit FrmSplash(FrmBack& main);

    void showCentred();
    // Whether a key press closes the window: a key that produces a character, Enter, Esc and
    // Backspace included, also with Ctrl; never a key that produces none.
    static bool producesCharacter(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<FrmBack> m_main;
};
