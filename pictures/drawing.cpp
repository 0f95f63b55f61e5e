/*
 * Builds the blank image, lettering and borders from which both card pictures are drawn. A picture
 * starts with cardSheet, and cardFooter adds the closing lines. Text goes through textAt, which
 * leaves its font set on the painter. Text is measured with the same font it is drawn in, so
 * fitting and centring agree with the result.
 */
#include "pictures/drawing.h"

#include <QFontMetrics>

namespace drawing {

QImage canvas(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill must come before any painting.
    image.fill(fill);
    return image;
}

QFont letters(int pixelSize, bool bold)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont fittedLetters(int pixelSize, const QString& text, int width, bool bold)
{
    QFont font = letters(pixelSize, bold);
    // Shrinks one pixel at a time and stops at 5, so a long text can still come back wider than
    // width.
    while (pixelSize > 5 && QFontMetrics(font).horizontalAdvance(text) > width)
        font = letters(--pixelSize, bold);
    return font;
}

void block(QPainter& painter, int left, int top, int right, int bottom)
{
    // Both edges are inclusive, hence the + 1: left 4 and right 4 fill one column.
    painter.fillRect(left, top, right - left + 1, bottom - top + 1, Qt::black);
}

void textAt(QPainter& painter, int x, int baseline, const QString& text, const QFont& font)
{
    painter.setFont(font);
    painter.drawText(x, baseline, text);
}

void centredText(QPainter& painter, int left, int right, int baseline, const QString& text,
                 const QFont& font)
{
    const int width = QFontMetrics(font).horizontalAdvance(text);
    // Columns 10 to 19 and a text 4 wide give 10 + (10 - 4) / 2 = 13.
    textAt(painter, left + (right - left + 1 - width) / 2, baseline, text, font);
}

void edgeFrame(QPainter& painter, int width, int height, const QColor& colour)
{
    // The caller's hint is put back at the end, so smooth drawing can continue after the frame.
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(0, 0, width, 2, colour);
    painter.fillRect(0, height - 2, width, 2, colour);
    painter.fillRect(0, 0, 2, height, colour);
    painter.fillRect(width - 2, 0, 2, height, colour);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

QImage cardSheet()
{
    QImage image = canvas(cardWidth, cardHeight, Qt::white);
    QPainter painter(&image);
    edgeFrame(painter, cardWidth, cardHeight, Qt::black);
    return image;
}

void cardFooter(QPainter& painter)
{
    rule(painter, 415);
    const QString first =
        QStringLiteral("WARNING: ANY REAL WORLD APPLICATION STRICLTY PROHIBITED.");
    const QString second = QStringLiteral("FOR ENTERTAINMENT USE ONLY");
    const QFont font = fittedLetters(8, first, cardWidth - 12);
    painter.setPen(Qt::black);
    centredText(painter, inner, innerEnd, 427, first, font);
    centredText(painter, inner, innerEnd, 437, second, font);
}

void band(QPainter& painter, int baseline, const char* text, int size)
{
    centredText(painter, inner, innerEnd, baseline, QString::fromLatin1(text), letters(size));
}

} // namespace drawing
