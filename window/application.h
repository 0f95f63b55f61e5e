#pragma once

#include "window/platform.h"

#include <QApplication>

// Application-wide set-up done once before the first window: the font substitutions that
// map the card's Windows font names to the fonts installed here.
void setUpApplication();

// Ends the program at once with that exit status: what was written is flushed, then nothing
// else runs. Nothing is asked, no window is closed one by one and no further event is handled.
[[noreturn]] void endProgram(int status);

// The application of the card. It is the one place where a file of the Resources folder that
// cannot be read is handled: whichever handler meets it, the error box is shown and the
// program ends with exit status 1.
class ToldApplication : public QApplication
{
public:
    ToldApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Where the windows show their boxes and beeps; the desktop unless a test installs its own.
    Platform& platform() { return *m_platform; }
    void setPlatform(Platform& platform) { m_platform = &platform; }

    static ToldApplication* instance();

private:
    DesktopPlatform m_desktop;
    Platform* m_platform = &m_desktop;
};
