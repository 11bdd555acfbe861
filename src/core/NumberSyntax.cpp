#include "core/NumberSyntax.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/Numeric.h"
#include "core/Text.h"

namespace tremio {
namespace {

struct Scan {
    double value = 0;
    std::size_t length = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// For an unsigned number that no double can hold: whether it is too large rather than too small.
bool isHuge(std::string_view number) {
    const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
    const auto point = static_cast<double>(std::min(number.find('.'), mark));
    const auto firstDigit = static_cast<double>(number.find_first_of("123456789"));
    const double exponent = mark < number.size() ? leadingNumber(number.substr(mark + 1)) : 0;
    return point - firstDigit + exponent > 0;
}

Scan scan(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::size_t signLength = negative || text.starts_with('+') ? 1 : 0;
    text.remove_prefix(signLength);
    // from_chars would also take "inf", "nan" and a second sign.
    if (text.empty() || !(isDigit(text.front()) || text.front() == '.')) return {};

    Scan found;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), found.value);
    if (error == std::errc::invalid_argument) return {};
    const std::string_view number(text.data(), end);
    if (error == std::errc::result_out_of_range) found.value = isHuge(number) ? std::numeric_limits<double>::max() : 0;
    if (negative && found.value != 0) found.value = -found.value;
    found.length = signLength + number.size();
    return found;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    const Scan found = scan(text);
    if (text.empty() || found.length != text.size()) return std::nullopt;
    return found.value;
}

double leadingNumber(std::string_view text) {
    return scan(trimmed(text)).value;
}

std::optional<int> parseWhole(std::string_view text, int lowest, int highest) {
    const std::optional<double> value = parseNumber(text);
    if (!value || !isWhole(*value) || !within(*value, lowest, highest)) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace tremio
