#pragma once

#include "tests/support/recordingplatform.h"
#include "window/frmback.h"
#include "window/frmsplash.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

// The shown top-level windows of the program, by object name.
inline std::vector<std::string> visibleWindows()
{
    std::vector<std::string> names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names.push_back(widget->objectName().toStdString());
    }
    return names;
}

inline FrmSplash* splashWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<FrmSplash*>(widget); splash && splash->isVisible())
            return splash;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "frmSplash" && widget->isVisible())
            return static_cast<FrmSplash*>(widget);
    }
    return nullptr;
}

// A key press as the desktop delivers it, with the text the key produces.
inline void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Lets deferred deletions and posted events run.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A main window after its Load, with the splash window passed by Enter, as the user finds it.
struct StartedWindow
{
    StartedWindow()
    {
        window->load();
        if (FrmSplash* splash = splashWindow())
            pressKey(splash, Qt::Key_Return, Qt::NoModifier, "\r");
        settle();
        active = QTest::qWaitForWindowActive(window.get());
    }

    RecordingPlatform platform;
    std::unique_ptr<FrmBack> window = std::make_unique<FrmBack>(platform);
    bool active = false;
};
