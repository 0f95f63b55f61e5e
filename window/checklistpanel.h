#pragma once

#include <QObject>

class FrmBack;

// The Checklist page's commands: Display shows the page selected in the page list; Next Page
// and Previous Page move the selection by one, within the list, and show that page.
class ChecklistPanel : public QObject
{
public:
    explicit ChecklistPanel(FrmBack& window);

private:
    void step(bool forward);

    FrmBack& m_window;
};

// Shows the page selected in cmboPageSelect in picLeftCheck and picRightCheck, read anew from
// its page file. A missing or empty page file throws ResourceError, both boxes emptied.
void displayChecklistPage(FrmBack& window);
