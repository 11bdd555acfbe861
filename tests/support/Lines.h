#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tremio {

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// A file's contents: each line ends with a line feed.
inline std::string fileOf(const std::vector<std::string>& lines) {
    std::string file;
    for (const std::string& line : lines) file += line + '\n';
    return file;
}

/// The file with another value on one line, counted from 1.
inline std::string withLine(const std::string& file, int number, const std::string& value) {
    std::vector<std::string> lines = linesOf(file);
    lines.at(number - 1) = value;
    return fileOf(lines);
}

/// The text with one blank for each run of white space, to search a printout whatever its spacing.
inline std::string squeezed(const std::string& text) {
    std::string words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words += (words.empty() ? "" : " ") + word;
    return words;
}

/// The text with each rule of underscores shortened to one, as paper cuts a rule at its margin.
inline std::string shortRules(std::string text) {
    for (auto rule = text.find("__"); rule != std::string::npos; rule = text.find("__", rule)) {
        text.erase(rule, std::min(text.find_first_not_of('_', rule), text.size()) - rule - 1);
    }
    return text;
}

}  // namespace tremio
