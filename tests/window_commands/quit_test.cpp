#include "tests/support/windowfixture.h"
#include "window/frmabout.h"

#include <QAction>
#include <QApplication>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct QuitCase
{
    const char* name;
    bool checklistPage;
    void (*quit)(FrmBack& window);
};

void PrintTo(const QuitCase& c, std::ostream* os)
{
    *os << c.name;
}

// The quit commands end the program at once with status 0, also with the About window open:
// nothing after the command runs.
class QuitDeathTest : public WindowTest<WindowStart::CardShownAgain>,
                      public ::testing::WithParamInterface<QuitCase>
{
};

TEST_P(QuitDeathTest, EndsTheProgramAtOnceWithAboutOpen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QuitCase c = GetParam();
    if (c.checklistPage)
        showChecklistPage();
    trigger("mnuAbout");
    ASSERT_NE(aboutWindow(), nullptr);
    activateMain();
    EXPECT_EXIT(
        {
            c.quit(*window);
            std::fprintf(stderr, "went on\n");
            settle();
            std::fprintf(stderr, "events ran\n");
            std::exit(2);
        },
        ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("went on")));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, QuitDeathTest,
    ::testing::Values(
        QuitCase{"cmdQuit", false,
                 [](FrmBack& w) {
                     QTest::mouseClick(w.control<QPushButton>("cmdQuit"), Qt::LeftButton);
                 }},
        QuitCase{"cmdQuit2", true,
                 [](FrmBack& w) {
                     QTest::mouseClick(w.control<QPushButton>("cmdQuit2"), Qt::LeftButton);
                 }},
        QuitCase{"mnuQuit", false, [](FrmBack& w) { w.control<QAction>("mnuQuit")->trigger(); }},
        QuitCase{"CtrlQInATextBox", false,
                 [](FrmBack& w) {
                     w.textBox(Field::txtOAT)->setFocus();
                     QTest::keyClick(w.textBox(Field::txtOAT), Qt::Key_Q, Qt::ControlModifier);
                 }},
        QuitCase{"AltQInATextBox", false,
                 [](FrmBack& w) {
                     w.textBox(Field::txtOAT)->setFocus();
                     QTest::keyClick(w.textBox(Field::txtOAT), Qt::Key_Q, Qt::AltModifier);
                 }},
        QuitCase{"AltQOnTheChecklistPage", true,
                 [](FrmBack& w) { QTest::keyClick(&w, Qt::Key_Q, Qt::AltModifier); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Quit pressed while the focus leaves a failing field: its box answers the press, as for any
// button, and the program goes on.
class QuitFromAFailingFieldDeathTest : public WindowTest<WindowStart::CardShownAgain>,
                                       public ::testing::WithParamInterface<bool>
{
};

TEST_P(QuitFromAFailingFieldDeathTest, ShowsTheBoxAndGoesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const bool byAccessKey = GetParam();
    EXPECT_EXIT(
        {
            QLineEdit* temperature = window->textBox(Field::txtOAT);
            temperature->setFocus(Qt::TabFocusReason);
            temperature->setText("99");
            if (byAccessKey)
                QTest::keyClick(temperature, Qt::Key_Q, Qt::AltModifier);
            else
                clickButton("cmdQuit");
            settle(); // a quit posted by the press would end the program here
            std::fprintf(stderr, "went on after %zu box, focus in %s\n", platform.boxes.size(),
                         qPrintable(QApplication::focusWidget()->objectName()));
            // Ends at once, as a quit would, so no leak check of the libraries runs at exit.
            std::fflush(nullptr);
            std::quick_exit(2);
        },
        ::testing::ExitedWithCode(2), ::testing::HasSubstr("went on after 1 box, focus in txtOAT"));
}

INSTANTIATE_TEST_SUITE_P(Commands, QuitFromAFailingFieldDeathTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AltQ" : "Mouse"; });

} // namespace
