#pragma once

#include <QPointer>
#include <QWidget>

class FrmBack;
class Platform;

// The About window frmAbout: the splash picture in a fixed dialog at a fixed place on the
// screen. It is a window of its own, not the main window's child, so it stays open when the
// main window is closed; a click on its picture then starts the main window anew.
class FrmAbout : public QWidget
{
    Q_OBJECT

public:
    FrmAbout(FrmBack& main, Platform& platform);

    void setMainWindow(FrmBack& main) { m_main = &main; }

private:
    void pictureClicked();

    QPointer<FrmBack> m_main;
    Platform& m_platform;
};

// Shows the About window without waiting for it; when it is already open, brings it to the
// front. There is never more than one.
void showAboutWindow(FrmBack& main);

// The About window while it is open, or nullptr.
FrmAbout* aboutWindow();
