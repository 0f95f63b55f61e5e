/*
 * Follows the card from its Load to a usable main window, then checks the About window. Load
 * beeps, shows the warning and puts up the splash; closing the splash brings up the main window.
 * The fixtures enter this path at different points: before Load, with the splash up, or with the
 * splash passed by Enter. A recording platform keeps beeps and message boxes, so a test can
 * compare their order. The last tests run their steps inside a real event loop, because whether
 * the program ends with its last window shows only there.
 */
#include "tests/support/windowfixture.h"
#include "window/cardtexts.h"
#include "window/clickablepicture.h"
#include "window/frmabout.h"
#include "window/frmsplash.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <array>

namespace {

// Reads the entries in list order, so a comparison checks their positions as well as their words.
QStringList items(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Asks for the widget's own background role because a push button paints its back with another
// palette role than a label does.
QColor backColour(const QWidget* widget)
{
    return widget->palette().color(widget->backgroundRole());
}

// The window before its Load; each test runs the Load itself.
using StartUp = WindowTest<WindowStart::Built>;

// The callback takes its list of visible windows while the warning is being recorded. Looking
// after load() would be too late, since the splash is up by then.
TEST_F(StartUp, BeepAndWarningComeBeforeAnyWindow)
{
    std::vector<std::string> windowsAtBox;
    platform.onBox = [&](const RecordingPlatform::Box&) { windowsAtBox = visibleWindows(); };
    window->load();

    EXPECT_EQ(platform.events, (std::vector<std::string>{"beep", "box Warning"}));
    EXPECT_TRUE(windowsAtBox.empty());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text,
              "This application is for entertainment only. There are many identified, and in\r"
              "certain cases intentional, errors in the output data.\r"
              "Any real world application is EXTREMELY DANGEROUS and must be avoided");
    EXPECT_EQ(platform.boxes[0].icon, MessageIcon::Warning);
    EXPECT_EQ(platform.boxes[0].title, "Warning");

    // The splash window alone is up, centred; the main window waits behind it.
    FrmSplash* splash = splashWindow();
    // A fatal check, because the lines below go through the pointer.
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(visibleWindows(), std::vector<std::string>{"frmSplash"});
    EXPECT_FALSE(window->isVisible());
    // The splash is one pixel wider than its picture. The picture covers x = 0 to 499, so the
    // column at x = 500 belongs to the splash itself, and the click test further down relies on
    // that strip.
    EXPECT_EQ(splash->size(), QSize(501, 300));
    EXPECT_EQ(splash->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->findChild<QWidget*>("imgSplashScreen")->geometry(), QRect(0, 0, 500, 300));
}

// Load fills the lists and selects their first entries without counting as a unit change by the
// user: nothing is pending afterwards and Apply stays hidden. The card page is the one not hidden,
// the checklist page is.
TEST_F(StartUp, LoadGivesTheCardItsStartValues)
{
    window->load();

    EXPECT_EQ(items(window->control<QComboBox>("cmboWEIGHT")),
              QStringList({"Pounds (Lb)", "Kilograms (Kgr)"}));
    EXPECT_EQ(items(window->control<QComboBox>("cmboTEMP")),
              QStringList({"Celsius (oC)", "Fahrenheit (oF)"}));
    EXPECT_EQ(window->control<QComboBox>("cmboWEIGHT")->currentIndex(), 0);
    EXPECT_EQ(window->control<QComboBox>("cmboTEMP")->currentIndex(), 0);
    EXPECT_EQ(window->weightUnit(), WeightUnit::Pounds);
    EXPECT_EQ(window->temperatureUnit(), TemperatureUnit::Celsius);
    EXPECT_EQ(window->control<QLineEdit>("txtTempIndicator")->text(), "oC");
    EXPECT_EQ(window->control<QLineEdit>("txtweightindicator")->text(), "Lb");
    // The count is checked first and fatally, so the entries read below exist; 13 entries make 12
    // the last index.
    auto* pages = window->control<QComboBox>("cmboPageSelect");
    ASSERT_EQ(pages->count(), 13);
    EXPECT_EQ(pages->itemText(0), "Cockpit");
    EXPECT_EQ(pages->itemText(5), "Before Take Off");
    EXPECT_EQ(pages->itemText(12), "Before Leaving");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(window->unitChange().weightUnitPending);
    EXPECT_FALSE(window->unitChange().temperatureUnitPending);
    EXPECT_FALSE(window->applyShown());
    EXPECT_FALSE(window->control("Frame1")->isHidden());
    EXPECT_TRUE(window->control("frmChecklist")->isHidden());

    // The pressure altitude starts as a single space, not as an empty text, while the outside
    // temperature starts empty. The gross weight agrees with its parts: 75600 + 000 + 000 = 75600.
    const std::array<std::pair<Field, const char*>, 9> texts = {{
        {Field::txtGRWT, "75600"},
        {Field::txtPA, " "},
        {Field::txtOAT, ""},
        {Field::txtWINDDIR, "0"},
        {Field::txtWINDVAL, "0"},
        {Field::txtOPERWT, "75600"},
        {Field::txtFUELWT, "000"},
        {Field::txtCARGOWT, "000"},
        {Field::picTRQ, ""},
    }};
    for (const auto& [field, text] : texts)
        EXPECT_EQ(window->text(field), text) << fieldName(field);
    EXPECT_EQ(window->control<QLineEdit>("txtDescription")->text(), "");
}

TEST_F(StartUp, QuitButtonsAndChecklistBoxesGetTheirColours)
{
    window->load();
    for (const char* name : {"cmdQuit", "cmdQuit2"})
        EXPECT_EQ(backColour(window->control(name)), QColor(255, 120, 120)) << name;
    for (const char* name :
         {"picRightCheck", "picLeftCheck", "lblLeftChecklistLabel", "lblRightChecklistPage"})
        EXPECT_EQ(backColour(window->control(name)), QColor(255, 255, 170)) << name;
    // The other graphical buttons keep colours of the user's scheme.
    EXPECT_NE(backColour(window->control("cmdCompute")), QColor(255, 120, 120));
}

// One key press and its expected result. The key code and the text are given separately because
// the text can be empty, or present without a character being typed.
struct SplashKey
{
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text; // what the desktop reports the key to produce
    bool closes;
};

// The window fixture is already a test class, so the parameter comes in through the interface
// class instead of a second test base.
class SplashKeys : public WindowTest<WindowStart::Loaded>,
                   public ::testing::WithParamInterface<SplashKey>
{
};

// A closed splash is deleted, which clears the QPointer, and the main window appears. Both follow
// the same flag: after a key that does not count, the splash must still exist and the main window
// must still be hidden.
TEST_P(SplashKeys, OnlyKeysThatProduceACharacterCloseTheSplash)
{
    const SplashKey& key = GetParam();
    QPointer<FrmSplash> splash = splashWindow();
    ASSERT_TRUE(splash);
    pressKey(splash, key.key, key.modifiers, QString::fromLatin1(key.text));
    settle();
    EXPECT_EQ(splash.isNull(), key.closes);
    EXPECT_EQ(window->isVisible(), key.closes);
}

// Control characters count as characters here: Ctrl+A arrives as code 1 and closes the splash, as
// Backspace and Escape do. Keys with an empty text leave it open.
INSTANTIATE_TEST_SUITE_P(
    Keys, SplashKeys,
    ::testing::Values(SplashKey{"Enter", Qt::Key_Return, Qt::NoModifier, "\r", true},
                      SplashKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", true},
                      SplashKey{"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", true},
                      SplashKey{"Space", Qt::Key_Space, Qt::NoModifier, " ", true},
                      SplashKey{"Letter", Qt::Key_A, Qt::NoModifier, "a", true},
                      SplashKey{"Digit", Qt::Key_7, Qt::NoModifier, "7", true},
                      SplashKey{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", true},
                      SplashKey{"CtrlLetter", Qt::Key_A, Qt::ControlModifier, "\x01", true},
                      SplashKey{"Arrow", Qt::Key_Left, Qt::NoModifier, "", false},
                      SplashKey{"FunctionKey", Qt::Key_F5, Qt::NoModifier, "", false},
                      SplashKey{"ShiftAlone", Qt::Key_Shift, Qt::ShiftModifier, "", false},
                      SplashKey{"CtrlAlone", Qt::Key_Control, Qt::ControlModifier, "", false},
                      SplashKey{"AltAlone", Qt::Key_Alt, Qt::AltModifier, "", false},
                      // The desktop reports a text for these, but no character is typed.
                      SplashKey{"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", false},
                      SplashKey{"AltLetter", Qt::Key_F, Qt::AltModifier, "f", false}),
    [](const auto& info) { return std::string(info.param.what); });

using Splash = WindowTest<WindowStart::Loaded>;

// Only the picture reacts to the mouse. The first click hits the strip at x = 500 and must change
// nothing; the second hits x = 499, the last column of the picture, so the two points lie on
// either side of its edge.
TEST_F(Splash, AClickOnThePictureClosesItButNotOneBesideIt)
{
    QPointer<FrmSplash> splash = splashWindow();
    ASSERT_TRUE(splash);
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(500, 150)); // the uncovered strip
    settle();
    // Stops the test if the first click closed the splash, since the next line looks up the
    // picture through it.
    ASSERT_TRUE(splash);
    QTest::mouseClick(splash->findChild<QWidget*>("imgSplashScreen"), Qt::LeftButton, {},
                      QPoint(499, 150));
    settle();
    EXPECT_TRUE(splash.isNull());
    EXPECT_TRUE(window->isVisible());
}

using SplashPassed = WindowTest<WindowStart::SplashPassedByEnter>;

// Being visible is not enough: the window must be the active one too, so that typing goes straight
// to the first field.
TEST_F(SplashPassed, TheMainWindowComesUpWithTheFocusInThePressureAltitude)
{
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtPA");
    EXPECT_EQ(visibleWindows(), std::vector<std::string>{"frmBack"});
}

// Lets the events after the click run before returning, because callers check at once that the
// window is gone.
void clickPicture(FrmAbout* about)
{
    QTest::mouseClick(about->findChild<QWidget*>("Image1"), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
}

using About = WindowTest<WindowStart::SplashPassedByEnter>;

// The second call must give back the window that is already open. The pointer comparison alone
// would miss a further window, so the visible top-level windows of that name are counted too.
TEST_F(About, OpeningItTwiceGivesOneWindowAtItsPlace)
{
    window->showAbout();
    QPointer<FrmAbout> about = aboutWindow();
    ASSERT_TRUE(about);
    window->showAbout();
    EXPECT_EQ(aboutWindow(), about.data());
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        open += widget->objectName() == "frmAbout" && widget->isVisible();
    EXPECT_EQ(open, 1);

    EXPECT_EQ(about->windowTitle(), "About Vardelin");
    EXPECT_EQ(about->geometry(), QRect(156, 129, 500, 300));
    // Equal smallest and largest sizes mean that the user cannot resize the window.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(about->windowFlags() & Qt::WindowCloseButtonHint);
    // Without a parent the window is not destroyed along with the card, which the tests with About
    // alone depend on.
    EXPECT_EQ(about->parentWidget(), nullptr);

    clickPicture(about);
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(window->isVisible());
}

// With a card still open, a click on the picture just closes About. The checklist page and a typed
// value are set up first because a new Load would put both back to their start state.
TEST_F(About, ClosingItsPictureLeavesTheShownPageAsItWas)
{
    window->control("Frame1")->hide();
    window->control("frmChecklist")->show();
    window->setText(Field::txtOAT, "21");
    window->showAbout();
    clickPicture(aboutWindow());
    EXPECT_TRUE(window->control("frmChecklist")->isVisible());
    EXPECT_EQ(window->text(Field::txtOAT), "21");
    EXPECT_EQ(platform.beeps, 1); // no second Load
}

// Runs the steps inside the event loop, where closing the last window ends the program, and
// tells whether the program would have ended on the way.
bool lastWindowClosedDuring(const std::function<void()>& steps)
{
    // The result is taken from the signal, not from the end of the loop, since the loop ends in
    // either case.
    bool closed = false;
    auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { closed = true; });
    // exec() does not return until the loop ends, so the steps are queued beforehand and run as
    // its first work. The exit after them ends the loop even when no window was closed.
    QTimer::singleShot(0, [&] {
        steps();
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    // The connected function writes to a local variable, so the connection must not outlive this
    // call.
    QObject::disconnect(connection);
    return closed;
}

// The card windows of these tests are the program's own, made by startCardWindow inside the
// event loop as the program makes them. They must be the program's only card windows, so these
// tests start none of the fixture's.
TEST(AboutAlone, TheProgramRunsOnWithAboutAloneAndItsPictureStartsTheCardAnew)
{
    // Declared outside the steps, so the recorder is still there for the checks and for the
    // deletion after the loop has ended.
    RecordingPlatform platform;
    QPointer<FrmBack> first;
    QPointer<FrmBack> second;
    const bool ended = lastWindowClosedDuring([&] {
        first = startCardWindow(platform);
        pressKey(splashWindow(), Qt::Key_Space, Qt::NoModifier, " ");
        settle();
        first->setText(Field::txtOAT, "21");
        first->showAbout();
        first->close();
        settle();
        // A failed ASSERT leaves only the steps, not the test. The loop still gets its exit, and
        // the check on the second card below then stops the test.
        ASSERT_TRUE(first.isNull()); // deleted on close
        ASSERT_NE(aboutWindow(), nullptr);
        EXPECT_EQ(visibleWindows(), std::vector<std::string>{"frmAbout"});

        clickPicture(aboutWindow());
        EXPECT_EQ(aboutWindow(), nullptr);
        // The whole Load again: beep, warning, splash.
        EXPECT_EQ(platform.events,
                  (std::vector<std::string>{"beep", "box Warning", "beep", "box Warning"}));
        ASSERT_NE(splashWindow(), nullptr);
        pressKey(splashWindow(), Qt::Key_Return, Qt::NoModifier, "\r");
        settle();
        // The new card is started by the program, not by this test, so no pointer to it is at hand
        // and it is looked up among the visible top-level windows.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* card = qobject_cast<FrmBack*>(widget); card && card->isVisible())
                second = card;
        }
    });
    // At each moment some window stayed open: About after the first card closed, then the new
    // splash and card.
    EXPECT_FALSE(ended);
    ASSERT_TRUE(second);
    // The 21 typed into the first card must not reappear: the second card has values of its own.
    EXPECT_EQ(second->text(Field::txtOAT), "");
    EXPECT_EQ(second->text(Field::txtGRWT), "75600");
    // The second card is still open. Deleting it keeps it from counting as a card window in a
    // later test.
    delete second.data();
}

// Here About is closed as a window, not by a click on its picture, so no new card starts and no
// window is left.
TEST(AboutAlone, ClosingAboutWhenItIsTheLastWindowEndsTheProgram)
{
    RecordingPlatform platform;
    const bool ended = lastWindowClosedDuring([&] {
        QPointer<FrmBack> card = startCardWindow(platform);
        pressKey(splashWindow(), Qt::Key_Space, Qt::NoModifier, " ");
        settle();
        card->showAbout();
        card->close();
        settle();
        aboutWindow()->close();
        settle();
    });
    EXPECT_TRUE(ended);
}

} // namespace
