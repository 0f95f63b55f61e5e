#include "pictures/drawing.h"
#include "pictures/pictures.h"

#include <array>

using namespace drawing;

// The front of the card: take-off and landing. The result fields of the main window lie in the
// cells of the take-off rows and of the landing speeds table, so the rows and columns below
// are fixed by the places of those fields.

namespace {

constexpr int labelSize = 7;                     // cell labels
constexpr std::array tableColumns{86, 173, 261}; // splits of both four-column tables

void split(QPainter& painter, int column, int top, int bottom)
{
    verticalLine(painter, column, top, bottom, 2);
}

// A cell label at the top left of its cell, one or two lines.
void cellLabel(QPainter& painter, int left, int right, int top, const QString& first,
               const QString& second = {})
{
    const int width = right - left - 3;
    QFont font = fittedLetters(labelSize, first, width);
    if (!second.isEmpty()) {
        const QFont secondFont = fittedLetters(labelSize, second, width);
        if (secondFont.pixelSize() < font.pixelSize())
            font = secondFont;
    }
    const int baseline = top + font.pixelSize() + 1;
    textAt(painter, left + 2, baseline, first, font);
    if (!second.isEmpty())
        textAt(painter, left + 2, baseline + font.pixelSize() + 1, second, font);
}

// Take-off: torque and ground minimum control speed, the three air minimum control speeds,
// refusal and take-off speeds, obstacle clearance and three-engine climb.
void takeOff(QPainter& painter)
{
    centredText(painter, inner, innerEnd, 17, "TAKE - OFF", letters(16));
    rule(painter, 20);
    split(painter, 173, 22, 48);
    cellLabel(painter, inner, 172, 22, "TORQUE");
    cellLabel(painter, 175, innerEnd, 22, "GROUND MIN CNTRL SPD");
    rule(painter, 49);
    band(painter, 62, "AIR MINIMUM CONTROL SPEED");
    rule(painter, 65);
    split(painter, 118, 67, 109);
    split(painter, 238, 67, 109);
    cellLabel(painter, inner, 117, 67, "IN GROUND EFFECT", "1-ENGINE INOP");
    cellLabel(painter, 120, 237, 67, "OUT OF GROUND", "EFFECT 1-ENGINE INOP");
    cellLabel(painter, 240, innerEnd, 67, "OUT OF GROUND", "EFFECT 2-ENGINES INOP");
    rule(painter, 110);
    split(painter, 172, 112, 158);
    cellLabel(painter, inner, 171, 112, "REFUSAL");
    cellLabel(painter, 174, innerEnd, 112, "TAKE-OFF");
    // The take-off and obstacle clearance fields leave only one row between them.
    rule(painter, 134, 1);
    cellLabel(painter, inner, 171, 135, "OBS CLEAR");
    cellLabel(painter, 174, innerEnd, 135, "3 ENG CLIMB");
    rule(painter, 159);
}

// The column splits of a four-column table.
void tableColumnsFrom(QPainter& painter, int top, int bottom)
{
    for (int column : tableColumns)
        split(painter, column, top, bottom);
}

// The text of a table cell, centred in its column.
void tableText(QPainter& painter, int column, int baseline, const QString& text, int size = 8)
{
    static constexpr std::array<int, 5> lefts{inner, 88, 175, 263, innerEnd + 1};
    const int left = lefts[column];
    const int right = lefts[column + 1] - (column == 3 ? 1 : 3);
    centredText(painter, left, right, baseline, text, fittedLetters(size, text, right - left - 2));
}

void landingSpeeds(QPainter& painter)
{
    band(painter, 203, "LANDING SPEEDS");
    rule(painter, 206);
    tableColumnsFrom(painter, 208, 309);
    const std::array<QString, 4> heading{"FLAPS", "APPROACH", "THRESHOLD", "TOUCHDOWN"};
    for (int column = 0; column < 4; ++column)
        tableText(painter, column, 224, heading[column]);
    // Rows for flaps 100 %, 50 % and 0 %, each holding the three speed fields.
    const std::array rowLines{232, 257, 283};
    const std::array baselines{249, 274, 301};
    const std::array<QString, 3> flaps{"100 %", "50 %", "0 %"};
    for (int row = 0; row < 3; ++row) {
        horizontalLine(painter, rowLines[row], inner, innerEnd, 2);
        tableText(painter, 0, baselines[row], flaps[row], 9);
    }
    rule(painter, 310);
}

void checkSquare(QPainter& painter, int left, int top)
{
    constexpr int side = 11;
    horizontalLine(painter, top, left, left + side - 1);
    horizontalLine(painter, top + side - 1, left, left + side - 1);
    verticalLine(painter, left, top, top + side - 1);
    verticalLine(painter, left + side - 1, top, top + side - 1);
}

void distances(QPainter& painter)
{
    band(painter, 325, "DISTANCE / GROUND ROLL");
    rule(painter, 329);
    const QFont font = letters(9);
    textAt(painter, 50, 345, "2 REV", font);
    checkSquare(painter, 84, 335);
    textAt(painter, 222, 345, "4 REV", font);
    checkSquare(painter, 256, 335);
    rule(painter, 351);
    // The table runs down to the footer's rule.
    tableColumnsFrom(painter, 353, 414);
    const std::array<QString, 4> heading{"FLAPS", "100 %", "50 %", "0 %"};
    for (int column = 0; column < 4; ++column)
        tableText(painter, column, 366, heading[column]);
    horizontalLine(painter, 370, inner, innerEnd, 2);
    tableText(painter, 0, 381, "LDG DIST", 8);
    tableText(painter, 0, 390, "(50 FT)", 8);
    horizontalLine(painter, 392, inner, innerEnd, 2);
    tableText(painter, 0, 403, "GROUND", 8);
    tableText(painter, 0, 412, "ROLL", 8);
}

void landing(QPainter& painter)
{
    centredText(painter, inner, innerEnd, 180, "LANDING", letters(18));
    rule(painter, 186);
    landingSpeeds(painter);
    distances(painter);
}

} // namespace

QImage cardFrontPicture()
{
    QImage image = cardSheet();
    QPainter painter(&image);
    painter.setPen(Qt::black);
    takeOff(painter);
    landing(painter);
    cardFooter(painter);
    return image;
}
