/*
 * Gives the window-command tests a fixture that brings a FrmBack through its start-up, with
 * helpers to find the help viewer, run posted events and read a picture box. SetUp installs the
 * recording platform before load(), passes the splash, shows the card and empties the recorded
 * boxes, so a test sees what its own actions caused. The click and trigger helpers work on the
 * real widgets, and what these post runs at the next settle().
 */
#pragma once

#include "tests/support/fixturefolder.h"
#include "tests/support/recordingplatform.h"
#include "window/application.h"
#include "window/frmabout.h"
#include "window/frmback.h"
#include "window/frmsplash.h"
#include "window/helpviewer.h"
#include "window/picturebox.h"
#include "window/tabstrip.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The help viewer while it exists, or nullptr.
inline HelpViewer* helpViewer()
{
    // Hidden top-level widgets are listed too, so a closed viewer that still exists is found.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* viewer = dynamic_cast<HelpViewer*>(widget))
            return viewer;
    }
    return nullptr;
}

inline bool helpShown()
{
    HelpViewer* viewer = helpViewer();
    return viewer && viewer->isVisible();
}

// Lets posted events (a posted F1, deferred deletions) run.
inline void settle()
{
    QCoreApplication::processEvents();
    // processEvents() outside an event loop leaves deferred deletions pending, so they are sent by
    // type; the last pass runs whatever the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline QStringList lines(const FrmBack& window, const char* box)
{
    return window.control<PictureBox>(box)->lines();
}

// The main window after its Load, the splash window passed, shown and active, as the user
// finds it. Boxes and the beep go to the recording platform.
class CommandWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ToldApplication::instance()->setPlatform(platform);
        window->load();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<FrmSplash*>(widget))
                splash->close();
        }
        settle();
        window->showCard();
        // Focus checks need an active window; a failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        platform.boxes.clear();
    }

    void TearDown() override
    {
        if (FrmAbout* about = aboutWindow())
            delete about;
        window.reset();
        settle();
    }

    template <typename T = QWidget> T* control(const char* name) const
    {
        return window->control<T>(name);
    }

    void clickButton(const char* name)
    {
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    }
    void trigger(const char* menuItem) { control<QAction>(menuItem)->trigger(); }
    void clickTab(int index)
    {
        TabStrip* tabs = window->tabStrip();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    void showChecklistPage() { clickTab(1); }
    bool checklistPageShown() const
    {
        // With both frames visible at once this is false.
        return control("frmChecklist")->isVisible() && !control("Frame1")->isVisible();
    }
    bool cardComputed() const { return !lines(*window, "picTRQ").isEmpty(); }
    void activateMain()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Declared before the window, which is built on it and so must be destroyed first.
    RecordingPlatform platform;
    std::unique_ptr<FrmBack> window = std::make_unique<FrmBack>(platform);
};
