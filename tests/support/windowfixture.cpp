/*
 * Drives the real main window for tests: brings it to a chosen starting state, sends keys and
 * clicks to its controls and takes it down afterwards. The constructor puts the recording platform
 * in place of the application's, and the destructor gives the old one back. Between them
 * startWindow loads the window and gets past the splash, and TearDown deletes the window while the
 * recording platform still stands. The free functions look windows up among Qt's top-level
 * widgets, and settle runs queued events so that later checks see their outcome.
 */
#include "tests/support/windowfixture.h"

#include "window/application.h"
#include "window/frmabout.h"
#include "window/frmsplash.h"
#include "window/helpviewer.h"
#include "window/picturebox.h"
#include "window/tabstrip.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

void settle()
{
    QCoreApplication::processEvents();
    // processEvents does not by itself run every deferred deletion, so these are sent explicitly;
    // the second pass runs what the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::vector<std::string> visibleWindows()
{
    std::vector<std::string> names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names.push_back(widget->objectName().toStdString());
    }
    return names;
}

FrmSplash* splashWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<FrmSplash*>(widget); splash && splash->isVisible())
            return splash;
    }
    return nullptr;
}

// Finds a hidden viewer too, unlike splashWindow; helpShown adds the test of visibility.
HelpViewer* helpViewer()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* viewer = dynamic_cast<HelpViewer*>(widget))
            return viewer;
    }
    return nullptr;
}

bool helpShown()
{
    HelpViewer* viewer = helpViewer();
    return viewer && viewer->isVisible();
}

// Both events are delivered before this returns, and target must outlive the press because the
// release goes to the same widget.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

QStringList lines(const FrmBack& window, const char* box)
{
    return window.control<PictureBox>(box)->lines();
}

WindowFixture::WindowFixture() : m_applicationPlatform(&ToldApplication::instance()->platform())
{
    ToldApplication::instance()->setPlatform(platform);
}

WindowFixture::~WindowFixture()
{
    ToldApplication::instance()->setPlatform(*m_applicationPlatform);
}

void WindowFixture::startWindow(WindowStart start)
{
    if (start == WindowStart::Built)
        return;
    window->load();
    switch (start) {
    case WindowStart::Built:
    case WindowStart::Loaded:
        // Returns before the wait for activation and the clearing of boxes below, so the start-up
        // warning stays recorded.
        return;
    case WindowStart::SplashPassedByEnter:
        if (FrmSplash* splash = splashWindow())
            pressKey(splash, Qt::Key_Return, Qt::NoModifier, "\r");
        settle();
        break;
    case WindowStart::SplashClosed:
        if (auto* splash = window->findChild<QWidget*>("frmSplash"))
            splash->close();
        break;
    case WindowStart::CardShownAgain:
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<FrmSplash*>(widget))
                splash->close();
        }
        settle();
        window->showCard();
        break;
    }
    // A fatal failure here only leaves this function, but when called from SetUp it also makes
    // GoogleTest skip the test's body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Tests of the splash passed by Enter still see the start-up warning; the others begin with
    // no box recorded.
    if (start != WindowStart::SplashPassedByEnter)
        platform.boxes.clear();
}

void WindowFixture::TearDown()
{
    if (FrmAbout* about = aboutWindow())
        delete about;
    window.reset();
    // Runs the deletions and events the windows left behind, before the destructor swaps the
    // platform back.
    settle();
}

std::string WindowFixture::focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "";
}

void WindowFixture::typeInto(Field field, const char* keys)
{
    textBox(field)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(textBox(field), keys);
}

void WindowFixture::clickButton(const char* name)
{
    QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
}

void WindowFixture::trigger(const char* menuItem)
{
    control<QAction>(menuItem)->trigger();
}

void WindowFixture::clickTab(int index)
{
    TabStrip* tabs = window->tabStrip();
    // The click point comes from the tab's current rectangle, so it holds whatever the tab's size;
    // index counts from 0.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

bool WindowFixture::checklistPageShown() const
{
    // Both halves matter: the checklist must be showing and the card's frame must have given way
    // to it.
    return control("frmChecklist")->isVisible() && !control("Frame1")->isVisible();
}

void WindowFixture::activateMain()
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

ChangeLog::ChangeLog(const FrmBack& window, const std::vector<const char*>& names)
{
    for (const char* name : names) {
        // Tying the connection to m_context ends it with the log, so the captured this cannot
        // dangle. The name is captured as a pointer and must live as long as the log, as a string
        // literal does.
        QObject::connect(window.control<QLineEdit>(name), &QLineEdit::textChanged, &m_context,
                         [this, name](const QString& text) {
                             changes.push_back(std::string(name) + "=" + text.toStdString());
                         });
    }
}
