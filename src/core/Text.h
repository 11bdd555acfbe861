#pragma once

#include <string>
#include <string_view>

// Every std::string of the program holds UTF-8.
namespace tremio {

/// The text without the white space around it.
std::string_view trimmed(std::string_view text);

/// The text with a blank for each control character: a pasted tab or line break must not break a file or a report.
std::string onOneLine(std::string_view text);

/// The bytes as they are if they are UTF-8, less a byte-order mark; otherwise converted from Windows-1252.
std::string decodeText(std::string_view bytes);

}  // namespace tremio
