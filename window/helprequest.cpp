#include "window/helprequest.h"

#include "window/frmback.h"
#include "window/helpviewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

HelpRequest::HelpRequest(FrmBack& window) : QObject(&window), m_window(window)
{
    requestFromButton("cmdAppHelp");
    requestFromButton("cmdAppHelp2");
    qApp->installEventFilter(this);
}

HelpRequest::~HelpRequest()
{
    delete m_viewer;
}

// A Help button takes the focus before it asks; the menu item leaves the focus alone.
void HelpRequest::requestFromButton(const char* name)
{
    auto* button = m_window.control<QAbstractButton>(name);
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        button->setFocus(Qt::OtherFocusReason);
        requestHelp(m_window);
    });
}

// The key is handled after the running handler has returned, like one the user pressed. The
// request comes from the main window, so without an active window it goes there.
void requestHelp(FrmBack& window)
{
    QWidget* target = QApplication::activeWindow();
    if (!target)
        target = &window;
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
}

bool HelpRequest::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier ||
        static_cast<QWidget*>(watched)->window() != &m_window)
        return false;
    openViewer();
    return true;
}

void HelpRequest::openViewer()
{
    if (!m_viewer)
        m_viewer = new HelpViewer;
    m_viewer->openHelpFile(m_window.folder());
}
