#include "core/ProblemFile.h"

#include <algorithm>
#include <charconv>

#include "core/Text.h"

namespace tremio {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kYes = "#TRUE#";
constexpr std::string_view kNo = "#FALSE#";

}  // namespace

void ProblemWriter::write(const std::string& text) {
    bytes_ += kQuote;
    for (const char c : onOneLine(text)) bytes_.append(c == kQuote ? 2 : 1, c);
    bytes_ += kQuote;
    bytes_ += '\n';
}

void ProblemWriter::write(int whole) {
    bytes_ += std::to_string(whole) + '\n';
}

void ProblemWriter::write(bool flag) {
    bytes_ += flag ? kYes : kNo;
    bytes_ += '\n';
}

ProblemReader::ProblemReader(std::string_view bytes) {
    if (bytes.size() > kLargestProblemFile) throw UnreadableFile("the file is too large");
    if (bytes.find('\0') != std::string_view::npos) throw FileError("the file is not text");
    text_ = decodeText(bytes);
}

void ProblemReader::read(std::string& text) {
    const std::string_view line = nextLine();
    if (line.size() < 2 || line.front() != kQuote || line.back() != kQuote) throw FileError("a text was expected");
    const std::string_view inner = line.substr(1, line.size() - 2);
    text.clear();
    for (std::size_t i = 0; i < inner.size(); ++i) {
        text += inner[i];
        if (inner[i] == kQuote && inner.substr(i + 1).starts_with(kQuote)) ++i;
    }
}

void ProblemReader::read(int& whole) {
    const std::string_view line = nextLine();
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), whole);
    if (error != std::errc() || end != line.data() + line.size()) throw FileError("a whole number was expected");
}

void ProblemReader::read(bool& flag) {
    const std::string_view line = nextLine();
    if (line != kYes && line != kNo) throw FileError("a yes/no value was expected");
    flag = line == kYes;
}

bool ProblemReader::atEnd() const {
    return trimmed(std::string_view(text_).substr(offset_)).empty();
}

std::string_view ProblemReader::nextLine() {
    if (offset_ == text_.size()) throw FileError("the file ends early");
    const std::size_t start = offset_;
    offset_ = std::min(text_.find('\n', start), text_.size() - 1) + 1;
    return trimmed(std::string_view(text_).substr(start, offset_ - start));
}

}  // namespace tremio
