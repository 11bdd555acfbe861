#pragma once

#include <string>

// The three forms in which a number is shown. The type decides the digits: at most 7 for a float and 15 for a
// double. What those can't show, and what is below .0001, takes the exponent form "1.234568E+07".
namespace tremio {

/// As text: " .5", "-.5".
std::string numberText(float value);
std::string numberText(double value);
std::string numberText(int value);

/// As an item of a report line: " .5 ", "-.5 ".
template <typename Number>
std::string numberItem(Number value) {
    return numberText(value) + ' ';
}

/// The number that a float's text stands for, to its 7 digits. What is not finite stays so.
double shownValue(float value);

/// In a cell: "0.5", "-0.5".
std::string cellText(float value);
std::string cellText(double value);
std::string cellText(int value);

}  // namespace tremio
