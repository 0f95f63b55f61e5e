#include "tests/support/fixturefolder.h"
#include "tests/support/windowfixture.h"
#include "window/application.h"
#include "window/picturebox.h"
#include "window/tabstrip.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QWheelEvent>

#include <cstdio>

namespace {

// Page files that name themselves: "check n.txt" holds "page n" and "page n line 2".
class ChecklistWindow : public WindowTest<WindowStart::CardShownAgain>
{
protected:
    void SetUp() override
    {
        for (int n = 0; n < 13; ++n) {
            const std::string page = "page " + std::to_string(n);
            fixture.write("check " + std::to_string(n) + ".txt", page + "\n" + page + " line 2\n");
        }
        window->setFolder(fixture.folder());
        WindowTest::SetUp();
    }

    QStringList leftColumn() const { return lines(*window, "picLeftCheck"); }
    std::string onView() const
    {
        return leftColumn().isEmpty() ? "" : leftColumn().front().toStdString();
    }
    void select(int index) { control<QComboBox>("cmboPageSelect")->setCurrentIndex(index); }
    int selected() const { return control<QComboBox>("cmboPageSelect")->currentIndex(); }

    FixtureFolder fixture;
};

using PageSwitch = ChecklistWindow;

TEST_F(PageSwitch, ChecklistTabShowsTheSelectedPageAndTOLDCardTabComesBack)
{
    EXPECT_TRUE(leftColumn().isEmpty());
    window->textBox(Field::txtOAT)->setText("25");
    showChecklistPage();
    EXPECT_TRUE(checklistPageShown());
    EXPECT_EQ(leftColumn(), (QStringList{"page 0", "page 0 line 2"}));
    EXPECT_TRUE(lines(*window, "picRightCheck").isEmpty());
    clickTab(0);
    EXPECT_TRUE(control("Frame1")->isVisible());
    EXPECT_FALSE(control("frmChecklist")->isVisible());
    EXPECT_EQ(window->text(Field::txtOAT), "25");
    EXPECT_EQ(onView(), "page 0"); // the boxes keep their lines while hidden
}

// A second click on the selected tab reads the page selected in the list anew.
TEST_F(PageSwitch, ClickOnTheSelectedChecklistTabDisplaysAgain)
{
    showChecklistPage();
    select(4);
    EXPECT_EQ(onView(), "page 0");
    showChecklistPage();
    EXPECT_EQ(onView(), "page 4");
    fixture.write("check 4.txt", "changed\n");
    showChecklistPage();
    EXPECT_EQ(onView(), "changed");
}

TEST_F(PageSwitch, RightClickOnTheSelectedTabIsNoChoice)
{
    showChecklistPage();
    select(4);
    TabStrip* tabs = window->tabStrip();
    QTest::mouseClick(tabs, Qt::RightButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(onView(), "page 0");
}

TEST_F(PageSwitch, ClickOnTheSelectedCardTabChangesNothing)
{
    clickTab(0);
    EXPECT_TRUE(control("Frame1")->isVisible());
    EXPECT_TRUE(leftColumn().isEmpty());
}

TEST_F(PageSwitch, KeyboardChoiceOfTheChecklistTabSwitchesToo)
{
    window->tabStrip()->setFocus();
    QTest::keyClick(window->tabStrip(), Qt::Key_Right);
    EXPECT_TRUE(checklistPageShown());
    EXPECT_EQ(onView(), "page 0");
}

// The wheel over the strip is no choice of a tab.
TEST_F(PageSwitch, WheelOverTheTabsChangesNoPage)
{
    TabStrip* tabs = window->tabStrip();
    const QPoint at = tabs->tabRect(0).center();
    QWheelEvent wheel(at, tabs->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(tabs, &wheel);
    EXPECT_TRUE(control("Frame1")->isVisible());
    EXPECT_EQ(tabs->selectedCaption(), "TOLD Card");
    EXPECT_TRUE(leftColumn().isEmpty());
}

// Clicking a tab takes the focus, so the field being left is checked while its page is still
// the one shown.
TEST_F(PageSwitch, ClickOnATabChecksTheFieldBeingLeftFirst)
{
    QLineEdit* oat = window->textBox(Field::txtOAT);
    oat->setFocus(Qt::TabFocusReason);
    oat->setText("99");
    bool cardShownAtTheBox = false;
    platform.onBox = [&](const RecordingPlatform::Box&) {
        cardShownAtTheBox = control("Frame1")->isVisible();
    };
    showChecklistPage();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(cardShownAtTheBox);
    EXPECT_EQ(window->text(Field::txtOAT), "");
}

using ChecklistPage = ChecklistWindow;

TEST_F(ChecklistPage, DisplayShowsTheSelectedEntry)
{
    showChecklistPage();
    select(12);
    clickButton("cmdDisplay");
    EXPECT_EQ(onView(), "page 12");
}

// With "Taxi" on view and "Climb" chosen but not displayed, Next Page steps from "Climb".
TEST_F(ChecklistPage, NextAndPreviousStepFromTheSelectedEntry)
{
    showChecklistPage();
    select(4);
    clickButton("cmdDisplay");
    select(6);
    EXPECT_EQ(onView(), "page 4");
    clickButton("cmdNextPage");
    EXPECT_EQ(selected(), 7);
    EXPECT_EQ(onView(), "page 7");
    clickButton("cmdPreviousPAge");
    clickButton("cmdPreviousPAge");
    EXPECT_EQ(selected(), 5);
    EXPECT_EQ(onView(), "page 5");
}

// At either end of the list the step changes nothing and reads no file: the page file at that
// end is gone, so a read would end the program.
TEST_F(ChecklistPage, NextAndPreviousStopAtTheEnds)
{
    struct End
    {
        int index;
        const char* button;
    };
    showChecklistPage();
    for (const End end : {End{12, "cmdNextPage"}, End{0, "cmdPreviousPAge"}}) {
        select(end.index);
        clickButton("cmdDisplay");
        fixture.remove("check " + std::to_string(end.index) + ".txt");
        clickButton(end.button);
        EXPECT_EQ(selected(), end.index);
        EXPECT_EQ(onView(), "page " + std::to_string(end.index));
    }
}

// A line of any length reaches the box cut at the column's right edge: the box keeps only the
// start of it, up to the character that reaches the edge, and the other lines keep their
// places. A second page of 70 lines, every one of them far wider than the column, still
// shows items 1 to 31 on the left and 32 to 62 on the right.
TEST_F(ChecklistPage, LinesOfAnyLengthAreCutAtTheRightEdge)
{
    PictureBox* left = control<PictureBox>("picLeftCheck");
    const QFontMetricsF metrics(left->font());
    fixture.write("check 1.txt", "first\n" + std::string(20'000'000, 'W') + "\nthird\n");
    std::string wide;
    for (int k = 1; k <= 70; ++k)
        wide += "item " + std::to_string(k) + " " + std::string(100'000, 'x') + "\n";
    fixture.write("check 2.txt", wide);
    showChecklistPage();
    select(1);
    clickButton("cmdDisplay");

    const QStringList shown = leftColumn();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], "first");
    EXPECT_EQ(shown[2], "third");
    const QString cut = shown[1];
    EXPECT_EQ(cut, QString(cut.size(), 'W'));
    EXPECT_GE(metrics.horizontalAdvance(cut), left->width());
    EXPECT_LT(metrics.horizontalAdvance(cut.chopped(1)), left->width());

    clickButton("cmdNextPage");
    const QStringList page = leftColumn() + lines(*window, "picRightCheck");
    ASSERT_EQ(leftColumn().size(), 31);
    ASSERT_EQ(page.size(), 62);
    qsizetype longest = 0;
    for (int k = 1; k <= 62; ++k) {
        EXPECT_TRUE(page[k - 1].startsWith(QString("item %1 x").arg(k))) << "item " << k;
        longest = std::max(longest, page[k - 1].size());
    }
    EXPECT_LE(longest, left->width());
}

// A page file that cannot be read ends the program through the one error path, after the page
// was switched and both boxes emptied.
class ChecklistDeathTest : public ChecklistWindow
{
};

TEST_F(ChecklistDeathTest, MissingPageFileEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    showChecklistPage();
    fixture.remove("check 1.txt");
    EXPECT_EXIT(
        {
            RecordingPlatform errors;
            errors.onRunTimeError = [this](const std::string& text) {
                std::fprintf(stderr, "box: %s; left %d lines\n", text.c_str(),
                             int(leftColumn().size()));
            };
            ToldApplication::instance()->setPlatform(errors);
            clickButton("cmdNextPage");
            std::fprintf(stderr, "went on\n");
        },
        ::testing::ExitedWithCode(1), "box: [^\n]*check 1\\.txt[^\n]*; left 0 lines\n$");
}

TEST_F(ChecklistDeathTest, EmptyPageFileMetByTheChecklistTabEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fixture.write("check 0.txt", "");
    EXPECT_EXIT(
        {
            RecordingPlatform errors;
            errors.onRunTimeError = [this](const std::string& text) {
                std::fprintf(stderr, "box: %s; checklist page %s\n", text.c_str(),
                             checklistPageShown() ? "shown" : "hidden");
            };
            ToldApplication::instance()->setPlatform(errors);
            showChecklistPage();
        },
        ::testing::ExitedWithCode(1), "box: [^\n]*check 0\\.txt[^\n]*; checklist page shown\n$");
}

} // namespace
