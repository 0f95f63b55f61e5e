/*
 * Connects the three checklist buttons to a single path that shows a page. The window's own
 * displayChecklistPage reads the selected entry of cmboPageSelect, wraps the two picture boxes as
 * line printers and passes them on to the overload that takes an index and a folder. The list's
 * selection is the only record of the current page, so stepping moves the selection first and then
 * shows whatever is selected.
 */
#include "window/checklistpanel.h"

#include "checklist/checklistpage.h"
#include "window/frmback.h"
#include "window/picturebox.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

// Lets the checklist code write its lines without knowing the widget. It keeps only a reference,
// so the box has to outlive it; here each printer lives for a single display call.
class PictureBoxPrinter : public LinePrinter
{
public:
    explicit PictureBoxPrinter(PictureBox& box) : m_box(box) {}
    void clear() override { m_box.clear(); }
    void printLine(std::string_view line) override { m_box.printLine(line); }

private:
    PictureBox& m_box;
};

QComboBox& pageList(const FrmBack& window)
{
    return *window.control<QComboBox>("cmboPageSelect");
}

} // namespace

void displayChecklistPage(FrmBack& window)
{
    PictureBoxPrinter left(*window.control<PictureBox>("picLeftCheck"));
    PictureBoxPrinter right(*window.control<PictureBox>("picRightCheck"));
    // With nothing selected in the list, currentIndex is -1 and is passed on as such.
    const auto index = static_cast<std::int16_t>(pageList(window).currentIndex());
    displayChecklistPage(index, left, right, window.folder());
}

ChecklistPanel::ChecklistPanel(FrmBack& window) : QObject(&window), m_window(window)
{
    connect(m_window.control<QAbstractButton>("cmdDisplay"), &QAbstractButton::clicked, this,
            [this] { displayChecklistPage(m_window); });
    connect(m_window.control<QAbstractButton>("cmdNextPage"), &QAbstractButton::clicked, this,
            [this] { step(true); });
    connect(m_window.control<QAbstractButton>("cmdPreviousPAge"), &QAbstractButton::clicked, this,
            [this] { step(false); });
}

// Steps from the entry selected in the list, which may differ from the page on view. The list
// has no handler, so moving its selection starts nothing by itself.
void ChecklistPanel::step(bool forward)
{
    QComboBox& list = pageList(m_window);
    const auto index = static_cast<std::int16_t>(list.currentIndex());
    const auto target = forward ? nextPageIndex(index) : previousPageIndex(index);
    // Without a target, neither the selection nor the page on view changes.
    if (!target)
        return;
    // The selection has to move first, since the display call reads the index back from the list.
    list.setCurrentIndex(*target);
    displayChecklistPage(m_window);
}
