/*
 * Runs the window's commands by button, menu item, Ctrl shortcut and Alt key, and checks the
 * effect of the route taken. The tests drive the fixture's window and read the outcome back from
 * field texts, picture box lines and the boxes that the platform recorded. Several run a command
 * while the checklist page is shown: it must act on the hidden card and leave the page in place.
 * What a key only posts shows after settle(), so such checks come after it.
 */
#include "tests/support/windowfixture.h"
#include "window/frmabout.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <array>

namespace {

// A card that Compute TOLD changes everywhere: results in every kind of result field.
void enterConditions(FrmBack& window)
{
    window.setText(Field::txtPA, "2500");
    window.setText(Field::txtOAT, "25");
    window.setText(Field::txtLENGTH, "9000");
}

using ComputeTOLDCommand = WindowTest<WindowStart::CardShownAgain>;

TEST_F(ComputeTOLDCommand, ButtonAndMenuItemComputeTheCard)
{
    // The reset at the top of each pass wipes the previous result, so the second pass cannot
    // succeed on what the first one computed.
    for (bool fromMenu : {false, true}) {
        window->resetCard();
        enterConditions(*window);
        fromMenu ? trigger("mnuCompute") : clickButton("cmdCompute");
        // The entry 2500 reads back as " 2000", with a leading space: the command rewrites this
        // input as well as filling the results.
        EXPECT_EQ(window->text(Field::txtPA), " 2000");
        EXPECT_TRUE(cardComputed());
        EXPECT_FALSE(window->text(Field::txtAPP100).empty());
    }
}

// The guard, the warning and the notices are those of the command, whichever control runs it.
TEST_F(ComputeTOLDCommand, MenuItemRefusesWhileApplyIsShown)
{
    // Showing the button is enough to make the command refuse; no unit has been changed here.
    // Exactly one box means the refusal comes before the runway warning.
    control("cmdAPPLY")->show();
    trigger("mnuCompute");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Information");
    EXPECT_FALSE(cardComputed());
}

TEST_F(ComputeTOLDCommand, UntouchedCardShowsTheRunwayWarning)
{
    clickButton("cmdCompute");
    ASSERT_FALSE(platform.boxes.empty());
    EXPECT_EQ(platform.boxes[0].title, "Warning");
    // The warning does not stop the command: the torque box still gets its one line.
    EXPECT_EQ(lines(*window, "picTRQ"), QStringList{"19600"});
}

TEST_F(ComputeTOLDCommand, FromTheMenuOnTheChecklistPageFillsTheHiddenCard)
{
    showChecklistPage();
    ASSERT_TRUE(checklistPageShown());
    trigger("mnuCompute");
    EXPECT_TRUE(cardComputed());
    EXPECT_FALSE(platform.boxes.empty()); // the runway warning of the untouched card
    EXPECT_TRUE(checklistPageShown());
}

using ResetCardCommand = WindowTest<WindowStart::CardShownAgain>;

TEST_F(ResetCardCommand, ButtonAndMenuItemResetTheCard)
{
    // Compute runs from the menu in both passes, so only the route to the reset differs.
    for (bool fromMenu : {false, true}) {
        enterConditions(*window);
        trigger("mnuCompute");
        ASSERT_TRUE(cardComputed());
        fromMenu ? trigger("mnuReset") : clickButton("cmdResetForm");
        EXPECT_FALSE(cardComputed());
        EXPECT_EQ(window->text(Field::txtOAT), "");
    }
}

TEST_F(ResetCardCommand, FromTheMenuOnTheChecklistPageResetsTheHiddenCard)
{
    enterConditions(*window);
    trigger("mnuCompute");
    showChecklistPage();
    // Taken before the reset, to show that the checklist's lines outlive it.
    const QStringList page = lines(*window, "picLeftCheck");
    trigger("mnuReset");
    EXPECT_FALSE(cardComputed());
    EXPECT_EQ(window->text(Field::txtOAT), "");
    EXPECT_TRUE(checklistPageShown());
    EXPECT_EQ(lines(*window, "picLeftCheck"), page);
}

using AboutCommand = WindowTest<WindowStart::CardShownAgain>;

TEST_F(AboutCommand, OpensOneAboutWindow)
{
    trigger("mnuAbout");
    FrmAbout* about = aboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    trigger("mnuAbout");
    // The same pointer after the second request means the open window is used again, not replaced.
    EXPECT_EQ(aboutWindow(), about);
    EXPECT_TRUE(window->isVisible());
}

// The menu's Ctrl keys, pressed in a text box of the card: the menu item runs, and the box
// does not take the key as its own editing key.
class CtrlShortcut : public WindowTest<WindowStart::CardShownAgain>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        box = window->textBox(Field::txtOAT);
        box->setFocus();
        box->setText("25");
        box->selectAll();
        // Drops the selection and puts the cursor between 2 and 5. A backspace would leave "5",
        // and a select-all would show as a selection.
        box->setCursorPosition(1);
    }
    void press(Qt::Key key) { QTest::keyClick(box, key, Qt::ControlModifier); }

    QLineEdit* box = nullptr;
};

TEST_F(CtrlShortcut, CtrlCComputesAndCopiesNothing)
{
    QGuiApplication::clipboard()->setText("on the clipboard");
    // SetUp left nothing selected, and a copy without a selection would leave the clipboard alone
    // even if the box took the key.
    box->selectAll();
    press(Qt::Key_C);
    EXPECT_TRUE(cardComputed());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "on the clipboard");
}

TEST_F(CtrlShortcut, CtrlAOpensAboutAndSelectsNothing)
{
    press(Qt::Key_A);
    ASSERT_NE(aboutWindow(), nullptr);
    EXPECT_TRUE(aboutWindow()->isVisible());
    EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(CtrlShortcut, CtrlRResetsTheCard)
{
    trigger("mnuCompute");
    // Makes sure there is a result to lose, or the last check would pass without any reset.
    ASSERT_TRUE(cardComputed());
    press(Qt::Key_R);
    EXPECT_FALSE(cardComputed());
}

TEST_F(CtrlShortcut, CtrlHOpensHelpWithTheFocusLeftInTheBox)
{
    press(Qt::Key_H);
    EXPECT_EQ(box->text(), "25"); // not taken as a backspace
    EXPECT_EQ(QApplication::focusWidget(), box);
    settle();
    EXPECT_TRUE(helpShown());
}

TEST_F(CtrlShortcut, ShortcutsWorkOnTheChecklistPage)
{
    showChecklistPage();
    control("cmboPageSelect")->setFocus();
    QTest::keyClick(control("cmboPageSelect"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(cardComputed());
    EXPECT_TRUE(checklistPageShown());
}

// Access keys answer only on the page that is shown.
using AccessKey = WindowTest<WindowStart::CardShownAgain>;

TEST_F(AccessKey, ButtonsOfTheHiddenPageDoNotRespond)
{
    showChecklistPage();
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    settle(); // what the key posted has run, so a late Compute would show
    EXPECT_FALSE(cardComputed());
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    settle();
    // Both pages have a Help button on Alt+H; the focus tells that the shown page's one answered.
    // The window's own focus widget is asked for, as it holds even when another window is active.
    EXPECT_EQ(window->focusWidget(), control("cmdAppHelp2"));
    EXPECT_TRUE(helpShown());
}

// The counterpart of the hidden page's case: the same key sent to the same window does compute
// here, by the time keyClick returns.
TEST_F(AccessKey, ComputeAnswersOnTheCardPage)
{
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(cardComputed());
}

} // namespace
