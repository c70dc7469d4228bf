// The compact number text of screens, the HUD and battle texts.
//
// Gold, damage, hit points and prices span dozens of orders of magnitude, so above 999 they are shown as
// a short mantissa and a unit: " 1.5K", "12.3K", "100K", "33.0AA". Past "Q" the units are letter pairs,
// "AA", "AB", ..., "AZ", "BA", ... The text is only drawn (and measured for drawing), and goes out
// unchanged where a message carries a compact number.
#pragma once

#include <string>

// The unit of a number whose whole part has p + 1 digits: none below 3, "K", "M", "B", "T", "Q" for each
// further three, then letter pairs from p 18 on ("AA" for 18 to 20, "AB" for 21 to 23, "BA" from 96).
// The first letter of a pair runs "A" to "K" and is "!" beyond; a negative p has no unit.
[[nodiscard]] std::string getUnits(long long p);

// Up to 999 (negative numbers included), the whole number rounded down: 12.7 is "12", -2.5 is "-3".
// Above, the number divided by its thousands group and cut (not rounded) to two decimals, then written
// with one decimal in two integer places (" 1.5K", "99.9K"), or as a whole number once it reads 100.0 or
// more ("100K", "123K"), where a mantissa that would read 1000 reads "999" ("999K" for 999,999, "999"
// for 999.9). A tie at the written digit rounds up. NaN and the infinities read "0".
[[nodiscard]] std::string getNumberString(double x);

// The whole-number variant of an older screen: up to 999 as getNumberString; above, the mantissa (not
// cut) rounded to nearest, ties away from zero, and right-aligned in three places, so 12,345 is " 12K",
// and with no "999" rule 999,999 is "1000K" and 999.9 is "1000". NaN and the infinities read "0".
[[nodiscard]] std::string getNumberStringNoMantissa(double x);
