#include "window/unitsapply.h"

#include "window/frmback.h"
#include "window/qtext.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

UnitsApply::UnitsApply(FrmBack& window)
    : QObject(&window),
      m_window(window), m_weight{window.control<QComboBox>("cmboWEIGHT"), UnitList::Weight, {}, {}},
      m_temperature{window.control<QComboBox>("cmboTEMP"), UnitList::Temperature, {}, {}}
{
    watch(m_weight);
    watch(m_temperature);
    connect(window.control<QPushButton>("cmdAPPLY"), &QPushButton::clicked, this,
            &UnitsApply::apply);
}

// The list's popup shows only through QComboBox::showPopup, whether the mouse or the keyboard
// opens it; its Show arrives before it is drawn and before anything can be chosen in it.
void UnitsApply::watch(WatchedList& unit)
{
    unit.text = unit.list->currentText();
    connect(unit.list, &QComboBox::currentIndexChanged, this, [&unit] {
        unit.textBeforeChange = unit.text;
        unit.text = unit.list->currentText();
    });
    // Only the user's choices raise activated: the items added and selected at start-up do not.
    connect(unit.list, &QComboBox::activated, this, [this, &unit] { chosen(unit); });
    unit.list->view()->window()->installEventFilter(this);
}

bool UnitsApply::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        for (WatchedList* unit : {&m_weight, &m_temperature}) {
            if (watched == unit->list->view()->window())
                dropDown(*unit);
        }
    }
    return false;
}

void UnitsApply::dropDown(WatchedList& unit)
{
    unit.textBeforeChange = unit.text;
    waitForApply(unit, unit.list->currentText());
}

// A unit chosen on the closed list (arrow keys, first letter, mouse wheel) waits for Apply as
// if the list had been opened just before the choice. A choice in the open list finds its
// unit pending already.
void UnitsApply::chosen(WatchedList& unit)
{
    const QString before = std::exchange(unit.textBeforeChange, unit.text);
    if (before != unit.text)
        waitForApply(unit, before);
}

void UnitsApply::waitForApply(WatchedList& unit, const QString& unitBeforeChange)
{
    markPending(m_window.unitChange(), unit.which, unitBeforeChange.toStdString());
    m_window.control("cmdAPPLY")->show();
}

// The focus goes to the weight list, next in the tab order, rather than to whatever the
// toolkit picks when the focused button disappears.
void UnitsApply::apply()
{
    m_window.control("cmdAPPLY")->hide();
    m_window.control("cmboWEIGHT")->setFocus(Qt::OtherFocusReason);
    applyUnits(m_window, m_window.unitChange(), *this);
}

void UnitsApply::setWeightIndicator(std::string_view text)
{
    m_window.control<QLineEdit>("txtweightindicator")->setText(qText(text));
}

void UnitsApply::setTemperatureIndicator(std::string_view text)
{
    m_window.control<QLineEdit>("txtTempIndicator")->setText(qText(text));
}
