#include "tests/window_commands/commandwindow.h"

#include <fstream>

namespace {

using HelpRequest = CommandWindow;

// The request only posts F1; the viewer opens once the posted key is handled.
TEST_F(HelpRequest, HelpButtonTakesTheFocusAndOpensHelpThroughF1)
{
    window->textBox(Field::txtOAT)->setFocus();
    clickButton("cmdAppHelp");
    EXPECT_EQ(QApplication::focusWidget(), control("cmdAppHelp"));
    EXPECT_FALSE(helpShown());
    settle();
    EXPECT_TRUE(helpShown());
}

TEST_F(HelpRequest, HelpButtonOfTheChecklistPage)
{
    showChecklistPage();
    clickButton("cmdAppHelp2");
    EXPECT_EQ(QApplication::focusWidget(), control("cmdAppHelp2"));
    settle();
    EXPECT_TRUE(helpShown());
}

TEST_F(HelpRequest, MenuItemLeavesTheFocusWhereItWas)
{
    QLineEdit* box = window->textBox(Field::txtLENGTH);
    box->setFocus();
    trigger("mnuHelpInner");
    EXPECT_FALSE(helpShown());
    settle();
    EXPECT_TRUE(helpShown());
    EXPECT_EQ(window->focusWidget(), box);
}

TEST_F(HelpRequest, F1TypedInTheMainWindowOpensHelp)
{
    QTest::keyClick(window->textBox(Field::txtPA), Qt::Key_F1);
    EXPECT_TRUE(helpShown());
}

TEST_F(HelpRequest, ShowsTheHelpFileFromItsTop)
{
    trigger("mnuHelpInner");
    settle();
    ASSERT_TRUE(helpShown());
    EXPECT_TRUE(helpViewer()->shownText().startsWith("C-130 Vardelin"))
        << helpViewer()->shownText().left(80).toStdString();
}

// Asked again, the one viewer comes back to the front at the top of the file.
TEST_F(HelpRequest, OneViewerBroughtBackToTheFront)
{
    trigger("mnuHelpInner");
    settle();
    HelpViewer* first = helpViewer();
    ASSERT_NE(first, nullptr);
    first->close();
    activateMain();
    clickButton("cmdAppHelp");
    settle();
    EXPECT_EQ(helpViewer(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(HelpRequest, MissingHelpFileIsReportedInTheViewer)
{
    FixtureFolder fixture;
    window->setFolder(fixture.folder());
    trigger("mnuHelpInner");
    settle();
    ASSERT_TRUE(helpShown());
    EXPECT_TRUE(helpViewer()->shownText().contains("TOLD_HELP.HLP was not found"));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(HelpRequest, ViewerReadsTheHelpFileOfItsFolder)
{
    FixtureFolder fixture;
    std::ofstream(fixture.folder() / "TOLD_HELP.HLP")
        << "<html><body><h1>Fixture help</h1></body></html>";
    window->setFolder(fixture.folder());
    trigger("mnuHelpInner");
    settle();
    ASSERT_TRUE(helpShown());
    EXPECT_EQ(helpViewer()->shownText(), "Fixture help");
}

} // namespace
