#include "window/tabstrip.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
}

QString TabStrip::selectedCaption() const
{
    return tabText(currentIndex());
}

void TabStrip::paintEvent(QPaintEvent* event)
{
    {
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame pane;
        pane.initFrom(this);
        const int tabsHeight = count() > 0 ? tabRect(0).height() : 0;
        pane.rect = rect().adjusted(0, tabsHeight - 1, 0, 0);
        pane.shape = shape();
        pane.tabBarSize = QSize(count() > 0 ? tabRect(count() - 1).right() + 1 : 0, tabsHeight);
        painter.drawPrimitive(QStyle::PE_FrameTabWidget, pane);
    }
    QTabBar::paintEvent(event);
}
