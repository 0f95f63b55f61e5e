#include "window/accesskeys.h"

#include "window/checkshints.h"
#include "window/frmback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace {

// The desktop gives Alt and a letter the letter as its text, which a text box would type and
// a list would search for. Ctrl and Alt together is the AltGr of some keyboards, which types.
bool isAltCharacter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
           !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

AccessKeys::AccessKeys(FrmBack& window, ChecksHints& checks)
    : QObject(&window), m_window(window), m_checks(checks)
{
    qApp->installEventFilter(this);
}

// A button's access key reaches it as its shortcut event; only a button of the shown page
// gets one. Alt and a character that no shown button has comes as a plain key press.
bool AccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut && event->type() != QEvent::KeyPress)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &m_window)
        return false;
    if (event->type() == QEvent::Shortcut) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        press(button);
        return true;
    }
    return event->type() == QEvent::KeyPress && isAltCharacter(*static_cast<QKeyEvent*>(event));
}

void AccessKeys::press(QAbstractButton* button)
{
    if (m_checks.pressMovesFocusTo(button))
        button->click();
}
