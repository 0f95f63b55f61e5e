#include "window/picturebox.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct CutCase
{
    const char* name;
    std::string_view piece; // repeated to make a line far wider than the box
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

class PictureBoxCut : public ::testing::TestWithParam<CutCase>
{
protected:
    PictureBoxCut()
    {
        box.setFont(QFont("Liberation Sans", 9));
        box.resize(200, 300);
    }

    qreal advance(const QString& text) const
    {
        return QFontMetricsF(box.font()).horizontalAdvance(text);
    }

    PictureBox box;
};

// The box keeps the start of a long line up to and with the character that reaches the right
// edge: a letter keeps its accent, and no character of several bytes is broken.
TEST_P(PictureBoxCut, KeepsTheStartOfTheLineUpToTheRightEdge)
{
    const CutCase c = GetParam();
    const std::string line = repeated(c.piece, 1'000'000);
    box.printLine(line);
    ASSERT_EQ(box.lines().size(), 1);
    const QString shown = box.lines().front();
    const QString piece = QString::fromUtf8(c.piece.data(), qsizetype(c.piece.size()));
    EXPECT_EQ(shown.size() % piece.size(), 0) << shown.size();
    EXPECT_EQ(shown, piece.repeated(shown.size() / piece.size()));
    EXPECT_GE(advance(shown), box.width());
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
    graphemes.toEnd();
    EXPECT_LT(advance(shown.left(graphemes.toPreviousBoundary())), box.width());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PictureBoxCut,
    ::testing::Values(CutCase{"Ascii", "W"}, CutCase{"TwoByteLetters", "\xC3\xA9"},
                      CutCase{"LetterWithCombiningAccent", "e\xCC\x81"},
                      CutCase{"CharacterOutsideTheBasicPlane", "\xF0\x9D\x90\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureBoxPrint, LineThatFitsIsKeptWhole)
{
    PictureBox box;
    box.resize(200, 300);
    for (const char* line : {"", "Battery ON", "Flaps, 50 %", "\xC3\xA9t\xC3\xA9"})
        box.printLine(line);
    EXPECT_EQ(box.lines(), (QStringList{"", "Battery ON", "Flaps, 50 %", "\u00E9t\u00E9"}));
}

} // namespace
