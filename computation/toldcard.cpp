/*
 * Translates fields to control names and back through one table; the name's prefix then decides
 * how a result is written to the card.
 */
#include "computation/toldcard.h"

namespace {

// Must keep the order of the Field enumerators, whose values are the indices. A name left out
// still compiles: later names shift and the last entry is empty.
constexpr std::array<std::string_view, fieldCount> fieldNames = {
    "txtPA",       "txtOAT",       "txtHDG",    "txtLENGTH", "txtRCR",     "txtSlope",
    "txtWINDDIR",  "txtWINDVAL",   "txtOPERWT", "txtFUELWT", "txtCARGOWT", "txtGRWT",
    "picTRQ",      "picTRQCopy",   "txtTOF",    "txtCFL",    "picVMCG",    "picVMCA",
    "picVMCA_OGE", "picVMCA2_OGE", "picTO",     "picOBST",   "txtAPP100",  "txtTHR100",
    "txtTD100",    "txtAPP50",     "txtTHR50",  "txtTD50",   "txtAPP0",    "txtTHR0",
    "txtTD0",
};

} // namespace

std::string_view fieldName(Field field)
{
    return fieldNames[static_cast<std::size_t>(field)];
}

std::optional<Field> fieldFromName(std::string_view name)
{
    for (int i = 0; i < fieldCount; ++i) {
        if (fieldNames[std::size_t(i)] == name)
            return static_cast<Field>(i);
    }
    return std::nullopt;
}

bool isPictureBox(Field field)
{
    return fieldName(field).starts_with("pic");
}

void setResult(ToldCard& card, Field field, std::string_view text)
{
    if (isPictureBox(field)) {
        // printLine adds below existing lines, so without this the previous result would stay
        // above the new one.
        card.clearPicture(field);
        card.printLine(field, text);
    } else {
        card.setText(field, text);
    }
}
