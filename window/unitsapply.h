#pragma once

#include "computation/toldcard.h"

#include <QObject>
#include <QString>

#include <string>

class FrmBack;
class QComboBox;

// Rewrites the operating, fuel and cargo weights, one after the other, into the unit given:
// each is read just before it is written, multiplied by 0.45359237 (to kilograms) or by
// 2.20462262 (to pounds), rounded down and written with a blank before a number that is not
// negative. The gross weight is summed once more at the end.
void convertWeights(ToldCard& card, WeightUnit to);

// Rewrites the outside air temperature into the unit given: t x 1.8 + 32 (to Fahrenheit) or
// (t - 32) x 0.56 (to Celsius), rounded down, written with nothing before its digits.
void convertTemperature(ToldCard& card, TemperatureUnit to);

// The unit lists and Apply. Opening a list, or choosing a unit on the closed list, marks its
// unit as changed and shows cmdAPPLY; Apply hides the button and converts each changed unit
// whose list now shows another text than before the change, then sets that unit's indicator.
class UnitsApply : public QObject
{
public:
    explicit UnitsApply(FrmBack& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct UnitList
    {
        QComboBox* list;
        bool UnitChangeState::*pending;
        std::string UnitChangeState::*saved;
        QString text;             // the list's text as its last change left it
        QString textBeforeChange; // the text it had before that change
    };

    void watch(UnitList& unit);
    void dropDown(UnitList& unit);
    void chosen(UnitList& unit);
    void markPending(UnitList& unit, const QString& unitBeforeChange);
    void apply();
    void convertWeightUnits();
    void convertTemperatureUnit();
    bool unchanged(const UnitList& unit) const;

    FrmBack& m_window;
    UnitList m_weight;
    UnitList m_temperature;
};
