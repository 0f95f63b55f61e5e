#include "window/tabstrip.h"

#include <QPainter>
#include <QWheelEvent>

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    // A click on a tab takes the focus, so the field being left is checked before the pages
    // change.
    setFocusPolicy(Qt::StrongFocus);
}

// Pages change by choosing a tab, never by turning the mouse wheel over the strip.
void TabStrip::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

QString TabStrip::selectedCaption() const
{
    return tabText(currentIndex());
}

void TabStrip::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    if (count() > 0)
        paintPanel();
}

// The panel below the tabs: a lighter face with an edge round it, open under the selected tab
// so that the tab and the panel read as one. It is painted after the tabs, as the styles draw a
// selected tab's foot for a bar only as tall as its tabs.
void TabStrip::paintPanel()
{
    QPainter painter(this);
    const int top = tabRect(0).bottom();
    const QRect panel = rect().adjusted(0, top, -1, -1);
    painter.fillRect(panel.adjusted(0, 1, 1, 1), palette().color(QPalette::Window).lighter(104));
    painter.setPen(palette().color(QPalette::Mid));
    const QRect selected = tabRect(currentIndex());
    painter.drawLine(panel.topLeft(), QPoint(selected.left(), top));
    painter.drawLine(QPoint(selected.right(), top), panel.topRight());
    painter.drawLine(panel.topRight(), panel.bottomRight());
    painter.drawLine(panel.bottomRight(), panel.bottomLeft());
    painter.drawLine(panel.bottomLeft(), panel.topLeft());
}
