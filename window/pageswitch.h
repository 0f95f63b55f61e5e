#pragma once

#include <QObject>

class FrmBack;

// The tab strip's Click: choosing the "Checklist" tab shows the Checklist page and displays
// the page selected in the list, also when that tab was already selected; choosing
// "TOLD Card" shows the card page as it was left.
class PageSwitch : public QObject
{
public:
    explicit PageSwitch(FrmBack& window);

private:
    void switchPage();

    FrmBack& m_window;
};
