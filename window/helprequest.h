#pragma once

#include <QObject>
#include <QPointer>

class FrmBack;
class HelpViewer;

// The Help buttons and F1. A Help button takes the focus and makes a help request; when an F1
// (a request's, or one the user typed) reaches the main window, the help viewer opens the help
// file at its default topic.
class HelpRequest : public QObject
{
public:
    explicit HelpRequest(FrmBack& window);
    ~HelpRequest() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requestFromButton(const char* name);
    void openViewer();

    FrmBack& m_window;
    QPointer<HelpViewer> m_viewer;
};

// A help request, as the Help menu item makes it: puts an F1 key press into the program's
// keyboard input, addressed to the active window, and returns.
void requestHelp(FrmBack& window);
