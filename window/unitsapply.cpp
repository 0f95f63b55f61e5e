#include "window/unitsapply.h"

#include "computation/numberforms.h"
#include "window/cardtexts.h"
#include "window/frmback.h"
#include "window/grossweight.h"
#include "window/qtext.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cfloat>
#include <string_view>
#include <utility>

namespace {

constexpr std::array convertedWeights = {Field::txtOPERWT, Field::txtFUELWT, Field::txtCARGOWT};

// By WeightUnit: the factor into that unit and its indicator.
constexpr std::array weightFactors = {2.20462262, 0.45359237};
constexpr std::array<std::string_view, 2> weightIndicators = {cardtexts::poundsIndicator, "Kg"};
// By TemperatureUnit.
constexpr std::array<std::string_view, 2> temperatureIndicators = {cardtexts::celsiusIndicator,
                                                                   "oF"};

// A product beyond the double range (a weight typed as 1E308, say) is held as the largest
// finite double with its sign, so no infinity is ever written into the card. The factors and
// the entered values are finite, so a NaN cannot arise.
double withinDoubleRange(double x)
{
    return std::clamp(x, -DBL_MAX, DBL_MAX);
}

} // namespace

void convertWeights(ToldCard& card, WeightUnit to)
{
    const double factor = weightFactors[std::size_t(to)];
    for (Field weight : convertedWeights) {
        const double value = numericValue(card.text(weight));
        card.setText(weight, numberText(roundDown(withinDoubleRange(value * factor))));
    }
    // A write that leaves a field's text as it was raises no change, so the sum is formed once
    // more here.
    updateGrossWeight(card);
}

void convertTemperature(ToldCard& card, TemperatureUnit to)
{
    const double value = numericValue(card.text(Field::txtOAT));
    const double converted =
        to == TemperatureUnit::Fahrenheit ? value * 1.8 + 32 : (value - 32) * 0.56;
    card.setText(Field::txtOAT, plainNumberText(roundDown(withinDoubleRange(converted))));
}

UnitsApply::UnitsApply(FrmBack& window)
    : QObject(&window), m_window(window), m_weight{window.control<QComboBox>("cmboWEIGHT"),
                                                   &UnitChangeState::weightUnitPending,
                                                   &UnitChangeState::savedWeightUnit,
                                                   {},
                                                   {}},
      m_temperature{window.control<QComboBox>("cmboTEMP"),
                    &UnitChangeState::temperatureUnitPending,
                    &UnitChangeState::savedTemperatureUnit,
                    {},
                    {}}
{
    watch(m_weight);
    watch(m_temperature);
    connect(window.control<QPushButton>("cmdAPPLY"), &QPushButton::clicked, this,
            &UnitsApply::apply);
}

// The list's popup shows only through QComboBox::showPopup, whether the mouse or the keyboard
// opens it; its Show arrives before it is drawn and before anything can be chosen in it.
void UnitsApply::watch(UnitList& unit)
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
        for (UnitList* unit : {&m_weight, &m_temperature}) {
            if (watched == unit->list->view()->window())
                dropDown(*unit);
        }
    }
    return false;
}

void UnitsApply::dropDown(UnitList& unit)
{
    unit.textBeforeChange = unit.text;
    markPending(unit, unit.list->currentText());
}

// A unit chosen on the closed list (arrow keys, first letter, mouse wheel) waits for Apply as
// if the list had been opened just before the choice. A choice in the open list finds its
// unit pending already.
void UnitsApply::chosen(UnitList& unit)
{
    const QString before = std::exchange(unit.textBeforeChange, unit.text);
    if (before != unit.text)
        markPending(unit, before);
}

// The saved text is taken only when the unit goes from idle to pending: opening the list again
// before Apply keeps the unit it had before the first change, so Apply compares with that.
void UnitsApply::markPending(UnitList& unit, const QString& unitBeforeChange)
{
    UnitChangeState& state = m_window.unitChange();
    if (state.*unit.pending)
        return;
    state.*unit.pending = true;
    state.*unit.saved = unitBeforeChange.toStdString();
    m_window.control("cmdAPPLY")->show();
}

// The focus goes to the weight list, next in the tab order, rather than to whatever the
// toolkit picks when the focused button disappears.
void UnitsApply::apply()
{
    m_window.control("cmdAPPLY")->hide();
    m_window.control("cmboWEIGHT")->setFocus(Qt::OtherFocusReason);
    UnitChangeState& state = m_window.unitChange();
    if (state.weightUnitPending) {
        convertWeightUnits();
        state.weightUnitPending = false;
    }
    if (state.temperatureUnitPending) {
        convertTemperatureUnit();
        state.temperatureUnitPending = false;
    }
}

bool UnitsApply::unchanged(const UnitList& unit) const
{
    return unit.list->currentText().toStdString() == m_window.unitChange().*unit.saved;
}

void UnitsApply::convertWeightUnits()
{
    if (unchanged(m_weight))
        return;
    const WeightUnit to = m_window.weightUnit();
    convertWeights(m_window, to);
    m_window.control<QLineEdit>("txtweightindicator")
        ->setText(qText(weightIndicators[std::size_t(to)]));
}

void UnitsApply::convertTemperatureUnit()
{
    if (unchanged(m_temperature))
        return;
    const TemperatureUnit to = m_window.temperatureUnit();
    convertTemperature(m_window, to);
    m_window.control<QLineEdit>("txtTempIndicator")
        ->setText(qText(temperatureIndicators[std::size_t(to)]));
}
