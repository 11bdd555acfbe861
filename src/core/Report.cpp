#include "core/Report.h"

#include <utility>

#include "core/Text.h"

namespace tremio {

Report Report::unindented() {
    Report report;
    report.indent_ = jumps(0);
    return report;
}

Report& Report::blanks(int count, std::string_view filler) {
    for (int i = 0; i < count; ++i) line(filler);
    return *this;
}

Report& Report::blanksAtMargin(int count, std::string_view filler) {
    for (int i = 0; i < count; ++i) lineAtMargin(filler);
    return *this;
}

Report& Report::rule(int length) {
    return line(std::string(length, '_'), "  ");
}

Report& Report::divider(int ruleLength) {
    return rule(ruleLength).line("  ");
}

Report& Report::titleBlock(std::string_view title, int ruleLength) {
    return line("Solución al problema:  ", title).divider(ruleLength);
}

Report& Report::techniqueHeading(std::string_view heading) {
    return blanks(5).line(jump, heading).blanks(4);
}

Report& Report::asTableRow(TableRow row) {
    lines_.back().row = std::move(row);
    return *this;
}

Report& Report::newPage() {
    pagePending_ = true;
    return *this;
}

std::string Report::text() const {
    std::string text;
    for (const Line& line : lines_) {
        if (&line != &lines_.front()) text += '\n';
        text += line.text;
    }
    return text;
}

void Report::startLine() {
    lines_.push_back({.text = {}, .startsPage = std::exchange(pagePending_, false)});
}

void Report::add(std::string_view text) {
    lines_.back().text += onOneLine(text);
}

void Report::add(Jumps jumps) {
    lines_.back().text.append(jumps.count, '\t');
}

}  // namespace tremio
