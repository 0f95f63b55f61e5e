#include "window/frmsplash.h"

#include "window/clickablepicture.h"
#include "window/frmback.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

FrmSplash::FrmSplash(FrmBack& main)
    : QWidget(&main, Qt::SplashScreen | Qt::FramelessWindowHint), m_main(&main)
{
    setObjectName("frmSplash");
    setAccessibleName("frmSplash");
    setAttribute(Qt::WA_DeleteOnClose);
    // The splash stands alone on the screen; closing it hands over to the main window, so it
    // must never be the window whose closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(501, 300);
    auto* picture = addSplashPicture(*this, "imgSplashScreen");
    connect(picture, &ClickablePicture::clicked, this, &QWidget::close);
}

void FrmSplash::showCentred()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), size());
        place.moveCenter(screen->geometry().center());
        move(place.topLeft());
    }
    show();
    raise();
    activateWindow();
}

bool FrmSplash::producesCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        return true;
    case Qt::Key_Delete: // the desktop's text for Delete is no character typed
        return false;
    default:
        break;
    }
    const bool altOnly =
        (event.modifiers() & Qt::AltModifier) && !(event.modifiers() & Qt::ControlModifier);
    return !altOnly && !event.text().isEmpty();
}

void FrmSplash::keyPressEvent(QKeyEvent* event)
{
    if (producesCharacter(*event))
        close();
    else
        QWidget::keyPressEvent(event);
}

// However the splash goes, the main window comes up: the user must never be left with no
// window at all.
void FrmSplash::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_main)
        return;
    m_main->showCard();
    if (QLineEdit* first = m_main->textBox(Field::txtPA))
        first->setFocus(Qt::OtherFocusReason);
}
