/*
 * Builds the splash picture in layers from the far distance to the foreground: sky and sun,
 * clouds, cockpit frame, propeller, texts and border. Each layer is painted over those before it,
 * so the order of calls in splashPicture() decides what hides what. The helpers share one painter
 * and leave its pen, brush and font changed, but moves of its axes are wrapped in save and
 * restore.
 */
#include "pictures/drawing.h"
#include "pictures/pictures.h"

#include <cmath>
#include <cstdint>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

using namespace drawing;

// A sunset seen from the cockpit above a sea of cloud, with the title, the credits and the
// warning over it.

namespace {

constexpr int width = 500;
constexpr int height = 300;
constexpr int horizon = 168;
const QPointF sun(190, horizon - 2);

// A fixed sequence of numbers in [0, 1), so the clouds come out the same at every start.
class Sequence
{
public:
    double next()
    {
        // A linear congruential step; the unsigned product and sum wrap modulo 2^64, which the
        // language defines, so every platform gets the same numbers.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the top 53 bits, as many as a double holds exactly. The largest result is (2^53 -
        // 1) / 2^53, so 1.0 is never reached.
        return double(m_state >> 11) / double(1ULL << 53);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint64_t m_state = 0x5EED130ULL;
};

void sky(QPainter& painter)
{
    QLinearGradient gradient(0, 0, 0, horizon);
    gradient.setColorAt(0.0, QColor(16, 22, 64));
    gradient.setColorAt(0.45, QColor(82, 52, 108));
    gradient.setColorAt(0.75, QColor(214, 98, 66));
    gradient.setColorAt(1.0, QColor(255, 196, 104));
    // Reaches 8 rows below the horizon, where the gradient holds its last colour. clouds() starts
    // 4 rows above the horizon, so the two fills overlap and leave no black gap.
    painter.fillRect(0, 0, width, horizon + 8, gradient);

    // Beyond its radius of 170 the glow holds its last stop, which is fully transparent, so
    // filling the whole sky leaves the far parts as they were.
    QRadialGradient glow(sun, 170);
    glow.setColorAt(0.0, QColor(255, 240, 190, 230));
    glow.setColorAt(0.12, QColor(255, 210, 120, 170));
    glow.setColorAt(1.0, QColor(255, 150, 60, 0));
    painter.fillRect(0, 0, width, horizon + 8, glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 214));
    painter.drawEllipse(sun, 15, 15);
}

// Rows of soft puffs, larger and darker towards the viewer: a shaded underside, then a top
// that catches the sun, brighter near the sun and near the horizon.
void puff(QPainter& painter, QPointF centre, double size, double stretch, double light)
{
    painter.setBrush(QColor(40, 28, 56, 110));
    painter.drawEllipse(centre + QPointF(0, size * 0.22), size * stretch, size * 0.42);
    QRadialGradient top(centre - QPointF(0, size * 0.35), size * stretch);
    // light has to stay within 0 to 1: at 1 the red is 150 + 105 = 255, the highest value QColor
    // takes.
    top.setColorAt(
        0.0, QColor(int(150 + 105 * light), int(100 + 90 * light), int(120 + 30 * light), 190));
    top.setColorAt(0.7,
                   QColor(int(100 + 70 * light), int(66 + 40 * light), int(96 + 10 * light), 120));
    top.setColorAt(1.0, QColor(70, 50, 80, 0));
    painter.setBrush(top);
    painter.drawEllipse(centre, size * stretch * 0.95, size * 0.4);
}

// Paints an opaque base, then 14 rows of puffs from far to near so that nearer ones overlap those
// behind, and last the glow below the sun.
void clouds(QPainter& painter)
{
    QLinearGradient base(0, horizon - 4, 0, height);
    base.setColorAt(0.0, QColor(200, 130, 120));
    base.setColorAt(0.3, QColor(110, 72, 102));
    base.setColorAt(1.0, QColor(40, 30, 56));
    painter.fillRect(0, horizon - 4, width, height - horizon + 4, base);

    // Created afresh on each call, so it starts from the same state. Each puff depends on the
    // draws before it: adding, dropping or reordering a draw changes every later one.
    Sequence random;
    constexpr int rows = 14;
    for (int row = 0; row < rows; ++row) {
        const double depth = row / double(rows - 1); // 0 far, 1 near
        // The power above 1 crowds the rows at the horizon: the first lies at y 170, the second
        // near 172 and the last at 295, about 15 below its neighbour.
        const double y = horizon + 2 + 125 * std::pow(depth, 1.6);
        const double size = 5 + 45 * depth;
        // Starting left of the edge by a random amount keeps the rows from lining up, and running
        // past the right edge lets puffs centred outside reach in.
        double x = random.between(-2 * size, 0);
        while (x < width + 2 * size) {
            const double stretch = random.between(1.0, 2.4);
            const double nearSun = std::max(0.0, 1.0 - std::abs(x - sun.x()) / 300.0);
            // Runs from 1.0 in the farthest row at the sun's column down to 0.35 * 0.2 = 0.07 in
            // the nearest row 300 or more pixels to the side.
            const double light = (0.35 + 0.65 * nearSun) * (1.0 - 0.8 * depth);
            puff(painter, QPointF(x, y + random.between(-0.3, 0.3) * size), size, stretch, light);
            // The step is at least 1.1 * size, and size is at least 5, so x always advances and
            // the loop ends.
            x += size * stretch * random.between(1.1, 1.9);
        }
    }

    // The sun's glow on the cloud tops below it.
    painter.save();
    painter.translate(sun.x(), horizon + 8);
    // Stretches circle and gradient together into an ellipse reaching 140 pixels to each side and
    // 40 up and down, so the fade still ends at its rim.
    painter.scale(3.5, 1);
    QRadialGradient glow(QPointF(0, 0), 40);
    glow.setColorAt(0.0, QColor(255, 214, 150, 150));
    glow.setColorAt(1.0, QColor(255, 170, 120, 0));
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(0, 0), 40, 40);
    painter.restore();
}

