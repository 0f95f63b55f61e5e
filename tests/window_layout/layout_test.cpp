/*
 * Checks the main window's layout, stacking, texts, menus, Tab order and picture box printing
 * against values written out in the tests. Controls are fetched by name through window->control,
 * so a renamed control fails here as well as a moved one. Tests on the merely constructed window
 * call show() themselves where sizes, hit testing or painting matter, while the Tab tests start
 * past the splash because they need a widget that really has the focus. The page frames are shown
 * and hidden directly, without going through the tab strip.
 */
#include "tests/support/windowfixture.h"
#include "window/controltable.h"
#include "window/picturebox.h"
#include "window/tabstrip.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <array>

namespace {

// The window as its constructor leaves it, made from the control table.
using CardLayout = WindowTest<WindowStart::Built>;
using PictureBoxPrinting = WindowTest<WindowStart::Built>;
// The focus moves as the user finds the window, the splash passed.
using CardTabOrder = WindowTest<WindowStart::SplashPassedByEnter>;

struct LayoutRow
{
    const char* name;
    // Object name of the direct parent. The rectangle below is relative to it: txtPA at (568, 53)
    // in Frame1, itself at (8, 32), stands at (576, 85) in the client area.
    const char* container;
    QRect pixels;
    int fontPixels; // 0: not checked
    // Compared only when fontPixels is not 0, so the value in a row such as Frame1 has no effect.
    bool bold;
};

// Places and sizes in pixels, worked out by hand from the card's twips.
constexpr std::array<LayoutRow, 12> layoutRows = {{
    {"TabStrip1", "client", {0, 0, 873, 537}, 16, false},
    {"Frame1", "client", {8, 32, 857, 497}, 0, false},
    {"txtPA", "Frame1", {568, 53, 81, 16}, 11, true},
    {"txtSlope", "Frame1", {568, 149, 89, 18}, 11, true},
    {"txtTD0", "Frame1", {424, 303, 64, 23}, 19, false},
    {"picVMCG", "Frame1", {424, 40, 57, 25}, 17, false},
    {"imgTOLDBack", "Frame1", {496, 16, 346, 441}, 0, false},
    {"cmdCompute", "frmComputations", {8, 24, 113, 33}, 12, false},
    {"txtweightindicator", "Frame2", {667, 12, 25, 18}, 9, true},
    {"Label1", "frmUnits", {8, 80, 113, 33}, 11, false},
    {"lblRightChecklistPage", "frmChecklist", {512, 8, 345, 17}, 13, true},
    {"cmboPageSelect", "frmPageSelect", {8, 32, 113, 22}, 11, false},
}};

TEST_F(CardLayout, ControlsStandAtTheirPlacesInTheirFonts)
{
    for (const LayoutRow& row : layoutRows) {
        SCOPED_TRACE(row.name);
        QWidget* widget = window->control(row.name);
        // Stops the whole test at the first missing control, since the lines below dereference the
        // pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), row.container);
        EXPECT_EQ(widget->geometry(), row.pixels);
        if (row.fontPixels != 0) {
            EXPECT_EQ(widget->font().pixelSize(), row.fontPixels);
            EXPECT_EQ(widget->font().bold(), row.bold);
        }
    }
}

TEST_F(CardLayout, EveryControlIsFoundByItsNameAsObjectAndAccessibleName)
{
    for (const ControlEntry& entry : controlTable()) {
        // The name is converted with its explicit length, so an entry needs no terminating null.
        const QString name = QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
        // findChild() searches all descendants, so a control is found however deep its frame is
        // nested.
        QWidget* widget = window->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        EXPECT_EQ(widget->accessibleName(), name);
    }
    // The typed accessors must return the very same widget as the lookup by name; pointers are
    // compared, not contents. data() passes no length, so field names have to be null-terminated.
    for (Field field : {Field::txtPA, Field::txtGRWT, Field::txtTD0})
        EXPECT_EQ(window->textBox(field), window->control(fieldName(field).data()));
    for (Field field : {Field::picTRQ, Field::picOBST})
        EXPECT_EQ(window->pictureBox(field), window->control(fieldName(field).data()));
}

TEST_F(CardLayout, WindowHasItsCaptionClientAreaAndNoMaximiseButton)
{
    window->show();
    EXPECT_EQ(window->windowTitle(), "Orvel C-130 Vardelin");
    // One pixel more each way than TabStrip1, which is 873 by 537 at the origin.
    EXPECT_EQ(window->centralWidget()->size(), QSize(874, 538));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());

    // A larger window moves nothing.
    window->resize(1100, 800);
    // Lets layout work posted by the resize run first; otherwise a control that moves late would
    // go unnoticed.
    QCoreApplication::processEvents();
    // These rectangles repeat the rows of layoutRows, so moving either control means changing both
    // places.
    EXPECT_EQ(window->control("txtPA")->geometry(), QRect(568, 53, 81, 16));
    EXPECT_EQ(window->control("TabStrip1")->geometry(), QRect(0, 0, 873, 537));
}

