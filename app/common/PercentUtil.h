#pragma once

#include <string>

// Percentage texts of clear rates; -1 marks a rate that is not available.
class PercentUtil {
public:
    PercentUtil() = delete;

    // "%.1f%" of a valid value, " - %" otherwise.
    static std::string getPercentString(float value);
    // False for -1 (after cutting to an integer) and for values outside 0 to 100.
    static bool isValidValue(float value);
    // part / whole as a percentage with 0, 1 or 2 decimals; "0%" when not computable.
    static std::string calculatePercentage(int part, int whole);
};
