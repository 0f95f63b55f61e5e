#include "pictures/pictures.h"
#include "tests/pictures/probes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>

// The card fields of the main window lie over the two card pictures. These tests take each
// field's place in twips, as the window places it, and check the picture under it: a back
// field stands on its line just above the underline, a front field lies inside its cell.

namespace {

struct Twips
{
    int left, top, width, height;
};

constexpr int frontLeft = 2160, backLeft = 7440, cardTop = 240; // the pictures' places

// The pixels a field covers on the picture that stands at pictureLeft, cardTop.
QRect fieldPixels(const Twips& field, int pictureLeft)
{
    return QRect((field.left - pictureLeft) / 15, (field.top - cardTop) / 15,
                 int(std::lround(field.width / 15.0)), int(std::lround(field.height / 15.0)));
}

struct BackField
{
    const char* name;
    Twips place;
    int underlineRow, from, to; // the underline, columns from..to
    int labelLeft, labelRight;  // columns where the line's label stands
};

constexpr std::array backFields{
    BackField{"txtPA", {8520, 795, 1215, 240}, 54, 67, 161, 2, 66},
    BackField{"txtOAT", {8520, 1080, 1335, 240}, 74, 67, 161, 2, 66},
    BackField{"txtHDG", {8520, 1380, 1335, 240}, 93, 67, 161, 2, 66},
    BackField{"txtLENGTH", {8520, 1680, 1335, 240}, 112, 67, 161, 2, 66},
    BackField{"txtRCR", {8520, 1965, 1335, 240}, 131, 67, 161, 2, 66},
    BackField{"txtSlope", {8520, 2235, 1335, 270}, 151, 67, 161, 2, 66},
    BackField{"txtWINDDIR", {11160, 840, 375, 195}, 56, 242, 272, 173, 241},
    BackField{"txtWINDVAL", {11880, 840, 375, 195}, 56, 291, 322, 273, 290}, // after "AT"
    BackField{"txtOPERWT", {11040, 1110, 1455, 240}, 76, 242, 335, 173, 239},
    BackField{"txtFUELWT", {11160, 1395, 1215, 240}, 95, 242, 335, 173, 239},
    BackField{"txtCARGOWT", {11040, 1680, 1455, 240}, 114, 242, 335, 173, 239},
    BackField{"txtGRWT", {11280, 2010, 975, 240}, 134, 242, 335, 173, 239},
    BackField{"picTRQ", {10440, 3000, 1215, 375}, 211, 131, 333, 2, 130},
    BackField{"txtTOF", {10320, 3435, 1215, 405}, 240, 131, 333, 2, 130},
    BackField{"txtCFL", {10440, 3900, 975, 345}, 269, 131, 333, 2, 130},
};

void PrintTo(const BackField& f, std::ostream* os)
{
    *os << f.name;
}

class BackFieldTest : public ::testing::TestWithParam<BackField>
{
protected:
    static void SetUpTestSuite() { back = new QImage(cardBackPicture()); }
    static void TearDownTestSuite() { delete back; }
    static QImage* back;
};
QImage* BackFieldTest::back = nullptr;

TEST_P(BackFieldTest, StandsOnItsLineJustAboveTheUnderline)
{
    const BackField& f = GetParam();
    const QRect field = fieldPixels(f.place, backLeft);

    // Nothing printed under the field: no rule, no underline, no label.
    EXPECT_EQ(firstWhere(*back, field, isInk), "");

    // The underline runs exactly from..to, and spans the field within two pixels each side.
    EXPECT_TRUE(allWhere(*back, columns(f.from, f.to, f.underlineRow), isBlack));
    EXPECT_TRUE(isWhite(back->pixel(f.from - 1, f.underlineRow)));
    EXPECT_TRUE(isWhite(back->pixel(f.to + 1, f.underlineRow)));
    EXPECT_LE(f.from, field.left() + 2);
    EXPECT_GE(f.to, field.right() - 2);

    // Just above it: at most three clear rows between the field's bottom edge and the line.
    const int gap = f.underlineRow - field.bottom() - 1;
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 3);
    if (gap > 0) {
        const QRect between(QPoint(field.left(), field.bottom() + 1),
                            QPoint(field.right(), f.underlineRow - 1));
        EXPECT_EQ(firstWhere(*back, between, isInk), "");
    }

