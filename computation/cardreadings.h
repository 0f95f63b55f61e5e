#pragma once

#include "computation/toldcard.h"

// The temperature and the gross weight in the units of the charts, read from the card at the
// moment of the call.

// txtOAT in degrees Celsius; a Fahrenheit value is (t - 32) * 0.56, rounded down.
float celsiusOAT(const ToldCard& card);

// txtGRWT in pounds; a kilogram value is g * 2.2046, rounded down.
double poundsGrossWeight(const ToldCard& card);

// The kilogram-to-pound rule of poundsGrossWeight applied to a given weight.
double poundsFromKilograms(double kilograms);
