/*
 * Paints the logo from back to front on one image: sky and sea, titles, the aircraft over its
 * shadow, and last the frame, which covers whatever reaches the edges. The helpers share one
 * painter, so a pen, brush or render hint set by one stays in force for the next.
 */
#include "pictures/drawing.h"
#include "pictures/pictures.h"

#include <QLinearGradient>

using namespace drawing;

namespace {

constexpr int width = 112;
constexpr int height = 114;
constexpr int seaTop = 84;

void skyAndSea(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, seaTop);
    sky.setColorAt(0.0, Qt::white);
    sky.setColorAt(0.35, QColor(235, 245, 255));
    sky.setColorAt(1.0, QColor(120, 190, 245));
    painter.fillRect(0, 0, width, seaTop, sky);

    QLinearGradient sea(0, seaTop, 0, height);
    sea.setColorAt(0.0, QColor(40, 110, 190));
    sea.setColorAt(1.0, QColor(10, 50, 130));
    painter.fillRect(0, seaTop, width, height - seaTop, sea);
    // Light crests, longer and further apart towards the viewer.
    painter.setPen(QPen(QColor(150, 200, 240), 1));
    for (int i = 0; i < 7; ++i) {
        // i * (i + 3) is always even, so the halving is exact. The gaps grow by one each time: y
        // is 87, 89, 92, 96 and so on.
        const int y = seaTop + 3 + i * (i + 3) / 2;
        const int x = (i * 37) % 60 + 4;
        painter.drawLine(x, y, x + 8 + 2 * i, y);
        painter.drawLine((x + 55) % 90 + 6, y + 1, (x + 55) % 90 + 12 + i, y + 1);
    }
}

void titles(QPainter& painter)
{
    painter.setPen(QColor(0, 70, 200));
    const QString top = QStringLiteral("C-130 HERCULES");
    centredText(painter, 0, width - 1, 16, top, fittedLetters(12, top, width - 10));
    painter.setPen(QColor(0, 20, 80));
    centredText(painter, 0, width - 1, 38, QStringLiteral("Vardelin"), letters(20));
}

void aircraft(QPainter& painter)
{
    // Its shadow on the water, then the aircraft just above it.
    painter.setRenderHint(QPainter::Antialiasing);
    // titles() leaves its dark blue pen set, which would otherwise outline the shadow.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 20, 60, 90));
    painter.drawEllipse(QRectF(16, 94, 80, 5));
    headOnAircraft(painter, QPointF(56, 72), 94);
}

} // namespace

QImage logoPicture()
{
    QImage image = canvas(width, height, Qt::white);
    QPainter painter(&image);
    skyAndSea(painter);
    titles(painter);
    aircraft(painter);
    edgeFrame(painter, width, height, QColor(250, 215, 0));
    return image;
}
