/*
 * setFaceColour stores the colour and schedules a repaint; paintEvent then fills with m_face but
 * takes the edge, caption and focus colours from the palette.
 */
#include "window/graphicalbutton.h"

#include <QPainter>
#include <QStyle>

void GraphicalButton::setFaceColour(const QColor& colour)
{
    m_face = colour;
    QPalette shades = palette();
    shades.setColor(QPalette::Button, colour);
    setPalette(shades);
    update();
}

void GraphicalButton::paintEvent(QPaintEvent* event)
{
    // A default-constructed QColor is invalid, so m_face itself records whether a colour was set.
    if (!m_face.isValid()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, m_face);
    painter.setPen(palette().color(QPalette::Shadow));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so a
    // 100-pixel-wide face needs a 99-pixel rectangle.
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    QRect caption = face;
    if (isDown()) {
        painter.drawRect(face.adjusted(1, 1, -2, -2));
        caption.translate(1, 1);
    }
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this);
    style()->drawItemText(&painter, caption,
                          Qt::AlignCenter |
                              (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic),
                          palette(), isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(caption.adjusted(3, 3, -4, -4));
    }
}
