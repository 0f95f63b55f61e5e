#include "window/frmabout.h"

#include "window/cardtexts.h"
#include "window/clickablepicture.h"
#include "window/frmback.h"
#include "window/qtext.h"

namespace {
QPointer<FrmAbout> openAbout;
}

FrmAbout::FrmAbout(FrmBack& main, Platform& platform)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_main(&main), m_platform(platform)
{
    setObjectName("frmAbout");
    setAccessibleName("frmAbout");
    setWindowTitle(qText(cardtexts::aboutCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window would not keep the program running by itself; this one does, as the
    // only window left once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setGeometry(156, 129, 500, 300);
    setFixedSize(500, 300);
    auto* picture = addSplashPicture(*this, "Image1");
    connect(picture, &ClickablePicture::clicked, this, &FrmAbout::pictureClicked);
}

void FrmAbout::pictureClicked()
{
    // The main window takes over, so this window's closing must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    const QPointer<FrmBack> main = m_main;
    Platform& platform = m_platform;
    close();
    if (main)
        main->showCard();
    else
        startCardWindow(platform);
}

void showAboutWindow(FrmBack& main)
{
    if (!openAbout)
        openAbout = new FrmAbout(main, main.platform());
    openAbout->setMainWindow(main);
    openAbout->show();
    openAbout->raise();
    openAbout->activateWindow();
}

FrmAbout* aboutWindow()
{
    return openAbout;
}
