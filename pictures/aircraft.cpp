#include "pictures/drawing.h"

#include <array>
#include <cmath>
#include <QPainterPath>
#include <QPolygonF>

namespace drawing {

namespace {

const QColor green(78, 100, 54);
const QColor darkGreen(50, 68, 38);
const QColor grey(124, 130, 124);
const QColor lightGrey(160, 165, 160);
const QColor glazing(28, 36, 48);

// Places in the aircraft's own measure: the span is 1, x to the right, y downwards, the
// fuselage's centre at 0, 0. Heights and radii are multiplied by the weight, so that a small
// picture can show a stockier aircraft that still reads; the span and the engines' places stay.
class Frame
{
public:
    Frame(QPointF centre, qreal span, qreal weight)
        : m_centre(centre), m_span(span), m_weight(weight)
    {
    }
    // x along the span, y a height (weighted).
    QPointF at(qreal x, qreal y) const { return m_centre + QPointF(x, y * m_weight) * m_span; }
    // A radius or thickness (weighted), in pixels.
    qreal size(qreal s) const { return s * m_weight * m_span; }
    qreal weight() const { return m_weight; }
    qreal span() const { return m_span; }
    QRectF ellipse(qreal x, qreal y, qreal rx, qreal ry) const
    {
        const QPointF c = at(x, y);
        return QRectF(c.x() - size(rx), c.y() - size(ry), 2 * size(rx), 2 * size(ry));
    }
    QPolygonF polygon(std::initializer_list<QPointF> points) const
    {
        QPolygonF result;
        for (const QPointF& p : points)
            result << at(p.x(), p.y());
        return result;
    }

private:
    QPointF m_centre;
    qreal m_span;
    qreal m_weight;
};

// Camouflage: blotches of a second colour inside a shape.
void blotches(QPainter& painter, const Frame& f, const QPainterPath& shape, const QColor& colour,
              std::initializer_list<std::array<qreal, 4>> spots)
{
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const auto& s : spots)
        painter.drawEllipse(f.ellipse(s[0], s[1], s[2], s[3]));
    painter.restore();
}

void tail(QPainter& painter, const Frame& f)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(grey);
    painter.drawPolygon(
        f.polygon({{-0.19, -0.036}, {0.19, -0.036}, {0.19, -0.028}, {-0.19, -0.026}}));
    // The fin's half-width at its root, at least a pixel so that it shows in the icon.
    const qreal root = std::max(0.009 * f.weight(), 1.0 / f.span());
    painter.setBrush(green);
    painter.drawPolygon(
        f.polygon({{-root, -0.06}, {-root * 0.6, -0.25}, {root * 0.6, -0.25}, {root, -0.06}}));
}

void wing(QPainter& painter, const Frame& f)
{
    QPainterPath shape;
    shape.addPolygon(f.polygon({{-0.5, -0.086},
                                {-0.06, -0.077},
                                {0.06, -0.077},
                                {0.5, -0.086},
                                {0.5, -0.076},
                                {0.06, -0.058},
                                {-0.06, -0.058},
                                {-0.5, -0.076}}));
    shape.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.fillPath(shape, grey);
    blotches(painter, f, shape, green,
             {{{-0.4, -0.08, 0.06, 0.02}},
              {{-0.2, -0.07, 0.05, 0.02}},
              {{0.1, -0.07, 0.07, 0.02}},
              {{0.35, -0.08, 0.05, 0.02}}});
}

void fuselage(QPainter& painter, const Frame& f)
{
    QPainterPath body;
    body.addEllipse(f.ellipse(0, 0, 0.068, 0.072));
    painter.fillPath(body, green);
    blotches(painter, f, body, grey, {{{-0.05, -0.04, 0.035, 0.03}}, {{0.045, 0.03, 0.04, 0.03}}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(darkGreen);
    painter.drawEllipse(f.ellipse(-0.064, 0.047, 0.024, 0.022));
    painter.drawEllipse(f.ellipse(0.064, 0.047, 0.024, 0.022));
    painter.setBrush(glazing);
    painter.drawPolygon(
        f.polygon({{-0.046, -0.036}, {0.046, -0.036}, {0.04, -0.016}, {-0.04, -0.016}}));
    painter.setBrush(QColor(70, 76, 72));
    painter.drawEllipse(f.ellipse(0, 0.02, 0.03, 0.03));
}

// A nacelle under the wing with its propeller turning in front of it: a faint disc and blades.
void engine(QPainter& painter, const Frame& f, qreal x, const QColor& colour, int discAlpha)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(f.ellipse(x, -0.052, 0.021, 0.03));
    painter.setBrush(glazing);
    painter.drawEllipse(f.ellipse(x, -0.032, 0.01, 0.007));
    const QPointF hub = f.at(x, -0.062);
    // The discs keep their size, or the inboard ones would hide the fuselage.
    const qreal radius = f.size(0.058) / std::max<qreal>(1.0, f.weight() / 1.2);
    painter.setBrush(QColor(60, 60, 60, discAlpha));
    painter.drawEllipse(hub, radius, radius);
    QPen blade(QColor(35, 35, 35, 150), std::max<qreal>(1.0, f.size(0.009)), Qt::SolidLine,
               Qt::RoundCap);
    painter.setPen(blade);
    for (int i = 0; i < 4; ++i) {
        const qreal angle = (20 + 90 * i + 180 * x) * M_PI / 180;
        painter.drawLine(hub, hub + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.95);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(lightGrey);
    painter.drawEllipse(hub, f.size(0.009), f.size(0.009));
}

} // namespace

void headOnAircraft(QPainter& painter, QPointF centre, qreal span, qreal weight)
{
    const Frame f(centre, span, weight);
    // Small pictures get denser propeller discs, or the engines vanish into the sky.
    const int discAlpha = weight > 1.3 ? 130 : 60;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    tail(painter, f);
    wing(painter, f);
    fuselage(painter, f);
    engine(painter, f, -0.27, grey, discAlpha);
    engine(painter, f, -0.135, green, discAlpha);
    engine(painter, f, 0.135, grey, discAlpha);
    engine(painter, f, 0.27, green, discAlpha);
    painter.restore();
}

} // namespace drawing