TEST_F(CardLayout, StoredHiddenControlsAndTheTabStrip)
{
    // isHidden() reads the control's own state. isVisible() would be false for all of them here,
    // because the window has not been shown yet.
    EXPECT_TRUE(window->control("cmdAPPLY")->isHidden());
    EXPECT_TRUE(window->control("frmChecklist")->isHidden());
    EXPECT_FALSE(window->control("Label1")->isHidden());
    EXPECT_FALSE(window->applyShown());
    EXPECT_EQ(window->tabStrip()->count(), 2);
    EXPECT_EQ(window->tabStrip()->tabText(0), "TOLD Card");
    EXPECT_EQ(window->tabStrip()->tabText(1), "Checklist");
    EXPECT_EQ(window->tabStrip()->selectedCaption(), "TOLD Card");
    // The tabs fit above the pages.
    window->show();
    // The strip starts at y 0 and Frame1 at y 32. QRect::bottom() is the last row inside the
    // rectangle, so 31 is the lowest a tab may reach without running under the page.
    for (int tab = 0; tab < 2; ++tab)
        EXPECT_LE(window->tabStrip()->tabRect(tab).bottom(), 31)
            << window->tabStrip()->tabRect(tab).height();
}

TEST_F(CardLayout, ButtonsLieInFrontOfTheLabelAndFieldsInFrontOfTheCard)
{
    window->show();
    window->control("cmdAPPLY")->show();
    QWidget* units = window->control("frmUnits");
    // childAt() returns the topmost child that is not hidden. The point (60, 90) lies inside
    // Label1, which covers x 8 to 120 and y 80 to 112, so getting the button proves that it
    // overlaps the label and is in front.
    EXPECT_EQ(units->childAt(QPoint(60, 90))->objectName(), "cmdAPPLY");
    window->control("cmdAPPLY")->hide();
    EXPECT_EQ(units->childAt(QPoint(60, 90))->objectName(), "Label1");
    QWidget* page = window->control("Frame1");
    // Both points lie on the card picture, which starts at (496, 16). Only the first is also
    // inside txtPA, whose rows run from 53 to 68, so the second has to reach the picture.
    EXPECT_EQ(page->childAt(QPoint(600, 60))->objectName(), "txtPA");
    EXPECT_EQ(page->childAt(QPoint(600, 20))->objectName(), "imgTOLDBack");
}

TEST_F(CardLayout, TextBoxesAndListsAsTheCardNeedsThem)
{
    auto* pa = window->control<QLineEdit>("txtPA");
    EXPECT_FALSE(pa->hasFrame());
    // The mask drops the vertical bits, so a vertical alignment flag does not affect the
    // comparison.
    EXPECT_EQ(pa->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(window->control<QLineEdit>("txtTD0")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    EXPECT_TRUE(window->control<QLineEdit>("txtTempIndicator")->hasFrame());
    EXPECT_EQ(window->control<QLineEdit>("txtSlope")->palette().color(QPalette::Base),
              QColor(Qt::white));
    EXPECT_FALSE(window->control<QComboBox>("cmboWEIGHT")->isEditable());
    // The temperature list has no entries yet on a window that is only constructed.
    EXPECT_EQ(window->control<QComboBox>("cmboTEMP")->count(), 0);
    EXPECT_TRUE(window->control<QLabel>("Label1")->wordWrap());
}

TEST_F(CardLayout, ToolTipsOnTheFieldsThatHaveThem)
{
    // Tool tips are compared character for character, so any change of wording in the program has
    // to be made here too.
    EXPECT_EQ(window->control("txtOAT")->toolTip(),
              "Outside Air Temperature. For this application valid range is -40 to 43 degrees "
              "Celsius");
    EXPECT_EQ(window->control("txtTOF")->toolTip(), "Used for various performance calulations");
    EXPECT_EQ(window->control("txtCFL")->toolTip(),
              "Available runway must exceed CFL. If not,the aircraft has to be unloaded to "
              "achieve at least AVAIL=CFL");
    for (const char* none : {"picTRQCopy", "txtTD0", "cmdCompute", "cmboTEMP"})
        EXPECT_TRUE(window->control(none)->toolTip().isEmpty()) << none;
}

TEST_F(CardLayout, MenuItemsWithTheirShortcuts)
{
    struct Item
    {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const Item items[] = {{"mnuQuit", "Quit", "Ctrl+Q"},
                          {"mnuCompute", "Compute TOLD", "Ctrl+C"},
                          {"mnuReset", "Reset Card", "Ctrl+R"},
                          {"mnuHelpInner", "Help", "Ctrl+H"},
                          {"mnuAbout", "About", "Ctrl+A"}};
    for (const Item& item : items) {
        auto* action = window->control<QAction>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        // text() keeps an ampersand that marks an access key, so adding one to a caption fails
        // this check.
        EXPECT_EQ(action->text(), item.caption);
        // Compares the parsed key combination, so the spelling of the shortcut string does not
        // matter.
        EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut));
    }
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    // The list comparison also fixes the order of the menus and that there are no others.
    EXPECT_EQ(menus, QStringList({"File", "Actions", "Help"}));
}

// The names of the controls that Tab visits from txtPA, until it comes back there.
std::vector<std::string> tabCycle(const char* start)
{
    std::vector<std::string> names;
    // Some widget must already have the focus, since the window to search is reached through it.
    QApplication::focusWidget()->window()->findChild<QWidget*>(start)->setFocus(Qt::TabFocusReason);
    // The limit ends the walk if Tab never comes back to the start. The longest cycle expected
    // here has 41 names, so a broken order gives a list that differs instead of an endless loop.
    for (int i = 0; i < 70; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // Recorded before Tab is sent, so the start control comes first and is not repeated at the
        // end.
        names.push_back(focus->objectName().toStdString());
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget()->objectName() == start)
            break;
    }
    return names;
}

