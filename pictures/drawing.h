#pragma once

// Drawing helpers shared by the built-in pictures. Private to pictures/.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace drawing {

inline constexpr int cardWidth = 346;
inline constexpr int cardHeight = 441;
inline constexpr int inner = 2;                // first column inside a card's frame
inline constexpr int innerEnd = cardWidth - 3; // last column inside a card's frame

// An opaque image filled with one colour.
QImage canvas(int width, int height, const QColor& fill);

// Liberation Sans at a pixel size, so a picture comes out the same whatever the screen's DPI.
QFont letters(int pixelSize, bool bold = true);

// letters(), made smaller until text is at most width pixels wide.
QFont fittedLetters(int pixelSize, const QString& text, int width, bool bold = true);

// Solid black block over the pixel columns left..right and rows top..bottom, both inclusive.
// Card lines are drawn with these so that every line lies on exact pixels.
void block(QPainter& painter, int left, int top, int right, int bottom);
inline void horizontalLine(QPainter& painter, int row, int left, int right, int thickness = 1)
{
    block(painter, left, row, right, row + thickness - 1);
}
inline void verticalLine(QPainter& painter, int column, int top, int bottom, int thickness = 1)
{
    block(painter, column, top, column + thickness - 1, bottom);
}

// A 2-pixel frame in one colour round the edges of a picture of the given size.
void edgeFrame(QPainter& painter, int width, int height, const QColor& colour);

// Text with its baseline on the given row: the letters' lowest pixels (descenders aside) lie
// on the row above it.
void textAt(QPainter& painter, int x, int baseline, const QString& text, const QFont& font);
// Text centred between the columns left and right (inclusive).
void centredText(QPainter& painter, int left, int right, int baseline, const QString& text,
                 const QFont& font);

// A blank card, white with its 2-pixel black frame, and the warning footer that both sides
// carry below their last rule.
QImage cardSheet();
void cardFooter(QPainter& painter);

// A rule across a card from frame to frame.
inline void rule(QPainter& painter, int row, int thickness = 2)
{
    horizontalLine(painter, row, inner, innerEnd, thickness);
}
// A heading centred across a card, in letters() of the given size.
void band(QPainter& painter, int baseline, const char* text, int size = 9);

// A four-engine high-wing turboprop transport seen head-on, in green and grey camouflage,
// centred on the fuselage, span pixels from wing tip to wing tip. A weight above 1 makes the
// fuselage, wing, engines and tail stockier for small pictures.
void headOnAircraft(QPainter& painter, QPointF centre, qreal span, qreal weight = 1.0);

} // namespace drawing
