#include "tests/support/fixturefolder.h"
#include "tests/support/pipeguard.h"
#include "tests/support/windowfixture.h"
#include "window/helpviewer.h"

#include <QApplication>

#include <filesystem>
#include <fstream>

namespace {

using HelpRequest = WindowTest<WindowStart::CardShownAgain>;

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

// The help requested with the window reading the fixture's folder.
class HelpFile : public HelpRequest
{
protected:
    void openHelp()
    {
        window->setFolder(fixture.folder());
        trigger("mnuHelpInner");
        settle();
    }
    void expectReportedMissing()
    {
        ASSERT_TRUE(helpShown());
        EXPECT_TRUE(helpViewer()->shownText().contains("TOLD_HELP.HLP was not found"))
            << helpViewer()->shownText().toStdString();
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_TRUE(window->isVisible());
    }

    FixtureFolder fixture;
    const std::filesystem::path help = fixture.folder() / "TOLD_HELP.HLP";
};

TEST_F(HelpFile, MissingHelpFileIsReportedInTheViewer)
{
    openHelp();
    expectReportedMissing();
}

TEST_F(HelpFile, ViewerReadsTheHelpFileOfItsFolder)
{
    std::ofstream(help) << "<html><body><h1>Fixture help</h1></body></html>";
    openHelp();
    ASSERT_TRUE(helpShown());
    EXPECT_EQ(helpViewer()->shownText(), "Fixture help");
}

TEST_F(HelpFile, SymbolicLinkToARegularFileIsRead)
{
    std::ofstream(fixture.folder() / "help.html")
        << "<html><body><h1>Linked help</h1></body></html>";
    std::filesystem::create_symlink("help.html", help);
    openHelp();
    ASSERT_TRUE(helpShown());
    EXPECT_EQ(helpViewer()->shownText(), "Linked help");
}

// A named pipe in place of the help file, or a link to one, is refused at once: the viewer
// never waits for a writer. The guard releases a viewer that waits, so the test fails instead
// of hanging.
class HelpFilePipe : public HelpFile, public ::testing::WithParamInterface<bool>
{
};

TEST_P(HelpFilePipe, IsReportedAsMissingWithoutWaiting)
{
    const bool linked = GetParam();
    const PipeGuard pipe(linked ? fixture.folder() / "pipe" : help, std::chrono::seconds(5));
    if (linked)
        std::filesystem::create_symlink("pipe", help);
    openHelp();
    EXPECT_FALSE(pipe.released());
    expectReportedMissing();
}

INSTANTIATE_TEST_SUITE_P(Paths, HelpFilePipe, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LinkToAPipe" : "Pipe"; });

TEST_F(HelpFile, FolderIsReportedAsMissing)
{
    std::filesystem::create_directory(help);
    openHelp();
    expectReportedMissing();
}

} // namespace
