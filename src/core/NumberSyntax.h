#pragma once

#include <optional>
#include <string_view>

// The one syntax of typed numbers, whatever the locale: an optional sign, digits with at most one decimal point, and
// an optional exponent.
namespace tremio {

/// The number that the whole text spells, outer blanks aside. One too large for a double is still a number, and reads
/// as the largest double of its sign, so that a range check refuses it.
std::optional<double> parseNumber(std::string_view text);

inline bool isNumber(std::string_view text) {
    return parseNumber(text).has_value();
}

/// The number that the text begins with, or 0. Always finite: one too large reads as the largest double.
double leadingNumber(std::string_view text);

/// The whole number from `lowest` to `highest` that the text spells ("3.0" is whole), if it spells one.
std::optional<int> parseWhole(std::string_view text, int lowest, int highest);

}  // namespace tremio
