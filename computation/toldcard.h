#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The card: the named text fields of the main window that hold the conditions of one
// departure and the results computed from them, with the two unit selections.

enum class Field
{
    // Conditions
    txtPA,
    txtOAT,
    txtHDG,
    txtLENGTH,
    txtRCR,
    txtSlope,
    txtWINDDIR,
    txtWINDVAL,
    txtOPERWT,
    txtFUELWT,
    txtCARGOWT,
    txtGRWT,
    // Results
    picTRQ,
    picTRQCopy,
    txtTOF,
    txtCFL,
    picVMCG,
    picVMCA,
    picVMCA_OGE,
    picVMCA2_OGE,
    picTO,
    picOBST,
    txtAPP100,
    txtTHR100,
    txtTD100,
    txtAPP50,
    txtTHR50,
    txtTD50,
    txtAPP0,
    txtTHR0,
    txtTD0,
};

inline constexpr int fieldCount = static_cast<int>(Field::txtTD0) + 1;

// The control name of a field, as the window and its tests know it ("txtPA").
std::string_view fieldName(Field field);
std::optional<Field> fieldFromName(std::string_view name);

// Result picture boxes hold printed lines; every other field is a one-line text box.
bool isPictureBox(Field field);

// List index of cmboWEIGHT and cmboTEMP.
enum class WeightUnit
{
    Pounds = 0,
    Kilograms = 1
};
enum class TemperatureUnit
{
    Celsius = 0,
    Fahrenheit = 1
};

class ToldCard
{
public:
    virtual ~ToldCard() = default;

    // The text of a text box; for a picture box, its printed lines joined by '\n'.
    virtual std::string text(Field field) const = 0;
    // Replaces the text of a text box (raising its change handling, as a user's edit would).
    virtual void setText(Field field, std::string_view text) = 0;
    // Empties a picture box of everything printed in it.
    virtual void clearPicture(Field field) = 0;
    // Prints one line below the lines a picture box already holds.
    virtual void printLine(Field field, std::string_view line) = 0;

    virtual WeightUnit weightUnit() const = 0;
    virtual TemperatureUnit temperatureUnit() const = 0;
    // Whether the Apply button is shown: a change of units waits for Apply.
    virtual bool applyShown() const = 0;
};

// The rule of result fields: a result field shows one result at a time. A text box gets the
// text; a picture box is emptied and shows the text as its one line.
void setResult(ToldCard& card, Field field, std::string_view text);
