#include "window/picturebox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Every character that takes room is at least a pixel wide, so a box w pixels wide shows at most
// w of them; four characters a pixel leave room for the marks and joiners, which take none.
// Nothing of a line past that many characters is looked at.
constexpr qsizetype charactersPerPixel = 4;

// The start of a UTF-8 line as text, at most the given number of characters long. At most
// three bytes make one character of a QString, and the cut is moved back to the start of a
// character so that no broken one is made at its end.
QString leadingText(std::string_view line, qsizetype characters)
{
    std::size_t bytes = std::min(line.size(), std::size_t(characters) * 3);
    if (bytes < line.size()) {
        for (int back = 0; back < 3 && bytes > 0 && (line[bytes] & 0xC0) == 0x80; ++back)
            --bytes;
    }
    return QString::fromUtf8(line.data(), qsizetype(bytes)).left(characters);
}

} // namespace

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

void PictureBox::printLine(std::string_view line)
{
    m_lines.append(shownPart(line));
    linesChanged();
}

// The shortest start of the line that reaches the right edge, found by halving, then carried
// on to the end of its last character as the reader sees it (a letter with its accents).
QString PictureBox::shownPart(std::string_view line) const
{
    const qreal edge = width();
    const QString text =
        leadingText(line, std::max(qsizetype(width()), qsizetype(1)) * charactersPerPixel);
    const QFontMetricsF metrics(font());
    if (metrics.horizontalAdvance(text) < edge)
        return text;
    qsizetype low = 0;            // text.left(low) ends before the edge
    qsizetype high = text.size(); // text.left(high) reaches it
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) < edge)
            low = middle;
        else
            high = middle;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(high);
    if (!graphemes.isAtBoundary())
        high = graphemes.toNextBoundary();
    return text.left(high);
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
