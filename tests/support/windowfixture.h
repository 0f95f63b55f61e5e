#pragma once

#include "tests/support/recordingplatform.h"
#include "window/frmback.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class FrmSplash;
class HelpViewer;

// How the main window stands when a test's body begins. The ways of passing the splash differ
// on purpose: each is a way the card comes up in the program, and the tests of that way see
// the window as it then is.
enum class WindowStart
{
    // Made from the control table only: no Load, not shown.
    Built,
    // After its Load: the beep and the warning recorded, the splash up, the main window
    // waiting behind it.
    Loaded,
    // The splash passed by Enter, as the user passes it, and the events this posted run: the
    // card active with the focus in txtPA, the start-up beep and warning still recorded.
    SplashPassedByEnter,
    // The splash closed as the program closes it: the card active with the focus in txtPA.
    // The start-up warning's record is cleared.
    SplashClosed,
    // The splash closed, the events this posted run, and the card brought up again through
    // showCard, as the About window's picture brings it; active, the warning's record cleared.
    CardShownAgain,
};

// Runs what the event loop holds: posted events (a posted F1 and what it starts) and deferred
// deletions. A check after it sees the outcome of everything posted before, so a test that
// shows something does not happen checks after this event rather than after a fixed time.
void settle();

// The shown top-level windows of the program, by object name.
std::vector<std::string> visibleWindows();
// The splash window while it is shown, or nullptr.
FrmSplash* splashWindow();
// The help viewer while it exists, or nullptr.
HelpViewer* helpViewer();
bool helpShown();
// A key press as the desktop delivers it, with the text the key produces.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text);
// The lines a picture box of the window holds.
QStringList lines(const FrmBack& window, const char* box);

// The real main window, offscreen, for every window test. Its boxes and beeps, and the
// application's run-time error box, go to the recording platform. Use it through
// WindowTest<start>, which starts the window in SetUp; a derived fixture may prepare the
// window (its folder, say) before it calls that SetUp.
class WindowFixture : public ::testing::Test
{
protected:
    WindowFixture();
    ~WindowFixture() override;

    void startWindow(WindowStart start);
    // Closes the About window if open and deletes the main window with what it posted.
    void TearDown() override;

    template <typename T = QWidget> T* control(const char* name) const
    {
        return window->control<T>(name);
    }
    QLineEdit* textBox(Field field) const { return window->textBox(field); }
    std::string text(Field field) const { return window->text(field); }
    QLineEdit* lineEdit(const char* name) const { return control<QLineEdit>(name); }
    QComboBox* list(const char* name) const { return control<QComboBox>(name); }
    QPushButton* applyButton() const { return control<QPushButton>("cmdAPPLY"); }
    // The object name of the control with the focus, or an empty text.
    static std::string focusName();

    // Puts the focus on a field and types into it, one keystroke at a time.
    void typeInto(Field field, const char* keys);
    void clickButton(const char* name);
    void trigger(const char* menuItem);
    void clickTab(int index);
    void showChecklistPage() { clickTab(1); }
    bool checklistPageShown() const;
    bool cardComputed() const { return !lines(*window, "picTRQ").isEmpty(); }
    // Makes the main window active again, after another window took the activation.
    void activateMain();

    RecordingPlatform platform;
    std::unique_ptr<FrmBack> window = std::make_unique<FrmBack>(platform);

private:
    Platform* m_applicationPlatform; // the application's own, given back at the end
};

template <WindowStart start> class WindowTest : public WindowFixture
{
protected:
    void SetUp() override { startWindow(start); }
};

// Records every change of the named text boxes, in order, as "name=text".
class ChangeLog
{
public:
    ChangeLog(const FrmBack& window, const std::vector<const char*>& names);

    std::vector<std::string> changes;

private:
    QObject m_context; // ends the recording with the log
};
