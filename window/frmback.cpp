/*
 * Builds the main window from the control and menu tables and lets the card be read and written
 * through its widgets. Construction makes the controls, then the menus, then the behaviours;
 * load() fills the lists and sets the start values with those behaviours already in place. Widgets
 * named after a card field are stored by Field, and the text and printing methods work on that
 * store, whether the field is a text box or a picture box. Other controls are found by object
 * name, so the names used here must match the table.
 */
#include "window/frmback.h"

#include "computation/carddefaults.h"
#include "computation/resources.h"
#include "pictures/pictures.h"
#include "window/accesskeys.h"
#include "window/cardtexts.h"
#include "window/checklistpanel.h"
#include "window/checkshints.h"
#include "window/commands.h"
#include "window/controlfactory.h"
#include "window/controltable.h"
#include "window/frmabout.h"
#include "window/frmsplash.h"
#include "window/grossweight.h"
#include "window/helprequest.h"
#include "window/menutable.h"
#include "window/pageswitch.h"
#include "window/picturebox.h"
#include "window/qtext.h"
#include "window/tabstrip.h"
#include "window/unitsapply.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace {

// The tab strip's 13095 by 8055 twips are 873 by 537 pixels, so one pixel is left over at the
// right and at the bottom.
constexpr QSize clientSize(874, 538);

} // namespace

FrmBack::FrmBack(Platform& platform, QWidget* parent)
    : QMainWindow(parent), m_platform(platform), m_numberFormat(systemNumberFormat()),
      m_folder(programFolder())
{
    setObjectName("frmBack");
    setAccessibleName("frmBack");
    setWindowTitle(qText(cardtexts::mainCaption));
    setWindowIcon(QIcon(QPixmap::fromImage(iconPicture())));
    // With CustomizeWindowHint the title bar gets just the parts named here, and a maximise button
    // is not among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The behaviours come after the controls and menus so that they are handed a window in which
    // both can be looked up. The size comes after the menus because it needs the menu bar's
    // height: a hint of 22 pixels gives 874 by 560.
    createControls();
    createMenus();
    connectHandlers();
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
}

// The behaviours watch the controls' events. They go first, while the window is still whole:
// taking the controls down moves the focus, and no handler may run on a window half destroyed.
FrmBack::~FrmBack()
{
    // A vector does not promise in which order it destroys its elements, so they are taken off one
    // by one from the back. AccessKeys thus goes before the ChecksHints it was given.
    while (!m_behaviours.empty())
        m_behaviours.pop_back();
}

void FrmBack::createControls()
{
    // The client area keeps every control at its fixed place: resizing the window shows
    // empty background or cuts the layout off, and moves nothing.
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFont(controlFont({"MS Sans Serif", 12, true}));
    setCentralWidget(client);

    std::vector<QWidget*> behind; // pictures and labels lie behind the other controls
    for (const ControlEntry& entry : controlTable()) {
        // The lookup finds the container because its row came earlier and its widget carries the
        // row's name. The std::string adds the terminating zero that a string_view does not
        // promise.
        QWidget* container =
            entry.container.empty() ? client : control(std::string(entry.container).c_str());
        QWidget* widget = createControl(entry, container);
        if (entry.kind == ControlKind::Picture || entry.kind == ControlKind::Label)
            behind.push_back(widget);
    }
    // lower() acts among the children of one parent, so a picture goes beneath the fields of its
    // page but stays above the page itself.
    for (QWidget* widget : behind)
        widget->lower();
    // The two page frames are the strip's siblings and cover its area, so it has to lie beneath
    // them.
    m_tabStrip->lower();
    setTabOrder();
}

QWidget* FrmBack::createControl(const ControlEntry& entry, QWidget* container)
{
    QWidget* widget = makeControl(entry, container);
    if (entry.kind == ControlKind::TabStrip)
        m_tabStrip = static_cast<TabStrip*>(widget);
    // Names that are no card field are passed over. text() and setText() rely on an entry for the
    // field they are given, so a field needs its row in the table.
    if (const auto field = fieldFromName(entry.name))
        m_fields[std::size_t(*field)] = widget;
    return widget;
}

// Tab visits the controls that take the focus by their tab index, over the whole window; a
// hidden control, or one on the hidden page, is passed over.
void FrmBack::setTabOrder()
{
    std::vector<const ControlEntry*> order;
    for (const ControlEntry& entry : controlTable()) {
        if (takesFocus(entry.kind))
            order.push_back(&entry);
    }
    std::sort(order.begin(), order.end(), [](const ControlEntry* a, const ControlEntry* b) {
        return a->tabIndex < b->tabIndex;
    });
    // QWidget::setTabOrder() puts the second widget after the first, so the pairs are linked in
    // ascending order. Starting at 1 makes an empty list or a single control pass without a call.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(control(std::string(order[i - 1]->name).c_str()),
                             control(std::string(order[i]->name).c_str()));
    }
}

void FrmBack::createMenus()
{
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : menuTable()) {
        // A new menu starts where the menu's name differs from that of the row before, so the
        // items of one menu have to stand together in the table; split up, they would give two
        // menus of the same name.
        if (!menu || menu->objectName() != qText(entry.menu.name)) {
            menu = menuBar()->addMenu(qText(entry.menu.caption));
            menu->setObjectName(qText(entry.menu.name));
            menu->setAccessibleName(qText(entry.menu.name));
        }
        auto* item = new QAction(qText(entry.caption), this);
        item->setObjectName(qText(entry.name));
        item->setShortcut(QKeySequence(entry.shortcut));
        menu->addAction(item);
    }
}