// The window frame of the cockpit: a post on the left, the top of the frame and the glare
// shield at the bottom.
void cockpit(QPainter& painter)
{
    const QColor frame(14, 14, 22);
    painter.setBrush(frame);
    painter.drawPolygon(QPolygonF({{0, 0}, {30, 0}, {8, 250}, {0, 250}}));
    painter.drawRect(QRectF(0, 0, width, 5));
    QPainterPath shield;
    shield.moveTo(0, 246);
    // Both control points lie on row 232, but the curve itself rises only to 235.5, halfway
    // across.
    shield.cubicTo(150, 232, 350, 232, width, 246);
    shield.lineTo(width, height);
    shield.lineTo(0, height);
    shield.closeSubpath();
    QLinearGradient shade(0, 232, 0, height);
    shade.setColorAt(0.0, QColor(30, 28, 36));
    shade.setColorAt(1.0, QColor(8, 8, 12));
    painter.fillPath(shield, shade);
}

// The inboard propeller just outside the right edge: the side of its spinner and two of its
// blades reaching into the picture.
void propeller(QPainter& painter)
{
    // The hub lies 26 pixels beyond the right edge; with a radius of 32, the spinner shows in the
    // last 6 columns.
    const QPointF hub(526, 150);
    const QColor dark(16, 16, 20);
    painter.setBrush(dark);
    // Positive angles turn clockwise on the screen, so 140 points down and left and 230 up and
    // left, a quarter turn apart.
    for (double degrees : {140.0, 230.0}) {
        painter.save();
        painter.translate(hub);
        painter.rotate(degrees);
        QPainterPath blade;
        // The blade lies along the x axis and starts 20 from the hub, inside the spinner's radius,
        // so the spinner drawn afterwards hides its root.
        blade.moveTo(20, -9);
        blade.cubicTo(50, -14, 105, -15, 128, -10);
        blade.quadTo(140, 0, 128, 8);
        blade.cubicTo(100, 10, 50, 10, 20, 9);
        blade.closeSubpath();
        painter.drawPath(blade);
        painter.restore();
    }
    QRadialGradient spinner(hub - QPointF(10, 8), 36);
    spinner.setColorAt(0.0, QColor(70, 70, 78));
    spinner.setColorAt(1.0, dark);
    painter.setBrush(spinner);
    painter.drawEllipse(hub, 32, 32);
}

// Text with a soft dark halo so it reads on the lit clouds as on the glare shield.
void shadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                  const QFont& font, const QColor& colour)
{
    painter.setFont(font);
    // The copies are translucent and overlap, so the halo is darkest close to the letters.
    painter.setPen(QColor(20, 10, 30, 110));
    for (const QPointF offset : {QPointF(1, 1), QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1),
                                 QPointF(0, 1), QPointF(2, 2)})
        painter.drawText(box.translated(offset), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

void title(QPainter& painter)
{
    const QColor yellow(255, 216, 0);
    const QFont font = letters(46);
    painter.setFont(font);
    // Both shadows, 2 pixels right and down, go on before either yellow line, so no shadow can
    // fall on a title letter.
    painter.setPen(QColor(40, 16, 0, 170));
    painter.drawText(QRectF(2, 10, width, 50), Qt::AlignHCenter | Qt::AlignBottom, "C - 130");
    painter.drawText(QRectF(2, 58, width, 50), Qt::AlignHCenter | Qt::AlignBottom, "Vardelin");
    painter.setPen(yellow);
    painter.drawText(QRectF(0, 8, width, 50), Qt::AlignHCenter | Qt::AlignBottom, "C - 130");
    painter.drawText(QRectF(0, 56, width, 50), Qt::AlignHCenter | Qt::AlignBottom, "Vardelin");
}

void notices(QPainter& painter)
{
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    shadowedText(painter, QRectF(70, 180, 360, 40), flags,
                 "Made for flight simulation fans. Free to copy and pass on. Not tied to, made "
                 "with or endorsed by any aircraft maker or any other outside firm.",
                 letters(11, false), Qt::white);
    shadowedText(painter, QRectF(0, 218, width, 20), Qt::AlignHCenter | Qt::AlignTop, "WARNING",
                 letters(15), QColor(235, 30, 30));
    shadowedText(painter, QRectF(60, 237, 380, 56), flags,
                 "This program is for entertainment only. Its figures do not reflect the "
                 "performance of any real aircraft. Any real-world application is extremely "
                 "hazardous and must be avoided.",
                 letters(11, false), Qt::white);
}

} // namespace

QImage splashPicture()
{
    QImage image = canvas(width, height, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clouds, cockpit and propeller rely on this pen staying off; with one set, every puff
    // would get an outline.
    painter.setPen(Qt::NoPen);
    sky(painter);
    clouds(painter);
    cockpit(painter);
    propeller(painter);
    title(painter);
    notices(painter);
    edgeFrame(painter, width, height, QColor(10, 20, 110));
    return image;
}