TEST_F(CardTabOrder, CardPageVisitsItsControlsByTabIndex)
{
    // cmdAPPLY is missing here because it starts hidden; when shown it comes between
    // txtweightindicator and cmboWEIGHT.
    const std::vector<std::string> expected = {
        "txtPA",      "txtOAT",     "txtHDG",         "txtLENGTH",        "txtRCR",
        "txtSlope",   "txtWINDDIR", "txtWINDVAL",     "txtFUELWT",        "txtCARGOWT",
        "cmdCompute", "TabStrip1",  "txtDescription", "txtTempIndicator", "txtweightindicator",
        "cmboWEIGHT", "cmboTEMP",   "txtTHR100",      "txtTD0",           "txtTHR0",
        "txtAPP0",    "txtTD50",    "txtTHR50",       "txtAPP50",         "txtTD100",
        "txtAPP100",  "picOBST",    "picTO",          "picVMCA2_OGE",     "picVMCA_OGE",
        "picVMCA",    "picVMCG",    "picTRQCopy",     "txtTOF",           "txtGRWT",
        "txtCFL",     "picTRQ",     "cmdQuit",        "cmdAppHelp",       "cmdResetForm",
        "txtOPERWT",
    };
    EXPECT_EQ(tabCycle("txtPA"), expected);
}

TEST_F(CardTabOrder, ApplyIsVisitedOnlyWhileShown)
{
    window->control("cmdAPPLY")->show();
    // Starting from the control just before the button saves walking the whole cycle.
    window->control("txtweightindicator")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmdAPPLY");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmboWEIGHT");
}

TEST_F(CardTabOrder, ChecklistPageCyclesThroughItsNineControls)
{
    // Tab skips controls inside a hidden frame. TabStrip1 stands outside both frames, so it
    // belongs to the cycle of either page.
    window->control("Frame1")->hide();
    window->control("frmChecklist")->show();
    const std::vector<std::string> expected = {
        "TabStrip1",    "cmdQuit2",      "cmdAppHelp2", "cmboPageSelect",  "cmdDisplay",
        "picLeftCheck", "picRightCheck", "cmdNextPage", "cmdPreviousPAge",
    };
    EXPECT_EQ(tabCycle("TabStrip1"), expected);
}

TEST_F(PictureBoxPrinting, LinesStayUntilClearedAndAreReadable)
{
    window->printLine(Field::picVMCG, "104/118");
    window->printLine(Field::picVMCG, "second");
    // Lines are joined by a newline with none after the last, and the accessible description has
    // to follow the same text.
    EXPECT_EQ(window->text(Field::picVMCG), "104/118\nsecond");
    EXPECT_EQ(window->pictureBox(Field::picVMCG)->accessibleDescription(), "104/118\nsecond");
    setResult(*window, Field::picVMCG, " 99 ");
    // The result replaces both earlier lines instead of adding a third, and its surrounding spaces
    // are kept.
    EXPECT_EQ(window->pictureBox(Field::picVMCG)->lines(), QStringList{" 99 "});
    window->clearPicture(Field::picVMCG);
    EXPECT_EQ(window->text(Field::picVMCG), "");
    EXPECT_EQ(window->pictureBox(Field::picVMCG)->accessibleDescription(), "");
}

TEST_F(PictureBoxPrinting, PrintsFromTheTopLeftCornerClippedAtTheRightEdge)
{
    window->show();
    PictureBox* box = window->pictureBox(Field::picVMCA);
    // The text has to be long enough to reach the right edge, or the second check below fails.
    box->printLine("8888888888888");
    const QImage image = box->grab().toImage();
    const QColor background = box->palette().color(QPalette::Base);
    // Tells whether any pixel in the area differs from the background. The ranges exclude x1 and
    // y1, so the image's width and height are valid limits.
    auto inked = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.pixelColor(x, y) != background)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(0, 12, 0, 19));                            // starts at the corner
    EXPECT_TRUE(inked(image.width() - 8, image.width(), 0, 19)); // runs to the edge
    // A wrapped remainder would leave ink from row 21 down; rows 19 and 20 are not checked.
    EXPECT_FALSE(inked(0, image.width(), 21, image.height()));   // one line, never wrapped
}

} // namespace
