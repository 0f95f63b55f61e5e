/*
 * A label that turns a press and release of the left button into one clicked signal, and a helper
 * that puts the splash picture on a window.
 */
#include "window/clickablepicture.h"

#include "pictures/pictures.h"

#include <QMouseEvent>
#include <QPixmap>

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) {}

void ClickablePicture::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag, which cancels the click.
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the pressed widget even when the mouse has left it, hence the
    // position test.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

ClickablePicture* addSplashPicture(QWidget& window, const char* name)
{
    auto* picture = new ClickablePicture(&window);
    picture->setObjectName(name);
    picture->setAccessibleName(name);
    picture->setPixmap(QPixmap::fromImage(splashPicture()));
    picture->setGeometry(0, 0, 500, 300);
    return picture;
}
