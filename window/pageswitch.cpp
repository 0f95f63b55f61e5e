#include "window/pageswitch.h"

#include "window/cardtexts.h"
#include "window/checklistpanel.h"
#include "window/frmback.h"
#include "window/qtext.h"
#include "window/tabstrip.h"

#include <QGuiApplication>

PageSwitch::PageSwitch(FrmBack& window) : QObject(&window), m_window(window)
{
    TabStrip* tabs = m_window.tabStrip();
    // A click on another tab selects it and is seen as the change of the selection, as is a
    // choice made with the keyboard; a left click on the selected tab changes nothing, so it
    // is taken from the click itself.
    connect(tabs, &QTabBar::currentChanged, this, &PageSwitch::switchPage);
    connect(tabs, &QTabBar::tabBarClicked, this, [this, tabs](int index) {
        if (index >= 0 && index == tabs->currentIndex() &&
            (QGuiApplication::mouseButtons() & Qt::LeftButton))
            switchPage();
    });
}

// Two separate tests of the selected tab's caption, in this order.
void PageSwitch::switchPage()
{
    if (m_window.tabStrip()->selectedCaption() == qText(cardtexts::checklistTab)) {
        m_window.control("Frame1")->hide();
        m_window.control("frmChecklist")->show();
        displayChecklistPage(m_window);
    }
    if (m_window.tabStrip()->selectedCaption() == qText(cardtexts::cardTab)) {
        m_window.control("Frame1")->show();
        m_window.control("frmChecklist")->hide();
    }
}
