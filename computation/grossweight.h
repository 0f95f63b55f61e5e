#pragma once

class ToldCard;

// Sets txtGRWT to the sum of the three weights: operating plus fuel, then plus cargo, in double
// precision, held as a single-precision number and written with nothing before its digits
// ("75600", "76600.5", "1.234568E+07"). A sum beyond the single-precision range is written as
// the largest single-precision number with the sum's sign.
void updateGrossWeight(ToldCard& card);
