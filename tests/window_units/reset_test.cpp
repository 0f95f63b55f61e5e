/*
 * Checks what Reset Card writes, in which order, and where it leaves the focus. The tests fill the
 * card or focus a field, call resetCard() directly, and compare the logged text changes, the
 * recorded message boxes and the focused widget. The order matters because each weight written
 * recomputes the gross weight, and because moving the focus checks the field that loses it.
 */
#include "tests/support/windowfixture.h"

#include "window/picturebox.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <array>

namespace {

using ResetCard = WindowTest<WindowStart::SplashClosed>;

// Listed apart from the picture boxes because the two kinds are filled differently: these take a
// text, the pictures take printed lines.
constexpr std::array resultTextBoxes = {
    Field::txtTOF,   Field::txtCFL,    Field::txtAPP100, Field::txtAPP50,
    Field::txtAPP0,  Field::txtTHR100, Field::txtTHR50,  Field::txtTHR0,
    Field::txtTD100, Field::txtTD50,   Field::txtTD0,
};
constexpr std::array resultPictures = {Field::picTRQ,       Field::picTRQCopy,  Field::picVMCG,
                                       Field::picVMCA2_OGE, Field::picVMCA_OGE, Field::picVMCA,
                                       Field::picTO,        Field::picOBST};

// A card with something other than its defaults in every field Reset Card writes.
void fillCard(FrmBack& window)
{
    // A line edit reports a change only when its text really differs. A field already at its
    // default would therefore be missing from the log even though the reset wrote it.
    for (Field field : {Field::txtPA, Field::txtOAT, Field::txtHDG, Field::txtLENGTH, Field::txtRCR,
                        Field::txtSlope})
        window.setText(field, "1");
    window.setText(Field::txtWINDDIR, "90");
    window.setText(Field::txtWINDVAL, "15");
    window.setText(Field::txtOPERWT, "1000");
    window.setText(Field::txtFUELWT, "10");
    window.setText(Field::txtCARGOWT, "1");
    for (Field field : resultTextBoxes)
        window.setText(field, "7");
    for (Field field : resultPictures) {
        window.printLine(field, " 1 ");
        window.printLine(field, " 2 ");
    }
}

TEST_F(ResetCard, WritesTheDefaultsInOrderAndEmptiesEveryResult)
{
    fillCard(*window);
    std::vector<const char*> names;
    // Takes in each field that is not a picture box, not just those the reset should write, so a
    // write to an unexpected field shows up too.
    for (int i = 0; i < fieldCount; ++i) {
        if (!isPictureBox(Field(i)))
            names.push_back(fieldName(Field(i)).data());
    }
    // Created after the card is filled, so that the log holds the changes of the reset alone. The
    // sums follow from the filled weights 1000, 10 and 1: 75600 + 10 + 1 = 75611, then 75600 + 0 +
    // 1 = 75601, then 75600.
    ChangeLog log(*window, names);
    window->resetCard();
    // The sum changes inside the change of the weight that was written, so it is logged first.
    const std::vector<std::string> expected = {
        "txtPA=",        "txtOAT=",       "txtHDG=",       "txtLENGTH=",     "txtRCR=",
        "txtSlope=",     "txtWINDDIR=0",  "txtWINDVAL=0",  "txtGRWT=75611",  "txtOPERWT=75600",
        "txtGRWT=75601", "txtFUELWT=000", "txtGRWT=75600", "txtCARGOWT=000", "txtTOF=",
        "txtCFL=",       "txtAPP100=",    "txtAPP50=",     "txtAPP0=",       "txtTHR100=",
        "txtTHR50=",     "txtTHR0=",      "txtTD100=",     "txtTD50=",       "txtTD0=",
    };
    EXPECT_EQ(log.changes, expected);
    for (Field field : resultPictures)
        EXPECT_TRUE(window->pictureBox(field)->lines().isEmpty()) << fieldName(field);
    EXPECT_EQ(focusName(), "txtPA");
    EXPECT_TRUE(platform.boxes.empty());
}

// The field focused before the reset, the message boxes expected from it, and the runway length
// afterwards. Only the emptied runway length brings a message, and it then holds 1500.
struct FocusRow
{
    Field focus;
    std::size_t boxes;
    const char* length;
};

// The reset's focus request is a loss of the focus for the field that had it: the emptied
// runway length fails its check, the other reset values pass theirs.
constexpr std::array<FocusRow, 6> focusRows = {{
    {Field::txtLENGTH, 1, "1500"},
    {Field::txtOAT, 0, ""},
    {Field::txtRCR, 0, ""},
    {Field::txtSlope, 0, ""},
    {Field::txtWINDDIR, 0, ""},
    {Field::txtPA, 0, ""},
}};

void PrintTo(const FocusRow& row, std::ostream* os)
{
    *os << fieldName(row.focus);
}

class ResetCardFocus : public WindowTest<WindowStart::SplashClosed>,
                       public ::testing::WithParamInterface<FocusRow>
{
};

// The description is checked as well, because it has to follow the focus to the new field. For the
// row that starts in txtPA the focus has nowhere to move, and the result is the same.
TEST_P(ResetCardFocus, TheFocusMovesToThePressureAltitudeAndChecksTheFieldItLeaves)
{
    const FocusRow& row = GetParam();
    textBox(row.focus)->setFocus(Qt::TabFocusReason);
    window->resetCard(); // as from the menu, which leaves the focus where it is
    EXPECT_EQ(platform.boxes.size(), row.boxes);
    EXPECT_EQ(text(Field::txtLENGTH), row.length);
    EXPECT_EQ(focusName(), "txtPA");
    EXPECT_EQ(lineEdit("txtDescription")->text().toStdString(),
              "Enter the pressure altitude of the field (for standard day conditions, this "
              "is the field elevation)");
}

INSTANTIATE_TEST_SUITE_P(Fields, ResetCardFocus, ::testing::ValuesIn(focusRows),
                         [](const auto& info) { return std::string(fieldName(info.param.focus)); });

// The field that normally takes the focus is on the hidden card page. The values are reset all the
// same.
TEST_F(ResetCard, OnTheChecklistPageTheFocusStaysWhereItIs)
{
    fillCard(*window);
    window->control("Frame1")->hide();
    window->control("frmChecklist")->show();
    QWidget* pageList = window->control("cmboPageSelect");
    pageList->setFocus(Qt::TabFocusReason);
    window->resetCard();
    EXPECT_EQ(QApplication::focusWidget(), pageList);
    EXPECT_EQ(text(Field::txtPA), "");
    EXPECT_EQ(text(Field::txtGRWT), "75600");
    EXPECT_TRUE(platform.boxes.empty());
}

} // namespace
