#include "pictures/drawing.h"
#include "pictures/pictures.h"

#include <array>

using namespace drawing;

// The back of the card: conditions and computations. The condition and computation fields of
// the main window lie over these lines, so the rows and columns below are fixed by the places
// of those fields.

namespace {

// A label at the left of its line and the row of the line's underline; the columns the
// underline spans are shared by each group of lines.
struct WriteInLine
{
    const char* label;
    int row;
};

constexpr int leftLabelColumn = 6;
constexpr int rightLabelColumn = 178;

constexpr std::array leftConditions{
    WriteInLine{"PA", 54},      WriteInLine{"OAT", 74},      WriteInLine{"RUNWAY HDG", 93},
    WriteInLine{"LENGTH", 112}, WriteInLine{"RCR/RSC", 131}, WriteInLine{"SLOPE", 151},
};
constexpr int leftFrom = 67, leftTo = 161;

constexpr std::array rightConditions{
    WriteInLine{"OPER WT", 76},
    WriteInLine{"FUEL WT", 95},
    WriteInLine{"CARGO WT", 114},
    WriteInLine{"GROSS WT", 134},
};
constexpr int rightFrom = 242, rightTo = 335;

constexpr std::array computations{
    WriteInLine{"TORQUE", 211},
    WriteInLine{"TAKE-OFF FACTOR", 240},
    WriteInLine{"CRITICAL FIELD LENGTH", 269},
    WriteInLine{"MAX EFFORT TAKE-OFF", 308},
    WriteInLine{"GROUND RUN", 337},
    WriteInLine{"ACCELERATION CHECK TIME", 366},
};
constexpr int computationFrom = 131, computationTo = 333;

// Labels stand with their baseline on the underline's row, so the letters end just above it
// and the underline's row holds nothing but the line.
void writeInLines(QPainter& painter, const auto& lines, int labelColumn, int from, int to,
                  const QFont& font)
{
    for (const WriteInLine& line : lines) {
        textAt(painter, labelColumn, line.row, QString::fromLatin1(line.label), font);
        horizontalLine(painter, line.row, from, to);
    }
}

void titleAndBands(QPainter& painter)
{
    band(painter, 16, "C-130 TAKE-OFF AND LANDING DATA CARD", 11);
    rule(painter, 20);
    band(painter, 32, "CONDITIONS", 10);
    rule(painter, 35);
    rule(painter, 159);
    band(painter, 175, "COMPUTATIONS", 10);
    rule(painter, 180);
}

// WIND: direction on the first short line, a degree mark after it, AT, the speed on the second
// short line, then KTS.
void windLine(QPainter& painter, const QFont& font)
{
    constexpr int row = 56;
    textAt(painter, rightLabelColumn, row, "WIND", font);
    horizontalLine(painter, row, 242, 272);
    horizontalLine(painter, row, 291, 322);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(274.5, 43.5, 4, 4));
    painter.restore();
    const QFont small = letters(7);
    textAt(painter, 279, row, "AT", small);
    textAt(painter, 325, row, "KTS", small);
}

void conditions(QPainter& painter)
{
    const QFont font = fittedLetters(8, "RUNWAY HDG", leftFrom - leftLabelColumn - 4);
    writeInLines(painter, leftConditions, leftLabelColumn, leftFrom, leftTo, font);
    verticalLine(painter, 171, 37, 158, 2);
    windLine(painter, font);
    writeInLines(painter, rightConditions, rightLabelColumn, rightFrom, rightTo, font);
}

void computationLines(QPainter& painter)
{
    const QFont font =
        fittedLetters(8, "ACCELERATION CHECK TIME", computationFrom - leftLabelColumn - 4);
    writeInLines(painter, computations, leftLabelColumn, computationFrom, computationTo, font);
    // The minimum field length label runs over two lines, the underline under the second.
    textAt(painter, leftLabelColumn, 298, "MIN FIELD LENGTH FOR", font);

    constexpr int row = 395;
    textAt(painter, leftLabelColumn, row, "(FROM", font);
    horizontalLine(painter, row, 131, 220);
    textAt(painter, 223, row, "TO", font);
    horizontalLine(painter, row, 236, 332);
    textAt(painter, 334, row, ")", font);
}

} // namespace

QImage cardBackPicture()
{
    QImage image = cardSheet();
    QPainter painter(&image);
    painter.setPen(Qt::black);
    titleAndBands(painter);
    conditions(painter);
    computationLines(painter);
    cardFooter(painter);
    return image;
}