// Each behaviour of the card is one object over this window, kept in the window's own list.
void FrmBack::connectHandlers()
{
    keep(new GrossWeight(*this));
    keep(new UnitsApply(*this));
    // Made before AccessKeys, which takes it by reference. The reference stays good while the list
    // grows, because the list holds pointers and not the objects.
    auto& checks = keep(new ChecksHints(*this));
    keep(new AccessKeys(*this, checks));
    keep(new Commands(*this));
    keep(new HelpRequest(*this));
    keep(new PageSwitch(*this));
    keep(new ChecklistPanel(*this));
}

void FrmBack::load()
{
    m_platform.beep();
    m_platform.showMessage(cardtexts::startupWarning, MessageKind::Warning);
    // load() does not show the window again; showCard() does.
    hide();
    showSplash();
    fillLists();
    // Filling the lists changes their selection while the behaviours are already connected, so the
    // pending marks are cleared after it and not before.
    m_unitChange.weightUnitPending = false;
    m_unitChange.temperatureUnitPending = false;
    setStartColours();
    control("Frame1")->show();
    control("frmChecklist")->hide();
    setText(Field::txtGRWT, startGrossWeight);
}

void FrmBack::showSplash()
{
    auto* splash = new FrmSplash(*this);
    splash->showCentred();
}

// Entries are appended, so a second call would double them. Their order matters: weightUnit() and
// temperatureUnit() go by index, and the indicators set here match index 0.
void FrmBack::fillLists()
{
    auto* weight = control<QComboBox>("cmboWEIGHT");
    auto* temperature = control<QComboBox>("cmboTEMP");
    for (std::string_view item : weightUnitItems)
        weight->addItem(qText(item));
    for (std::string_view item : temperatureUnitItems)
        temperature->addItem(qText(item));
    weight->setCurrentIndex(0);
    temperature->setCurrentIndex(0);
    control<QLineEdit>("txtTempIndicator")->setText(qText(unitIndicator(TemperatureUnit::Celsius)));
    control<QLineEdit>("txtweightindicator")->setText(qText(unitIndicator(WeightUnit::Pounds)));
    auto* pages = control<QComboBox>("cmboPageSelect");
    for (std::string_view item : cardtexts::checklistPages)
        pages->addItem(qText(item));
    pages->setCurrentIndex(0);
}

// Replaces the colours from the table. Both Quit rows carry Graphical, so their colour goes to the
// button's face.
void FrmBack::setStartColours()
{
    const QColor quit(255, 120, 120);
    const QColor checklist(255, 255, 170);
    for (const char* name : {"cmdQuit", "cmdQuit2"})
        setBackColour(control(name), quit);
    for (const char* name :
         {"picRightCheck", "picLeftCheck", "lblLeftChecklistLabel", "lblRightChecklistPage"})
        setBackColour(control(name), checklist);
}

void FrmBack::showCard()
{
    // Takes away the minimised state alone, so a window in another state, such as full screen,
    // keeps it.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FrmBack::showAbout()
{
    showAboutWindow(*this);
}

QLineEdit* FrmBack::textBox(Field field) const
{
    return qobject_cast<QLineEdit*>(m_fields[std::size_t(field)]);
}

// The result is nullptr for a text box, which the methods below use to choose between the two
// kinds.
PictureBox* FrmBack::pictureBox(Field field) const
{
    return dynamic_cast<PictureBox*>(m_fields[std::size_t(field)]);
}

std::string FrmBack::text(Field field) const
{
    // Lines are joined without a break at the end: two lines "A" and "B" give "A\nB".
    if (PictureBox* box = pictureBox(field))
        return box->lines().join(QLatin1Char('\n')).toStdString();
    return textBox(field)->text().toStdString();
}

void FrmBack::setText(Field field, std::string_view text)
{
    if (PictureBox* box = pictureBox(field)) {
        // Without this the new text would join the lines already printed, as it does in
        // printLine().
        box->clear();
        box->printLine(text);
    } else {
        textBox(field)->setText(qText(text));
    }
}

void FrmBack::clearPicture(Field field)
{
    if (PictureBox* box = pictureBox(field))
        box->clear();
    else
        textBox(field)->clear();
}

void FrmBack::printLine(Field field, std::string_view line)
{
    if (PictureBox* box = pictureBox(field))
        box->printLine(line);
    else
        textBox(field)->setText(qText(line));
}

WeightUnit FrmBack::weightUnit() const
{
    // An index other than 1 counts as pounds, also the -1 of a list that is still empty.
    return control<QComboBox>("cmboWEIGHT")->currentIndex() == 1 ? WeightUnit::Kilograms
                                                                 : WeightUnit::Pounds;
}

TemperatureUnit FrmBack::temperatureUnit() const
{
    return control<QComboBox>("cmboTEMP")->currentIndex() == 1 ? TemperatureUnit::Fahrenheit
                                                               : TemperatureUnit::Celsius;
}

bool FrmBack::applyShown() const
{
    // isHidden() asks about the button itself. isVisible() would also be false while its page or
    // the whole window is hidden.
    return !control("cmdAPPLY")->isHidden();
}

FrmBack* startCardWindow(Platform& platform)
{
    auto* window = new FrmBack(platform);
    // The window deletes itself on closing, so the returned pointer must not be used after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->load();
    return window;
}

NumberFormat systemNumberFormat()
{
    const QLocale locale = QLocale::system();
    NumberFormat format;
    format.decimalSeparator = locale.decimalPoint().toStdString();
    format.negativeSign = locale.negativeSign().toStdString();
    if (!(locale.numberOptions() & QLocale::OmitGroupSeparator))
        format.groupSeparator = locale.groupSeparator().toStdString();
    // One half is formatted as a probe: "0.5" gives true, ".5" false. Comparing with the locale's
    // own zero also covers other digits.
    format.leadingZero = locale.toString(0.5, 'f', 1).startsWith(locale.zeroDigit());
    return format;
}
