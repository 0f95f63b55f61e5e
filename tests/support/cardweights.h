#pragma once

#include "computation/toldcard.h"

#include <string>
#include <vector>

// The three weights written, and read back with their sum, on any card: the window or the
// in-memory one.

inline void setWeights(ToldCard& card, const char* operating, const char* fuel, const char* cargo)
{
    card.setText(Field::txtOPERWT, operating);
    card.setText(Field::txtFUELWT, fuel);
    card.setText(Field::txtCARGOWT, cargo);
}

// Operating, fuel, cargo and gross weight.
inline std::vector<std::string> weights(const ToldCard& card)
{
    return {card.text(Field::txtOPERWT), card.text(Field::txtFUELWT), card.text(Field::txtCARGOWT),
            card.text(Field::txtGRWT)};
}
