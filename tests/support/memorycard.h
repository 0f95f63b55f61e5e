#pragma once

#include "computation/messages.h"
#include "computation/toldcard.h"
#include "computation/unitchange.h"

#include <array>
#include <string>
#include <vector>

// A card held in memory, with the initial texts of the window's fields and the gross weight
// and unit indicators that start-up sets. Every write is recorded, so a test can check the
// order of writes.
class MemoryCard : public ToldCard, public UnitIndicators
{
public:
    MemoryCard();

    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    void clearPicture(Field field) override;
    void printLine(Field field, std::string_view line) override;
    WeightUnit weightUnit() const override { return m_weightUnit; }
    TemperatureUnit temperatureUnit() const override { return m_temperatureUnit; }
    bool applyShown() const override { return m_applyShown; }

    // The lines printed in a picture box.
    const std::vector<std::string>& lines(Field field) const;

    void setWeightUnit(WeightUnit unit) { m_weightUnit = unit; }
    void setTemperatureUnit(TemperatureUnit unit) { m_temperatureUnit = unit; }
    void setApplyShown(bool shown) { m_applyShown = shown; }

    void setWeightIndicator(std::string_view text) override
    {
        weightIndicator = text;
        writes.push_back("txtweightindicator=" + weightIndicator);
    }
    void setTemperatureIndicator(std::string_view text) override
    {
        temperatureIndicator = text;
        writes.push_back("txtTempIndicator=" + temperatureIndicator);
    }
    std::string weightIndicator{unitIndicator(WeightUnit::Pounds)};
    std::string temperatureIndicator{unitIndicator(TemperatureUnit::Celsius)};

    // Every setText, clearPicture, printLine and indicator so far, as "txtPA= 0",
    // "picTRQ clear", "picTRQ+19600", "txtweightindicator=Kg".
    std::vector<std::string> writes;

private:
    std::array<std::string, fieldCount> m_texts;
    std::array<std::vector<std::string>, fieldCount> m_lines;
    WeightUnit m_weightUnit = WeightUnit::Pounds;
    TemperatureUnit m_temperatureUnit = TemperatureUnit::Celsius;
    bool m_applyShown = false;
};

// Records every message box instead of showing it.
class RecordingSink : public MessageSink
{
public:
    struct Box
    {
        std::string text;
        MessageIcon icon;
        std::string title;
    };

    void showMessage(std::string_view text, MessageIcon icon, std::string_view title) override
    {
        boxes.push_back({std::string(text), icon, std::string(title)});
    }

    std::vector<Box> boxes;
};
