#pragma once

#include <QObject>

class FrmBack;
class InFlightInput;
class QLineEdit;
struct RangeCheck;

// The range checks and hints of the condition fields. The runway heading is checked at every
// change of its text; the temperature, runway length, RCR, slope and wind direction when the
// focus moves from them to another control of the window. A value outside its field's range
// shows an information box, then the field gets its replacement text and, for all but the
// runway length, the focus again. The six conditions from txtPA to txtSlope write their hint
// into txtDescription when they receive the focus; leaving txtSlope empties it.
//
// The focus, as these handlers see it, moves only from one control of the window to another.
// The window losing activation (to a box of its own, too), a popup or the menu bar taking the
// keyboard does not move it, so the field neither loses nor receives the focus then, and the
// field that had it before the menu bar loses it when the menu bar hands it to another control.
// No check starts while another check is running, so the focus moving around a box never
// raises a second one. A press whose focus move made a check fail has been answered by the box:
// a mouse press or wheel turn is dropped, so the button or list under the mouse does not act on
// it, and an access key does not click its button.
class ChecksHints : public QObject
{
public:
    explicit ChecksHints(FrmBack& window);

    // An access key's press on a control: the focus moves to the control as a mouse press
    // moves it, and the field being left runs its check. False when that check failed: the
    // box has answered the press, and the control is not to act on it.
    bool pressMovesFocusTo(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gotFocus(QLineEdit* box);
    void lostFocus(QLineEdit* box, Qt::FocusReason reason);
    // Whether the field passed; a failing one has had its box, replacement and focus.
    bool check(const RangeCheck& rule);
    void answerPress(Qt::FocusReason reason);
    void report(const RangeCheck& rule);
    void setHint(const QString& hint);

    FrmBack& m_window;
    QLineEdit* m_hintLine;
    QObject* m_menuBar;
    InFlightInput* m_inFlightInput;
    QLineEdit* m_focusHolder = nullptr;
    bool m_checking = false;
    bool m_pressAnswered = false;
};
