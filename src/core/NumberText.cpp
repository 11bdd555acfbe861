#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tremio {
namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

std::string format(double value, int digits) {
    if (value == 0) return "0";  // Also for -0.
    std::array<char, 32> buffer{};
    char* const first = buffer.data();
    std::string text(first, std::to_chars(first, first + buffer.size(), value, std::chars_format::general, digits).ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string asText(std::string cell) {
    if (!cell.starts_with('-')) cell.insert(cell.begin(), ' ');
    if (cell.compare(1, 2, "0.") == 0) cell.erase(1, 1);
    return cell;
}

}  // namespace

std::string numberText(float value) {
    return asText(cellText(value));
}

std::string numberText(double value) {
    return asText(cellText(value));
}

std::string numberText(int value) {
    return asText(cellText(value));
}

std::string cellText(float value) {
    return format(value, kSingleDigits);
}

std::string cellText(double value) {
    return format(value, kDoubleDigits);
}

std::string cellText(int value) {
    return std::to_string(value);
}

double shownValue(float value) {
    const std::string text = cellText(value);
    double shown = value;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return shown;
}

}  // namespace tremio
