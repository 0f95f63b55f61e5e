#include "pictures/pictures.h"
#include "tests/pictures/probes.h"
#include "window/controltable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string_view>

// The card fields of the main window lie over the two card pictures. These tests take each
// field's place in twips from the control table, as the window places it, and check the picture
// under it: a back field stands on its line just above the underline, a front field lies inside
// its cell. A control moved in the table moves its probe with it.

namespace {

const ControlEntry* tableRow(std::string_view name)
{
    const auto table = controlTable();
    const auto row = std::ranges::find(table, name, &ControlEntry::name);
    return row == table.end() ? nullptr : &*row;
}

// The pixels the named field covers on the named picture, both placed by their table rows in
// the same container; nothing when either row is missing or they lie in different containers.
std::optional<QRect> fieldPixels(std::string_view name, std::string_view pictureName)
{
    const ControlEntry* field = tableRow(name);
    const ControlEntry* picture = tableRow(pictureName);
    if (!field || !picture || field->container != picture->container)
        return std::nullopt;
    return QRect((field->left - picture->left) / 15, (field->top - picture->top) / 15,
                 int(std::lround(field->width / 15.0)), int(std::lround(field->height / 15.0)));
}

struct BackField
{
    const char* name;
    int underlineRow, from, to; // the underline, columns from..to
    int labelLeft, labelRight;  // columns where the line's label stands
};

constexpr std::array backFields{
    BackField{"txtPA", 54, 67, 161, 2, 66},
    BackField{"txtOAT", 74, 67, 161, 2, 66},
    BackField{"txtHDG", 93, 67, 161, 2, 66},
    BackField{"txtLENGTH", 112, 67, 161, 2, 66},
    BackField{"txtRCR", 131, 67, 161, 2, 66},
    BackField{"txtSlope", 151, 67, 161, 2, 66},
    BackField{"txtWINDDIR", 56, 242, 272, 173, 241},
    BackField{"txtWINDVAL", 56, 291, 322, 273, 290}, // after "AT"
    BackField{"txtOPERWT", 76, 242, 335, 173, 239},
    BackField{"txtFUELWT", 95, 242, 335, 173, 239},
    BackField{"txtCARGOWT", 114, 242, 335, 173, 239},
    BackField{"txtGRWT", 134, 242, 335, 173, 239},
    BackField{"picTRQ", 211, 131, 333, 2, 130},
    BackField{"txtTOF", 240, 131, 333, 2, 130},
    BackField{"txtCFL", 269, 131, 333, 2, 130},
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
    const std::optional<QRect> placed = fieldPixels(f.name, "imgTOLDBack");
    ASSERT_TRUE(placed);
    const QRect field = *placed;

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
FrontField landing(const char* name, int left, int right, int top, int bottom)
{
    return {name, pixels(left, top, right, bottom),
            pixels(flapsColumn.left(), top, flapsColumn.right(), bottom),
            pixels(left, headingRow.top(), right, headingRow.bottom())};
}

const std::array frontFields{
    FrontField{"picTRQCopy", pixels(2, 22, 172, 48), pixels(2, 22, 172, 48), {}},
    FrontField{"picVMCG", pixels(175, 22, 343, 48), pixels(175, 22, 343, 48), {}},
    FrontField{"picVMCA", pixels(2, 67, 117, 109), pixels(2, 67, 117, 109), {}},
    FrontField{"picVMCA_OGE", pixels(120, 67, 237, 109), pixels(120, 67, 237, 109), {}},
    FrontField{"picVMCA2_OGE", pixels(240, 67, 343, 109), pixels(240, 67, 343, 109), {}},
    FrontField{"picTO", pixels(174, 112, 343, 133), pixels(174, 112, 343, 133), {}},
    FrontField{"picOBST", pixels(2, 135, 171, 158), pixels(2, 135, 171, 158), {}},
    landing("txtAPP100", 88, 172, 234, 256),
    landing("txtTHR100", 175, 260, 234, 256),
    landing("txtTD100", 263, 343, 234, 256),
    landing("txtAPP50", 88, 172, 259, 282),
    landing("txtTHR50", 175, 260, 259, 282),
    landing("txtTD50", 263, 343, 259, 282),
    landing("txtAPP0", 88, 172, 285, 309),
    landing("txtTHR0", 175, 260, 285, 309),
    landing("txtTD0", 263, 343, 285, 309),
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
    const std::optional<QRect> placed = fieldPixels(f.name, "imgTOLDFront");
    ASSERT_TRUE(placed);
    const QRect field = *placed;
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
