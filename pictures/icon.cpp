/*
 * Paints a gradient sky with a head-on aircraft 31 pixels wide over it, at weight 1.8 so its parts
 * stay visible so small.
 */
#include "pictures/drawing.h"
#include "pictures/pictures.h"

#include <QLinearGradient>

using namespace drawing;

QImage iconPicture()
{
    constexpr int side = 32;
    QImage image = canvas(side, side, Qt::white);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, side);
    sky.setColorAt(0.0, QColor(30, 90, 200));
    sky.setColorAt(1.0, QColor(130, 195, 250));
    painter.fillRect(0, 0, side, side, sky);
    headOnAircraft(painter, QPointF(16, 18), 31, 1.8);
    return image;
}
