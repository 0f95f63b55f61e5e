#include "window/picturebox.h"

#include <QFontMetrics>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
}

void PictureBox::clear()
{
    m_lines.clear();
    linesChanged();
}

void PictureBox::printLine(const QString& line)
{
    m_lines.append(line);
    linesChanged();
}

void PictureBox::linesChanged()
{
    setAccessibleDescription(m_lines.join(QLatin1Char('\n')));
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : m_lines) {
        painter.drawText(0, baseline, line);
        baseline += metrics.height();
    }
}