    // The label stands on the same line.
    const QRect label(QPoint(f.labelLeft, f.underlineRow - 10),
                      QPoint(f.labelRight, f.underlineRow - 1));
    EXPECT_TRUE(anyWhere(*back, label, isInk));
}

INSTANTIATE_TEST_SUITE_P(CardBack, BackFieldTest, ::testing::ValuesIn(backFields),
                         [](const auto& info) { return std::string(info.param.name); });

struct FrontField
{
    const char* name;
    Twips place;
    QRect cell;           // the cell's inside, bounded by lines on all four sides
    QRect label, heading; // areas that must hold printing: the cell's own label, or the table's
                          // row and column headings
};

QRect pixels(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Landing speeds table: columns and rows of its cells, the headings' column and row.
const QRect flapsColumn = pixels(2, 0, 85, 0);
const QRect headingRow = pixels(0, 208, 0, 231);
FrontField landing(const char* name, Twips place, int left, int right, int top, int bottom)
{
    return {name, place, pixels(left, top, right, bottom),
            pixels(flapsColumn.left(), top, flapsColumn.right(), bottom),
            pixels(left, headingRow.top(), right, headingRow.bottom())};
}

const std::array frontFields{
    FrontField{
        "picTRQCopy", {3240, 600, 1455, 375}, pixels(2, 22, 172, 48), pixels(2, 22, 172, 48), {}},
    FrontField{
        "picVMCG", {6360, 600, 855, 375}, pixels(175, 22, 343, 48), pixels(175, 22, 343, 48), {}},
    FrontField{
        "picVMCA", {2880, 1515, 735, 375}, pixels(2, 67, 117, 109), pixels(2, 67, 117, 109), {}},
    FrontField{"picVMCA_OGE",
               {4320, 1515, 1095, 375},
               pixels(120, 67, 237, 109),
               pixels(120, 67, 237, 109),
               {}},
    FrontField{"picVMCA2_OGE",
               {6120, 1515, 1095, 375},
               pixels(240, 67, 343, 109),
               pixels(240, 67, 343, 109),
               {}},
    FrontField{"picTO",
               {5760, 1935, 1215, 315},
               pixels(174, 112, 343, 133),
               pixels(174, 112, 343, 133),
               {}},
    FrontField{
        "picOBST", {3360, 2265, 1095, 355}, pixels(2, 135, 171, 158), pixels(2, 135, 171, 158), {}},
    landing("txtAPP100", {3720, 3750, 975, 345}, 88, 172, 234, 256),
    landing("txtTHR100", {5040, 3750, 975, 345}, 175, 260, 234, 256),
    landing("txtTD100", {6360, 3750, 965, 345}, 263, 343, 234, 256),
    landing("txtAPP50", {3720, 4125, 975, 345}, 88, 172, 259, 282),
    landing("txtTHR50", {5040, 4125, 975, 345}, 175, 260, 259, 282),
    landing("txtTD50", {6360, 4125, 965, 345}, 263, 343, 259, 282),
    landing("txtAPP0", {3720, 4545, 975, 345}, 88, 172, 285, 309),
    landing("txtTHR0", {5040, 4545, 975, 345}, 175, 260, 285, 309),
    landing("txtTD0", {6360, 4545, 965, 345}, 263, 343, 285, 309),
};

void PrintTo(const FrontField& f, std::ostream* os)
{
    *os << f.name;
}

class FrontFieldTest : public ::testing::TestWithParam<FrontField>
{
protected:
    static void SetUpTestSuite() { front = new QImage(cardFrontPicture()); }
    static void TearDownTestSuite() { delete front; }
    static QImage* front;
};
QImage* FrontFieldTest::front = nullptr;

TEST_P(FrontFieldTest, LiesInsideItsLabelledCell)
{
    const FrontField& f = GetParam();
    const QRect field = fieldPixels(f.place, frontLeft);
    const QRect& cell = f.cell;

    EXPECT_TRUE(cell.contains(field)) << "field " << field.left() << "," << field.top() << " "
                                      << field.width() << "x" << field.height();
    EXPECT_EQ(firstWhere(*front, field, isInk), "");

    // Lines close the cell on all four sides ...
    EXPECT_TRUE(allWhere(*front, columns(cell.left(), cell.right(), cell.top() - 1), isBlack));
    EXPECT_TRUE(allWhere(*front, columns(cell.left(), cell.right(), cell.bottom() + 1), isBlack));
    EXPECT_TRUE(allWhere(*front, rows(cell.top(), cell.bottom(), cell.left() - 1), isBlack));
    EXPECT_TRUE(allWhere(*front, rows(cell.top(), cell.bottom(), cell.right() + 1), isBlack));
    // ... and none crosses it.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        EXPECT_FALSE(allWhere(*front, columns(cell.left(), cell.right(), y), isBlack))
            << "row " << y;
    for (int x = cell.left(); x <= cell.right(); ++x)
        EXPECT_FALSE(allWhere(*front, rows(cell.top(), cell.bottom(), x), isBlack))
            << "column " << x;

    // The cell's label, or its table's row and column headings, are printed; the field is
    // clear, so the printing lies beside it.
    for (const QRect& area : {f.label, f.heading}) {
        if (!area.isNull()) {
            EXPECT_TRUE(anyWhere(*front, area, isInk));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CardFront, FrontFieldTest, ::testing::ValuesIn(frontFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardPictures, HaveATwoPixelFrameAndTheSameFooter)
{
    const QImage back = cardBackPicture();
    const QImage front = cardFrontPicture();
    for (const QImage* card : {&back, &front}) {
        const int w = card->width(), h = card->height();
        EXPECT_TRUE(allWhere(*card, QRect(0, 0, w, 2), isBlack));
        EXPECT_TRUE(allWhere(*card, QRect(0, h - 2, w, 2), isBlack));
        EXPECT_TRUE(allWhere(*card, QRect(0, 0, 2, h), isBlack));
        EXPECT_TRUE(allWhere(*card, QRect(w - 2, 0, 2, h), isBlack));
        EXPECT_TRUE(isWhite(card->pixel(2, 2)));
        EXPECT_TRUE(isWhite(card->pixel(w - 3, h - 3)));
        // The footer's rule and its two lines of warning.
        EXPECT_TRUE(allWhere(*card, QRect(2, 415, w - 4, 2), isBlack));
        EXPECT_TRUE(anyWhere(*card, QRect(2, 417, w - 4, 11), isInk));
        EXPECT_TRUE(anyWhere(*card, QRect(2, 429, w - 4, 10), isInk));
    }
    EXPECT_TRUE(back.copy(0, 415, back.width(), 26) == front.copy(0, 415, front.width(), 26));
}

// The back's printed rules: the bands and the split of the conditions block.
TEST(CardPictures, BackRulesLieOnTheirRows)
{
    const QImage back = cardBackPicture();
    for (int row : {20, 21, 35, 36, 159, 160, 180, 181})
        EXPECT_TRUE(allWhere(back, columns(2, 343, row), isBlack)) << "row " << row;
    for (int column : {171, 172})
        EXPECT_TRUE(allWhere(back, rows(37, 158, column), isBlack)) << "column " << column;
    EXPECT_TRUE(isWhite(back.pixel(170, 100)));
    EXPECT_TRUE(isWhite(back.pixel(173, 100)));
    // "(FROM ___ TO ___)": two underlines on one row.
    EXPECT_TRUE(allWhere(back, columns(131, 220, 395), isBlack));
    EXPECT_TRUE(allWhere(back, columns(236, 332, 395), isBlack));
    EXPECT_TRUE(isWhite(back.pixel(228, 395)));
}

} // namespace
