#pragma once

#include "computation/unitchange.h"

#include <QObject>
#include <QString>

class FrmBack;
class QComboBox;

// The unit lists and Apply. Opening a list, or choosing a unit on the closed list, marks its
// unit as changed and shows cmdAPPLY; Apply hides the button, puts the focus on the weight list
// and converts what has been entered, setting the indicators below the card.
class UnitsApply : public QObject, private UnitIndicators
{
public:
    explicit UnitsApply(FrmBack& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct WatchedList
    {
        QComboBox* list;
        UnitList which;
        QString text;             // the list's text as its last change left it
        QString textBeforeChange; // the text it had before that change
    };

    void watch(WatchedList& unit);
    void dropDown(WatchedList& unit);
    void chosen(WatchedList& unit);
    void waitForApply(WatchedList& unit, const QString& unitBeforeChange);
    void apply();
    void setWeightIndicator(std::string_view text) override;
    void setTemperatureIndicator(std::string_view text) override;

    FrmBack& m_window;
    WatchedList m_weight;
    WatchedList m_temperature;
};
