#include "window/captionedframe.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int captionLeft = 6; // where the caption's gap in the top line begins
constexpr int captionGap = 2;  // the border stops this far before and after the caption

} // namespace

void CaptionedFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()) + 2 * captionGap,
                        metrics.height());
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    const QRect border = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, border, palette(), true, 1, 0);
    painter.setClipping(false);
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
