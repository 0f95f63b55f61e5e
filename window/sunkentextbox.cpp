#include "window/sunkentextbox.h"

#include <qdrawutil.h>
#include <QPainter>

// The style draws the box with its own frame; the sunken edge is drawn over that frame, which
// lies within the two outer pixels.
void SunkenTextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
}
