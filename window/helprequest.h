#pragma once

#include <QObject>
#include <QPointer>

class FrmBack;
class HelpViewer;

// The help request of the Help buttons and the Help menu item, and F1. A request puts an F1
// key press into the program's keyboard input, addressed to the active window, and returns;
// when that F1 (or one the user typed) reaches the main window, the help viewer opens the
// help file at its default topic.
class HelpRequest : public QObject
{
public:
    explicit HelpRequest(FrmBack& window);
    ~HelpRequest() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requestFromButton(const char* name);
    void request();
    void openViewer();

    FrmBack& m_window;
    QPointer<HelpViewer> m_viewer;
};
